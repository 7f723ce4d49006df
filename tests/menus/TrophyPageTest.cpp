// The trophy page: how each trophy is won, marks and dimming, the menu's side menus, fitting texts.
#include <gtest/gtest.h>

#include "app/common/Game.h"
#include "backends/headless/Headless.h"
#include "menus/TrophyPage.h"
#include "state/GameData.h"

using namespace plk;

namespace {

// The first index is the mode, Normal then Reverse, and the second the kind of game. The record's
// `TrophyWon` and `UnlockTrophy` are indexed the same way, so one pair of numbers serves for the
// row and for the data.
const char* const ROWS[2][4] = {{"Normal0", "Normal1", "Normal2", "Normal3"},
                                {"Reverse0", "Reverse1", "Reverse2", "Reverse3"}};

struct TrophyPageTest : ::testing::Test {
  std::unique_ptr<headless::Headless> host;
  Settings settings;

  void SetUp() override { Launch("en"); }
  // Replaces the running game, the old one being destroyed first. Anything a test wants in the
  // record must therefore be written after this call.
  void Launch(const std::string& language) {
    host.reset();
    headless::Options o = headless::Options::WithGameAssets();
    o.language = language;
    host = std::make_unique<headless::Headless>(o);
    RegisterTemplates(host->GetEngine().GetTemplates(), settings);
    PrepareWithoutScreens(host->GetEngine(), settings);
    host->Frame();
  }
  GameData& Data() { return *GameData::instance; }
  // Clears the screens before creating the page, so a test may call it again after changing the
  // record and will read the new page, not the earlier one.
  void Open() {
    host->GetScene().DestroyScreens();
    host->Frame();
    host->GetScene().Instantiate("TrophyPage");
    host->Frame();
  }
  // Row(1, 2, "Text") gives "TrophyPage/Card/Reverse2/Text"; without a part the path is that of
  // the row itself.
  std::string Row(size_t m, size_t s, const std::string& part = "") {
    return std::string("TrophyPage/Card/") + ROWS[m][s] + (part.empty() ? "" : "/" + part);
  }
};

TEST_F(TrophyPageTest, EachLineSaysHowToWinItsTrophy) {
  Open();
  // The sentences are compared exactly, including the commas without a space after them and the
  // double space before "Sudden Death".
  const char* const lines[2][4] = {
      {"in Normal mode,when you are playing Classic,win 750 levels",
       "in Normal mode,when you are playing Time Attack,win 150 levels",
       "in Normal mode,when you are playing  Sudden Death,win 450 levels",
       "in Normal mode,when you are playing Suprem,win 250 levels"},
      {"in Reverse mode,when you are playing Classic,win 500 levels",
       "in Reverse mode,when you are playing Time Attack,win 120 levels",
       "in Reverse mode,when you are playing  Sudden Death,win 400 levels",
       "in Reverse mode,when you are playing Suprem,win 200 levels"},
  };
  for (size_t m = 0; m < 2; ++m)
    for (size_t s = 0; s < 4; ++s) EXPECT_EQ(host->TextOf(Row(m, s, "Text")), lines[m][s]) << ROWS[m][s];
  EXPECT_EQ(host->TextOf("TrophyPage/Card/Back/Text"), "Back");

  Launch("fr");
  // Index [1][2] is Reverse and Sudden Death, whose line asked for 400 levels above; the page must
  // now ask for 7.
  Data().UnlockTrophy[1][2] = 7;  // the threshold is the record's, not the text's
  Open();
  EXPECT_EQ(host->TextOf(Row(1, 2, "Text")), "en mode Inversé,en partie Mort subite,gagnez 7 niveaux");
}

TEST_F(TrophyPageTest, WonTrophiesShowTheirMarkAndTheOthersAreDimmed) {
  using Won = ModeGrid<bool>;
  // In the second case only [0][1] and [1][3] are true, so just "Normal1" and "Reverse3" are
  // marked. This mixed case would expose a page that swapped modes or shifted its columns, which
  // all-won and none-won cannot.
  struct Case {
    const char* what;
    Won won;
  } cases[] = {
      {"a new player", Won{}},
      {"Normal Time Attack and Reverse Supreme", Won{{{false, true, false, false}, {false, false, false, true}}}},
      {"everything", Won{{{true, true, true, true}, {true, true, true, true}}}},
  };
  for (const Case& c : cases) {
    Data().TrophyWon = c.won;
    Open();
    for (size_t m = 0; m < 2; ++m)
      for (size_t s = 0; s < 4; ++s) {
        const Color color = host->Get(Row(m, s, "Trophy"))->image()->color;
        // A trophy not yet won keeps its white tint at a quarter of the opacity; a won one is
        // fully opaque.
        EXPECT_EQ(color, WHITE.WithAlpha(c.won[m][s] ? 1.0f : 0.25f)) << c.what << ": " << ROWS[m][s];
        EXPECT_EQ(host->IsVisible(Row(m, s, "Trophy/Tic")), c.won[m][s]) << c.what << ": " << ROWS[m][s];
        // The picture depends on the row alone, won or not: [1][2] is "ui/trophy_reverse_2" in
        // every case.
        EXPECT_EQ(host->SpriteOf(Row(m, s, "Trophy")),
                  std::string(m == 0 ? "ui/trophy_normal_" : "ui/trophy_reverse_") + std::to_string(s));
      }
  }
}

TEST_F(TrophyPageTest, TheMenusSideMenusHideWhileItShows) {
  host->GetScene().Instantiate("MainMenu");
  host->Frames(2);
  // The page is opened through the menu's own button. Open() would not do here, as it destroys all
  // screens, the menu included.
  ASSERT_TRUE(host->Tap("MainMenu/RightMenu/Trophies"));
  host->Frame();
  ASSERT_TRUE(host->IsVisible("TrophyPage"));
  EXPECT_FALSE(host->IsVisible("MainMenu/LeftMenu"));
  EXPECT_FALSE(host->IsVisible("MainMenu/RightMenu"));
  ASSERT_TRUE(host->Tap("TrophyPage/Card/Back"));
  host->Frame();
  EXPECT_FALSE(host->IsVisible("TrophyPage"));
  EXPECT_TRUE(host->IsVisible("MainMenu/LeftMenu"));
  EXPECT_TRUE(host->IsVisible("MainMenu/RightMenu"));
}

TEST_F(TrophyPageTest, NoTextOverflowsInAnyLanguage) {
  for (const char* language : {"en", "fr", "de", "es", "it", "pt"}) {
    Launch(language);
    // One trophy is won, so marked and dimmed rows are both on the page when the texts are
    // measured.
    Data().TrophyWon[0][0] = true;
    Open();
    const std::vector<std::string> overflowing = host->OverflowingTexts();
    // `front()` is reached only when the check fails, and then the list has at least one entry.
    EXPECT_TRUE(overflowing.empty()) << language << ": " << overflowing.front();
  }
}

}  // namespace
