// The main menu: its four states, where each choice leads, its labels and trophies, and the
// first-play and two-player events.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "app/common/Game.h"
#include "backends/headless/Headless.h"
#include "menus/MenuMain.h"
#include "rewards/Retry.h"
#include "state/GameData.h"
#include "state/LoadnSAv.h"

using namespace plk;
namespace fs = std::filesystem;

namespace {

// Walks through the main menu by tapping its buttons and checks which parts show, which screens
// open and which events are reported. Launch starts a whole new host, while OpenMenu only replaces
// the screens and leaves GameData as it is. Tests therefore write progress through Data first and
// open the menu afterwards. Press taps a button below MainMenu. Shown, Alive and the host's
// lookups then tell what became of it.
struct MenuMainTest : ::testing::Test {
  std::unique_ptr<headless::Headless> host;
  Settings settings;

  void SetUp() override { Launch(headless::Options::WithGameAssets()); }
  // The old host is destroyed before the new one is made. With the assignment alone both would
  // exist for a moment, sharing statics such as GameData::instance.
  void Launch(headless::Options options) {
    host.reset();
    host = std::make_unique<headless::Headless>(options);
    RegisterTemplates(host->GetEngine().GetTemplates(), settings);
    PrepareWithoutScreens(host->GetEngine(), settings);
    host->Frame();
  }
  // Asks for the instance at each call, because a new Launch can replace it. A reference from this
  // method should not be kept across a Launch.
  GameData& Data() { return *GameData::instance; }
  // A fresh menu over nothing else, as after a game.
  void OpenMenu() {
    host->GetScene().DestroyScreens();
    host->Frame();
    host->GetScene().Instantiate("MainMenu");
    host->Frames(2);
  }
  // The two frames give the menu time to act on the tap. An ASSERT that fails here leaves Press
  // but not the calling test, so the failure is recorded and the test goes on.
  void Press(const std::string& path) {
    ASSERT_TRUE(host->Tap("MainMenu/" + path)) << path;
    host->Frames(2);
  }
  bool Shown(const std::string& part) { return host->IsVisible("MainMenu/" + part); }
  // Looks for the node by its tag, whether or not it can be seen. A menu covered by another screen
  // or with its panels hidden still counts as alive.
  bool Alive(const char* tag) { return host->GetScene().FindWithTag(tag) != nullptr; }
};

TEST_F(MenuMainTest, EachStateShowsItsPanelsAndLocksItsModeButton) {
  Data().Tuto[1] = true;  // Reverse opens its sub-modes
  // Each row starts from a fresh menu and taps `presses` in order. The later rows go from one
  // state to another without BackBtn in between, to show that panels of the state left behind are
  // closed.
  struct Case {
    std::vector<std::string> presses;
    bool sides, info, records, sub_modes, two_players;
    const char* locked;  // the mode button that cannot be touched, or ""
    const char* title;   // the sub-mode row's title when it shows
  } cases[] = {
      {{}, true, true, false, false, false, "", ""},
      {{"Modes/NormalBtn"}, false, false, false, true, false, "Modes/NormalBtn", "Normal"},
      {{"Modes/ReverseBtn"}, false, false, false, true, false, "Modes/ReverseBtn", "Reverse"},
      {{"Modes/MultiBtn"}, false, false, false, false, true, "Modes/MultiBtn", ""},
      {{"RightMenu/Records"}, true, false, true, false, false, "RightMenu/Records", ""},
      {{"RightMenu/Records", "BackBtn"}, true, true, false, false, false, "", ""},
      {{"Modes/NormalBtn", "BackBtn"}, true, true, false, false, false, "", ""},
      {{"Modes/MultiBtn", "BackBtn"}, true, true, false, false, false, "", ""},
      {{"RightMenu/Records", "Modes/ReverseBtn"}, false, false, false, true, false, "Modes/ReverseBtn", "Reverse"},
      {{"Modes/NormalBtn", "Modes/MultiBtn"}, false, false, false, false, true, "Modes/MultiBtn", ""},
      {{"Modes/MultiBtn", "Modes/NormalBtn"}, false, false, false, true, false, "Modes/NormalBtn", "Normal"},
  };
  for (const Case& c : cases) {
    OpenMenu();
    std::string what;
    for (const std::string& p : c.presses) {
      Press(p);
      what += p + " ";
    }
    EXPECT_EQ(Shown("LeftMenu"), c.sides) << what;
    EXPECT_EQ(Shown("RightMenu"), c.sides) << what;
    EXPECT_EQ(Shown("Middle/MiddleInfo"), c.info) << what;
    EXPECT_EQ(Shown("Middle/RecordMiddle"), c.records) << what;
    EXPECT_EQ(Shown("Lower/Line1"), c.sub_modes) << what;
    EXPECT_EQ(Shown("Lower/Line3"), c.two_players) << what;
    // The back button belongs to the three inner states and is hidden in the first one.
    EXPECT_EQ(Shown("BackBtn"), c.records || c.sub_modes || c.two_players) << what;
    for (const char* button : {"Modes/NormalBtn", "Modes/ReverseBtn", "Modes/MultiBtn", "RightMenu/Records"}) {
      // Each row names at most one locked button. The empty string matches none, so in the first
      // state all four must take touches.
      const bool locked = std::string(button) == c.locked;
      EXPECT_EQ(host->IsInteractable("MainMenu/" + std::string(button)), !locked) << what << button;
      // The lock is checked even on a hidden button, but its selected mark only when the button
      // can be seen: the Records button goes away with the side menus.
      if (host->IsVisible("MainMenu/" + std::string(button))) {
        // The Records button keeps its mark one level deeper, below Tile. The letter R tells it
        // from the buttons whose paths start with Modes.
        EXPECT_EQ(Shown(std::string(button) + (button[0] == 'R' ? "/Tile/Selected" : "/Selected")), locked)
            << what << button;
      }
    }
    if (c.sub_modes) {
      EXPECT_EQ(host->TextOf("MainMenu/Lower/Line1/TitleSolo"), c.title) << what;
    }
  }
}

TEST_F(MenuMainTest, EachChoiceLeadsToItsScreen) {
  Data().Tuto[1] = true;
  // The -1 values stand in rows where the menu stays open. No game is chosen there, and the loop
  // skips the mode checks for them.
  struct Case {
    std::vector<std::string> presses;
    const char* screen;  // root that must show afterwards
    bool menu_stays;
    int mode, sub_mode;
  } cases[] = {
      {{"Modes/NormalBtn", "Lower/Line1/TimeAttack"}, "GamePlay", false, 0, 1},
      {{"Modes/NormalBtn", "Lower/Line1/SuddenDeath"}, "GamePlay", false, 0, 2},
      {{"Modes/ReverseBtn", "Lower/Line1/Supreme"}, "GamePlay", false, 1, 3},
      {{"Modes/MultiBtn", "Lower/Line3/Local"}, "MultiPlayer", false, 2, 4},
      {{"LeftMenu/Option"}, "Options", true, -1, -1},
      {{"LeftMenu/HowTo"}, "HowToPlay", true, -1, -1},
      {{"LeftMenu/Credit"}, "Info", true, -1, -1},
      {{"RightMenu/Trophies"}, "TrophyPage", true, -1, -1},
  };
  for (const Case& c : cases) {
    OpenMenu();
    for (const std::string& p : c.presses) Press(p);
    EXPECT_TRUE(host->IsVisible(c.screen)) << c.presses.back();
    EXPECT_EQ(Alive("BeginMenu"), c.menu_stays) << c.presses.back();
    if (c.menu_stays) {
      EXPECT_FALSE(Shown("LeftMenu")) << c.presses.back() << ": the side menus make way";
      continue;
    }
    EXPECT_EQ(Data().GameMode, c.mode) << c.presses.back();
    EXPECT_EQ(Data().SubMode, c.sub_mode) << c.presses.back();
  }

  OpenMenu();
  Press("Modes/MultiBtn");
  EXPECT_FALSE(host->IsInteractable("MainMenu/Lower/Line3/Online")) << "no online play";
  // The two-player state hides the side menus, so Quit can be reached only after going back.
  Press("BackBtn");
  Press("RightMenu/Quit");
  EXPECT_TRUE(host->device.quit_requested);
}

TEST_F(MenuMainTest, ClassicWaitsOnThePreGameScreenWithTheMenuAlive) {
  OpenMenu();
  Press("Modes/NormalBtn");
  // Unlike the other sub-modes of the table above, Classic does not start the game at once. The
  // sub-mode is already stored, but the GamePlay node appears only after the Play button.
  Press("Lower/Line1/classic");
  ASSERT_TRUE(host->IsVisible("Retry"));
  EXPECT_TRUE(host->Get("Retry")->GetComponent<Retry>()->FromStart);
  EXPECT_TRUE(Alive("BeginMenu")) << "the menu stays beneath until the game starts";
  EXPECT_FALSE(Alive("GamePlay"));
  EXPECT_EQ(Data().SubMode, GameData::CLASSIC);
  ASSERT_TRUE(host->Tap("Retry/Block/Card/ButtonBegin"));  // "Play"
  host->Frames(2);
  EXPECT_TRUE(Alive("GamePlay"));
  EXPECT_FALSE(Alive("BeginMenu"));
  EXPECT_FALSE(Alive("Retry"));
}

TEST_F(MenuMainTest, ReverseBeforeItsTutorialStartsTheTutorialGameAndReportsItOnce) {
  Data().EnableAnalytics = true;
  // The tutorial flag is left unset here, so one press on Reverse goes straight to a game, with no
  // sub-mode row in between. The second run repeats it within the same host, and the list must
  // still hold a single event.
  for (int run = 0; run < 2; ++run) {
    OpenMenu();
    Press("Modes/ReverseBtn");
    EXPECT_TRUE(host->IsVisible("GamePlay")) << run;
    EXPECT_FALSE(Alive("BeginMenu")) << run;
    EXPECT_EQ(Data().GameMode, GameData::REVERSE);
    EXPECT_EQ(Data().SubMode, GameData::CLASSIC);
  }
  EXPECT_EQ(host->analytics.events, std::vector<std::string>{"Reverse : Classic"});
}

TEST_F(MenuMainTest, AFirstPlayIsReportedOncePerInstallation) {
  // The process id in the name keeps test programs that run at the same time out of each other's
  // folder.
  const fs::path folder = fs::path(::testing::TempDir()) / ("plinketo-menu-" + std::to_string(::getpid()));
  headless::Options o = headless::Options::WithGameAssets();
  o.persistent_path = folder.string();
  // Each call starts a new host on the same folder, so what one run knows of the last can come
  // only from disk. The events are returned as a copy, since the next Launch destroys the host
  // that holds them.
  const auto play_classic = [&] {
    Launch(o);
    Data().EnableAnalytics = true;
    OpenMenu();
    Press("Modes/NormalBtn");
    Press("Lower/Line1/classic");
    return host->analytics.events;
  };
  EXPECT_EQ(play_classic(), std::vector<std::string>{"Normal : Classic"});
  EXPECT_TRUE(play_classic().empty()) << "the next run remembers it";
  // Removing the folder takes the saved first play with it, so the next launch has nothing to
  // remember and reports again.
  fs::remove_all(folder);
  EXPECT_EQ(play_classic(), std::vector<std::string>{"Normal : Classic"}) << "a fresh installation";
  fs::remove_all(folder);

  Data().DebugMode = true;
  // Marks Time Attack as not yet played, so that DebugMode alone holds the report back. The one
  // event still counted below is the Classic one from the launch above, whose host is still in
  // use.
  Data().PlayStatus[0][1] = false;
  OpenMenu();
  Press("Modes/NormalBtn");
  Press("Lower/Line1/TimeAttack");
  EXPECT_EQ(host->analytics.events.size(), 1u) << "a test build reports nothing";
}

TEST_F(MenuMainTest, TheSixthLocalGameReportsTheFirstTwoPlayerMilestone) {
  Data().EnableAnalytics = true;
  // The first local game reports "Play Multi" by itself, and the next four add nothing. The list
  // is compared in full after each game, so an event that came early, late or twice would fail.
  std::vector<std::string> expected{"Play Multi"};
  for (int game = 1; game <= 7; ++game) {
    OpenMenu();
    Press("Modes/MultiBtn");
    Press("Lower/Line3/Local");
    if (game == 6) expected.push_back("Multi : 5");
    EXPECT_EQ(host->analytics.events, expected) << "game " << game;
  }
  // The counter runs one behind the games started: 5 at the sixth game, when the milestone is
  // reported, and 6 after the seventh. The seventh game also shows that the milestone is not
  // reported again.
  EXPECT_EQ(Data().PlayMultiNumber, 6);
  EXPECT_EQ(Data().PalierMultiStatus, (std::array<bool, 4>{true, false, false, false}));
}

TEST_F(MenuMainTest, RulesAndBackTwiceLeaveOnlyTheMenuWithItsSideMenus) {
  OpenMenu();
  Press("LeftMenu/HowTo");
  // Full paths are tapped because these screens are roots of their own, not parts of MainMenu. The
  // rules open over the how-to page, so the two Back buttons have to be taken in this order.
  for (const char* tap : {"HowToPlay/Card/Rules", "Tuto/Card/Back", "HowToPlay/Card/Back"}) {
    ASSERT_TRUE(host->Tap(tap)) << tap;
    host->Frames(2);
  }
  EXPECT_FALSE(host->Get("HowToPlay"));
  EXPECT_FALSE(host->Get("Tuto"));
  EXPECT_TRUE(Shown("LeftMenu"));
  EXPECT_TRUE(Shown("RightMenu"));
  EXPECT_TRUE(Shown("Middle/MiddleInfo"));
  EXPECT_TRUE(host->Tap("MainMenu/Modes/NormalBtn")) << "the menu takes touches again";
}

TEST_F(MenuMainTest, LabelsShowTheSavedProgress) {
  // The two modes take different labels: level 17 in Normal shows a progress text with its goal of
  // 300, while level 0 in Reverse shows an invitation to try the mode.
  Data().Level = {17, 0};
  // Read as Classic, Time Attack, Sudden Death and Suprem. The numbers differ so that a label
  // showing another sub-mode's record would be noticed.
  Data().Record[0] = {0, 12, 7, 3};
  Data().Record[1][2] = 41;
  OpenMenu();
  EXPECT_EQ(host->TextOf("MainMenu/Middle/MiddleInfo/InfoNormal"),
            "You are level: 17\nTo go to the next level you have to succeed 300 levels in a row");
  EXPECT_EQ(host->TextOf("MainMenu/Middle/MiddleInfo/Inforeverse"), "Try the Reverse mode !");
  EXPECT_EQ(host->TextOf("MainMenu/Middle/RecordMiddle/SoloClassic"), "Classic:0 Levels");
  EXPECT_EQ(host->TextOf("MainMenu/Middle/RecordMiddle/SoloTimeAttack"), "Time Attack:12 Levels");
  EXPECT_EQ(host->TextOf("MainMenu/Middle/RecordMiddle/SoloSuddenDeath"), " Sudden Death:7 Levels");
  EXPECT_EQ(host->TextOf("MainMenu/Middle/RecordMiddle/ReverseSuddenDeath"), " Sudden Death:41 Levels");
  EXPECT_EQ(host->TextOf("MainMenu/Middle/RecordMiddle/ReverseSuprem"), "Suprem:0 Levels");
  EXPECT_EQ(host->TextOf("MainMenu/Middle/RecordMiddle/HowToWinTrophy"),
            "To win a trophy, win 120\u2013750 levels in any Game mode");
  EXPECT_EQ(host->TextOf("MainMenu/Modes/MultiBtn/Text"), "MultiPlayer");
  EXPECT_EQ(host->TextOf("MainMenu/Lower/Line3/Online/Text"), "World");

  // Reverse now has a level above 0, so its invitation gives way to the progress text. The menu is
  // opened again so that its labels are filled from the new values.
  Data().Level = {0, 3};
  OpenMenu();
  EXPECT_EQ(host->TextOf("MainMenu/Middle/MiddleInfo/Inforeverse"),
            "You are level: 3\nTo go to the next level you have to succeed 8 levels in a row");
}

TEST_F(MenuMainTest, TrophyRowsShowWonTrophiesAndTheLockedPictureForTheRest) {
  // One trophy is won in each row, at different places, so rows or columns that were mixed up
  // would show the wrong picture. The Reverse row uses the same trophy pictures as the Normal one.
  Data().TrophyWon[0][1] = true;
  Data().TrophyWon[1][3] = true;
  OpenMenu();
  for (int mode = 0; mode < 2; ++mode)
    for (int s = 0; s < 4; ++s) {
      const std::string row = mode == 0 ? "NormalTrophies" : "ReverseTrophies";
      const bool won = Data().TrophyWon[static_cast<size_t>(mode)][static_cast<size_t>(s)];
      EXPECT_EQ(host->SpriteOf("MainMenu/Middle/RecordMiddle/" + row + "/Trophy" + std::to_string(s)),
                won ? "ui/trophy_normal_" + std::to_string(s) : std::string("ui/trophy_locked"))
          << mode << s;
    }
}

}  // namespace
