// Start-up: the catalogue it builds, the photo check of test builds, and where it hands over.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "app/common/Game.h"
#include "backends/headless/Headless.h"
#include "backends/headless/TemporaryFolder.h"
#include "catalogue/StartGame.h"
#include "engine/Log.h"
#include "state/GameData.h"
#include "state/LoadnSAv.h"

using namespace plk;
namespace fs = std::filesystem;

namespace {

// A game started on a headless host of its own. The templates are registered before Boot, and one
// frame has run by the time the constructor returns, so a test can look at the screens and at
// GameData::instance straight away.
struct GameRun {
  std::unique_ptr<headless::Headless> host;
  explicit GameRun(headless::Options o = {}, Settings settings = {}) {
    host = std::make_unique<headless::Headless>(o);
    RegisterTemplates(host->GetEngine().GetTemplates(), settings);
    Boot(host->GetEngine(), settings);
    host->Frame();
  }
  headless::Headless& operator*() { return *host; }
  // Tests that hold a std::unique_ptr<GameRun> write (*run)->, which goes through this operator to
  // the host; run-> alone would stop at the GameRun.
  headless::Headless* operator->() { return host.get(); }
};

TEST(CatalogueTest, StartUpFillsElevenCategoriesWithTheirGridsAndNameTables) {
  GameRun run;
  const GameData& d = *GameData::instance;
  ASSERT_EQ(d.ItemList.size(), 11u);
  ASSERT_EQ(d.ItemTrad.size(), 11u);
  // In the order of CategorieList, since the loop uses one index for both.
  const std::pair<const char*, size_t> rows[] = {{"Fruits", 30}, {"Legumes", 28},   {"Plats", 28},      {"Boisson", 17},
                                                 {"Epices", 30}, {"Vehicules", 24}, {"Animaux", 30},    {"Lieu", 23},
                                                 {"Objets", 20}, {"Couleurs", 11},  {"CouleursBis", 11}};
  for (size_t k = 0; k < 11; ++k) {
    EXPECT_EQ(d.CategorieList[k], rows[k].first);
    EXPECT_EQ(d.ItemList.at(rows[k].first).size(), rows[k].second) << rows[k].first;
    // The name table has the category's own index, except that CouleursBis, at 10, shares table 9
    // with Couleurs.
    EXPECT_EQ(d.ItemTrad.at(rows[k].first), k == 10 ? 9 : static_cast<int>(k)) << rows[k].first;
  }
  using Row = std::array<std::string, 4>;
  // Rows whose four names don't follow one numbered series, such as miel3 before bee0 to bee2: a
  // grid filled in from a name pattern would fail here.
  EXPECT_EQ(d.ItemList.at("Boisson")[15], (Row{"miel0", "miel1", "miel2", "miel3"}));
  EXPECT_EQ(d.ItemList.at("Animaux")[17], (Row{"miel3", "bee0", "bee1", "bee2"}));
  EXPECT_EQ(d.ItemList.at("Objets")[7], (Row{"sac0", "sac1", "sac2", "The2"}));
  EXPECT_EQ(d.ItemList.at("Couleurs")[2], (Row{"vert0", "vert1", "vert2", "Riz0"}));
  EXPECT_EQ(d.ItemList.at("Fruits")[11], (Row{"orange0", "forange1", "forange2", "forange3"}));
  EXPECT_EQ(d.ItemList.at("Fruits")[0][0], "Pomme0");
  EXPECT_EQ(d.ItemList.at("CouleursBis")[10][3], "brose3");
}

TEST(CatalogueTest, TheTestBuildCheckReportsAMissingPhotoOncePerRowThatNamesIt) {
  // A data folder holding every photograph's file but "chat1" (a row of "Animaux" and one of "Objets").
  headless::Headless probe;
  // The probe host serves only for its temporary folder, so it is kept until the end of the test.
  const std::string data = probe.TempDir() + "/app";
  fs::create_directories(data + "/StreamingAssets");
  {
    // A first game is started just to read the photo names from its catalogue. It ends with this
    // block, before the log is captured and the checked game starts. The files hold a single "x",
    // as the check is expected to accept them by their presence.
    GameRun names;
    for (auto& [key, grid] : GameData::instance->ItemList)
      for (auto& row : grid)
        for (auto& name : row)
          if (name != "chat1") std::ofstream(data + "/StreamingAssets/" + name + ".jpg") << "x";
  }
  std::vector<std::string> lines;
  // The sink writes into `lines` by reference, so the previous one is put back as soon as the
  // checked game is gone.
  auto previous = log::SetSink([&](log::Level, std::string_view line) { lines.emplace_back(line); });
  {
    headless::Options o;
    o.data_path = data;
    Settings debug;
    debug.DebugMode = true;
    GameRun run(o, debug);
  }
  log::SetSink(previous);
  std::vector<std::string> dots;
  for (auto& l : lines)
    if (l.rfind("...", 0) == 0) dots.push_back(l);
  // The name follows 31 dots, and there are exactly two such lines, one for each row holding
  // chat1; a line for any other photo would fail the comparison too.
  EXPECT_EQ(dots, (std::vector<std::string>(2, std::string(31, '.') + "chat1")));
}

// The save folder and the prefs belong to the fixture and outlive each run, so calling Start()
// again acts as the same device opening the game again. `scratch` must stay declared before
// `folder`, which is built from its path.
struct StartUpTest : ::testing::Test {
  headless::TemporaryFolder scratch{"plinketo-start"};
  const std::string folder = scratch.Path() + "/user";  // a device's folder, gone with it in some tests
  headless::MemoryPrefs prefs;
  std::unique_ptr<GameRun> Start(const std::string& language = "en") {
    headless::Options o = headless::Options::WithGameAssets();
    o.persistent_path = folder;
    o.prefs = &prefs;
    o.language = language;
    return std::make_unique<GameRun>(o);
  }
  // Leaves behind what an earlier run would have saved: it starts a game, sets the two flags,
  // saves, and closes the game on return, so the next Start() reads them from storage.
  void SaveWith(bool asked, bool tutorial_done) {
    auto run = Start();
    GameData::instance->AskForRGPD = asked;
    GameData::instance->Tuto[0] = tutorial_done;
    LoadnSAv::instance->SaveGame();
  }
};

TEST_F(StartUpTest, FirstRunAsksForConsentAtOnceThenOpensTheFirstGame) {
  auto run = Start();
  // The save is written before the question is answered, so a save being there doesn't mean the
  // player was asked.
  EXPECT_TRUE(fs::exists(folder + "/Plinketo.dat"));
  EXPECT_TRUE((*run)->IsVisible("RGPD"));
  EXPECT_TRUE((*run)->IsVisible("StartGame"));
  EXPECT_EQ((*run)->TextOf("StartGame/Loading"), "Loading");
  (*run)->Advance(2.0);
  // Two seconds is twice the time in which a later run leaves the start screen, so a timer running
  // under the question would show here.
  EXPECT_TRUE((*run)->IsVisible("RGPD")) << "it waits for the answer";
  ASSERT_TRUE((*run)->Tap("RGPD/Card/NotRelevant"));
  (*run)->Frame();
  EXPECT_FALSE((*run)->IsVisible("RGPD"));
  EXPECT_FALSE((*run)->IsVisible("StartGame"));
  EXPECT_TRUE((*run)->IsVisible("GamePlay"));
  // A refusal is an answer too: the question counts as asked while the consent stays false.
  EXPECT_TRUE(GameData::instance->AskForRGPD);
  EXPECT_FALSE(GameData::instance->RGPD);
}

TEST_F(StartUpTest, EitherAnswerLeadsOnAndOnlyTheConsentDiffers) {
  for (const char* button : {"RGPD/Card/Relevant", "RGPD/Card/NotRelevant"}) {
    fs::remove_all(folder);
    prefs.values.clear();  // a fresh device: a mirror left alone would bring the progress back
    auto run = Start();
    ASSERT_TRUE((*run)->Tap(button));
    (*run)->Frame();
    EXPECT_TRUE((*run)->IsVisible("GamePlay")) << button;
    EXPECT_EQ(GameData::instance->RGPD, std::string(button) == "RGPD/Card/Relevant");
    // The answer must open the game once, not once from the button and again from the start-up.
    EXPECT_EQ((*run)->GetScene().FindAllWithTag("GamePlay").size(), 1u);
  }
}

TEST_F(StartUpTest, LaterRunsWaitThenOpenTheMenuOrTheTutorialGame) {
  struct Case {
    bool tutorial_done;
    const char* screen;
  } cases[] = {{true, "MainMenu"}, {false, "GamePlay"}};
  for (auto c : cases) {
    fs::remove_all(folder);
    prefs.values.clear();
    // Both cases have the question answered, so the tutorial flag alone decides between the menu
    // and the game.
    SaveWith(true, c.tutorial_done);
    auto run = Start();
    EXPECT_FALSE((*run)->IsVisible("RGPD"));
    EXPECT_TRUE((*run)->IsVisible("StartGame")) << "the loading text shows during the wait";
    (*run)->Advance(1.0);
    EXPECT_FALSE((*run)->IsVisible("StartGame"));
    EXPECT_TRUE((*run)->IsVisible(c.screen)) << c.screen;
  }
}

TEST_F(StartUpTest, AnswerNotYetSavedMeansTheQuestionComesAgain) {
  {
    // The first start writes a save of its own, but before the tap. Neither that file nor the
    // prefs may carry the answer, and closing the game must not save it.
    auto run = Start();
    (*run)->Tap("RGPD/Card/Relevant");
  }  // closed before any save
  auto again = Start();
  EXPECT_TRUE((*again)->IsVisible("RGPD"));
}

TEST_F(StartUpTest, TheLoadingTextFollowsTheDeviceLanguage) {
  const std::pair<const char*, const char*> cases[] = {{"en", "Loading"},
                                                       {"fr", "Chargement"},
                                                       {"de", "Wird geladen"},
                                                       {"es", "Cargando"},
                                                       {"it", "Caricamento del gioco"},
                                                       {"pt", "Carregando"},
                                                       {"nl", "Loading"}};
  // The folder isn't emptied between the cases, so from the second on a save is already there and
  // the text must still follow the device. Dutch is expected to fall back to the English text.
  for (auto [language, text] : cases) {
    auto run = Start(language);
    EXPECT_EQ((*run)->TextOf("StartGame/Loading"), text) << language;
  }
}

TEST_F(StartUpTest, ConsentLinksOpenTheirPagesAndLabelsComeFromTheTexts) {
  auto run = Start("de");
  // Start() passes default settings as well, so these hold the addresses and names the game was
  // given.
  Settings defaults;
  // The opened pages are compared as a list, so the links must be tapped in the order of the
  // addresses below.
  for (const char* link : {"Links0", "Links1", "Links2", "Links3"}) (*run)->Tap(std::string("RGPD/Card/") + link);
  EXPECT_EQ((*run)->device.opened_urls,
            (std::vector<std::string>{defaults.RGPDURL, defaults.EnginePrivacyURL, defaults.GooglePolicyURL,
                                      defaults.AdcolonyPrivacyURL}));
  EXPECT_EQ((*run)->TextOf("RGPD/Card/Links0/Text"), "Vornholt");
  EXPECT_EQ((*run)->TextOf("RGPD/Card/Links1/Text"), defaults.AnalyticsProviderName);
  EXPECT_EQ((*run)->TextOf("RGPD/Card/Links2/Text"), "Google Admob");
  EXPECT_FALSE((*run)->TextOf("RGPD/Card/NotRelevant/Text").empty()) << "the German refusal is filled";
  EXPECT_TRUE((*run)->IsVisible("RGPD")) << "the pages open beside the screen";
}

}  // namespace
