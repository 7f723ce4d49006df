// The options panel: switches, bounded two-player settings, saving on close, the menu, fitting texts.
#include <gtest/gtest.h>

#include <set>

#include "app/common/Game.h"
#include "backends/headless/Headless.h"
#include "backends/headless/TemporaryFolder.h"
#include "menus/MenuMain.h"
#include "menus/Options.h"
#include "state/GameData.h"

using namespace plk;

namespace {

// The eight stepper buttons, by the strip and row they sit in.
const char* const STEPPERS[] = {"Player1/Win/Minus", "Player1/Win/Plus", "Player1/Try/Minus", "Player1/Try/Plus",
                                "Player2/Win/Minus", "Player2/Win/Plus", "Player2/Try/Minus", "Player2/Try/Plus"};

// The save folder and the preferences belong to the fixture, not to the host, so they outlive
// `host.reset()` and a later Launch() can find what an earlier one saved. `host` is declared after
// them and is therefore destroyed before them, which keeps the `prefs` pointer handed to it valid
// for its whole life.
struct OptionsTest : ::testing::Test {
  headless::TemporaryFolder scratch{"plinketo-options"};
  const std::string folder = scratch.Path();
  headless::MemoryPrefs device_prefs;
  std::unique_ptr<headless::Headless> host;
  Settings settings;

  void SetUp() override { Launch(); }
  // Starts the game as a fresh process would, on the same saved files and preferences.
  void Launch(const std::string& language = "en") {
    // The old game must be gone before the new one is built. Assigning the new host directly would
    // construct it while the old one was still alive, and the old one would then be torn down
    // after the new one had started.
    host.reset();
    headless::Options o = headless::Options::WithGameAssets();
    // Each launch gets the same folder and the same preferences object; this is what makes a
    // second Launch() a restart rather than a first run.
    o.persistent_path = folder;
    o.prefs = &device_prefs;
    o.language = language;
    host = std::make_unique<headless::Headless>(o);
    RegisterTemplates(host->GetEngine().GetTemplates(), settings);
    PrepareWithoutScreens(host->GetEngine(), settings);
    host->Frame();
  }
  GameData& Data() { return *GameData::instance; }
  // The panel gets one frame after it is created, so values a test wrote to Data() beforehand are
  // on display when this returns.
  void Open() {
    host->GetScene().Instantiate("Options");
    host->Frame();
  }
  // `part` is a path below the panel's card, so "Back" means "Options/Card/Back". A failed
  // ASSERT_TRUE leaves only this helper: the frame is skipped, the failure is recorded, and the
  // calling test carries on.
  void Press(const std::string& part) {
    ASSERT_TRUE(host->Tap("Options/Card/" + part)) << part;
    host->Frame();
  }
  std::string Text(const std::string& part) { return host->TextOf("Options/Card/" + part); }
  bool Shown(const std::string& part) { return host->IsVisible("Options/Card/" + part); }
};

// Each case writes the starting values to the record, opens a new panel, presses the listed
// buttons, then compares the record, the four value texts and all eight buttons. Together the
// cases fix the ranges: tries run from 1 to 99, levels to win from 5 to 99.
TEST_F(OptionsTest, SettingsStayWithinTheirBoundsAndTheButtonThatWouldLeaveThemHides) {
  struct Values {
    int tries1, tries2, win1, win2;
  };
  // `hidden` is the complete list: a stepper not named in it must be visible.
  struct Case {
    const char* what;
    Values before;
    std::vector<std::string> presses;
    Values after;
    std::set<std::string> hidden;
  };
  // These two stand on either side of the lower bound: 10 - 4 = 6 keeps the minus button, 10 - 5 =
  // 5 hides it.
  const std::vector<std::string> four_less(4, "Player1/Win/Minus"), five_less(5, "Player1/Win/Minus");
  const std::set<std::string> at_bounds = {"Player1/Try/Minus", "Player2/Try/Plus", "Player1/Win/Minus",
                                           "Player2/Win/Plus"};
  // The last case opens on 0, 120, 3 and 100 and presses nothing. The values must be shown and
  // kept as they are, not clamped, yet the same buttons hide as at the exact bounds, so a button
  // that hid only when its value equalled the bound would fail here.
  const Case cases[] = {
      {"the defaults", {2, 2, 10, 10}, {}, {2, 2, 10, 10}, {}},
      {"one try less from 2", {2, 2, 10, 10}, {"Player1/Try/Minus"}, {1, 2, 10, 10}, {"Player1/Try/Minus"}},
      {"and one more again", {2, 2, 10, 10}, {"Player1/Try/Minus", "Player1/Try/Plus"}, {2, 2, 10, 10}, {}},
      {"one try more from 98", {2, 98, 10, 10}, {"Player2/Try/Plus"}, {2, 99, 10, 10}, {"Player2/Try/Plus"}},
      {"four levels less from 10", {2, 2, 10, 10}, four_less, {2, 2, 6, 10}, {}},
      {"five levels less from 10", {2, 2, 10, 10}, five_less, {2, 2, 5, 10}, {"Player1/Win/Minus"}},
      {"one level more from 98", {2, 2, 10, 98}, {"Player2/Win/Plus"}, {2, 2, 10, 99}, {"Player2/Win/Plus"}},
      {"one try less from 99", {2, 99, 10, 10}, {"Player2/Try/Minus"}, {2, 98, 10, 10}, {}},
      {"one level more from 5", {2, 2, 5, 10}, {"Player1/Win/Plus"}, {2, 2, 6, 10}, {}},
      {"one level less from 99", {2, 2, 99, 10}, {"Player1/Win/Minus"}, {2, 2, 98, 10}, {}},
      {"opened at every bound", {1, 99, 5, 99}, {}, {1, 99, 5, 99}, at_bounds},
      {"opened past the bounds", {0, 120, 3, 100}, {}, {0, 120, 3, 100}, at_bounds},
  };
  for (const Case& c : cases) {
    // The previous case's panel has to go first, or two screens named "Options" would exist and
    // the paths used below could lead to the old one.
    host->GetScene().DestroyScreens();
    host->Frame();
    Data().MultiPLayerLife = {c.before.tries1, c.before.tries2};
    Data().MultiLevelToWin = {c.before.win1, c.before.win2};
    Open();
    for (const std::string& p : c.presses) Press(p);
    EXPECT_EQ(Data().MultiPLayerLife, (std::array<int, 2>{c.after.tries1, c.after.tries2})) << c.what;
    EXPECT_EQ(Data().MultiLevelToWin, (std::array<int, 2>{c.after.win1, c.after.win2})) << c.what;
    EXPECT_EQ(Text("Player1/Try/Value"), std::to_string(c.after.tries1)) << c.what;
    EXPECT_EQ(Text("Player2/Try/Value"), std::to_string(c.after.tries2)) << c.what;
    EXPECT_EQ(Text("Player1/Win/Value"), std::to_string(c.after.win1)) << c.what;
    EXPECT_EQ(Text("Player2/Win/Value"), std::to_string(c.after.win2)) << c.what;
    // `count` is 0 or 1 in a set, so this demands that a button is shown exactly when the case
    // does not list it.
    for (const char* button : STEPPERS) EXPECT_EQ(Shown(button), !c.hidden.count(button)) << c.what << ": " << button;
  }
}

// The four settings get four different numbers, so a value wired to the wrong player or the wrong
// row cannot pass by coincidence.
TEST_F(OptionsTest, EachCaptionSitsBesideItsOwnSetting) {
  Data().MultiPLayerLife = {3, 4};
  Data().MultiLevelToWin = {11, 12};
  Open();
  // Captions are compared to the letter, including the space after the colon and the small "try"
  // in the second player's caption.
  const std::pair<const char*, const char*> shown[] = {
      {"Player1/Win/Text", "Player 1 Win : "},
      {"Player1/Win/Value", "11"},
      {"Player2/Win/Text", "Player 2 Win : "},
      {"Player2/Win/Value", "12"},
      {"Player1/Try/Text", "Player 1 Try : "},
      {"Player1/Try/Value", "3"},
      {"Player2/Try/Text", "Player 2 try : "},
      {"Player2/Try/Value", "4"},
      {"Music/Text", "Music"},
      {"Sound/Text", "Sound"},
      {"Vibs/Text", "Vibration"},
  };
  for (const auto& [path, text] : shown) EXPECT_EQ(Text(path), text) << path;
}

TEST_F(OptionsTest, ASwitchPressedTwiceIsBackAndItsPictureFollowsEachFrame) {
  // The order matters: the position of a row here is its index in `Data().Options`, so "Vibs" is
  // option 2.
  const char* const rows[] = {"Music", "Sound", "Vibs"};
  Open();
  for (size_t i = 0; i < 3; ++i) {
    const std::string picture = std::string(rows[i]) + "/Switch";
    EXPECT_EQ(host->SpriteOf("Options/Card/" + picture), "ui/switch_off") << rows[i];
    Press(rows[i]);
    EXPECT_EQ(host->SpriteOf("Options/Card/" + picture), "ui/switch_on") << rows[i];
    // The loop covers a fourth option that has no row in this test; no press may change it.
    for (size_t option = 0; option < 4; ++option)
      EXPECT_EQ(Data().Options[option], option == i) << rows[i] << " and option " << option;
    // The second press also prepares the next round, whose check expects every other option to be
    // off.
    Press(rows[i]);
    EXPECT_FALSE(Data().Options[i]) << rows[i];
    EXPECT_EQ(host->SpriteOf("Options/Card/" + picture), "ui/switch_off") << rows[i];
  }
  // The pictures show the record, whoever changed it.
  Data().Options[2] = true;
  // Nothing was pressed, so the picture can change only if the panel reads the record again during
  // this frame.
  host->Frame();
  EXPECT_EQ(host->SpriteOf("Options/Card/Vibs/Switch"), "ui/switch_on");
}

TEST_F(OptionsTest, OnlyClosingSavesAndARestartKeepsWhatWasLeft) {
  // Starting from the defaults this leaves Music and Vibs on, the first player's tries at 2 - 1 =
  // 1 and the second player's levels to win at 10 + 1 = 11.
  const auto change_everything = [this] {
    Open();
    Press("Music");
    Press("Vibs");
    Press("Player1/Try/Minus");
    Press("Player2/Win/Plus");
  };
  change_everything();
  Launch();  // gone without closing the panel
  // Everything is back at its default, so neither the presses nor the destruction of the host
  // wrote the changes to disk.
  EXPECT_EQ(Data().Options, (std::array<bool, 4>{}));
  EXPECT_EQ(Data().MultiPLayerLife, (std::array<int, 2>{2, 2}));
  EXPECT_EQ(Data().MultiLevelToWin, (std::array<int, 2>{10, 10}));

  // The same presses are repeated from the defaults. Had the first round been saved, the switches
  // would now turn off again and the numbers would move one step further.
  change_everything();
  Press("Back");
  EXPECT_FALSE(host->IsVisible("Options"));
  Launch();
  EXPECT_EQ(Data().Options, (std::array<bool, 4>{true, false, true, false}));
  EXPECT_EQ(Data().MultiPLayerLife, (std::array<int, 2>{1, 2}));
  EXPECT_EQ(Data().MultiLevelToWin, (std::array<int, 2>{10, 11}));
  Open();
  EXPECT_EQ(host->SpriteOf("Options/Card/Music/Switch"), "ui/switch_on");
  EXPECT_EQ(host->SpriteOf("Options/Card/Sound/Switch"), "ui/switch_off");
  EXPECT_EQ(Text("Player1/Try/Value"), "1");
  EXPECT_FALSE(Shown("Player1/Try/Minus")) << "still at its bound";
  EXPECT_EQ(Text("Player2/Win/Value"), "11");
}

TEST_F(OptionsTest, ClosingShowsTheMenusSideMenusAgainOnlyWhenTheMenuOpenedIt) {
  for (const bool from_menu : {true, false}) {
    host->GetScene().DestroyScreens();
    host->Frame();
    host->GetScene().Instantiate("MainMenu");
    host->Frames(2);
    if (from_menu) {
      ASSERT_TRUE(host->Tap("MainMenu/LeftMenu/Option"));
      host->Frame();
    } else {
      // Someone else hid them and opened the panel; they are not the panel's to show.
      host->GetScene().Find("MainMenu")->GetComponent<MenuMain>()->ShowHideSideMenu(false);
      // Open() creates the panel directly, without going through the menu's button.
      Open();
    }
    ASSERT_TRUE(host->IsVisible("Options")) << from_menu;
    EXPECT_FALSE(host->IsVisible("MainMenu/LeftMenu")) << from_menu;
    Press("Back");
    EXPECT_FALSE(host->IsVisible("Options")) << from_menu;
    // `from_menu` doubles as the expected visibility: the side menus return in the first round and
    // stay hidden in the second.
    EXPECT_EQ(host->IsVisible("MainMenu/LeftMenu"), from_menu);
    EXPECT_EQ(host->IsVisible("MainMenu/RightMenu"), from_menu);
  }
}

TEST_F(OptionsTest, NoTextOverflowsInAnyLanguage) {
  for (const char* language : {"en", "fr", "de", "es", "it", "pt"}) {
    // The language is an option of the host, so each one needs a new launch.
    Launch(language);
    // 99 is the upper bound of both settings, so the values are drawn with as many digits as the
    // buttons can produce.
    Data().MultiPLayerLife = {99, 99};
    Data().MultiLevelToWin = {99, 99};
    Open();
    const std::vector<std::string> overflowing = host->OverflowingTexts();
    // The streamed message is evaluated only when the check fails, so `front()` is not called on
    // an empty list.
    EXPECT_TRUE(overflowing.empty()) << language << ": " << overflowing.front();
  }
}

}  // namespace
