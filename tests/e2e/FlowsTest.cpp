// Whole flows through the game as it starts for real: every sub-mode to its end, retry and continue,
// the shop and the rating prompt, the menu's screens, the two-player match, the background and a
// restart that keeps the progress.
#include <gtest/gtest.h>

#include "app/common/Game.h"
#include "backends/headless/Headless.h"
#include "backends/headless/TemporaryFolder.h"
#include "engine/Random.h"
#include "game/GamePlay.h"
#include "state/GameData.h"
#include "state/LoadnSAv.h"
#include "twoplayer/MultiPlayer.h"

using namespace plk;

namespace {

const std::string CARD = "Retry/Block/Card/";

struct FlowsTest : ::testing::Test {
  headless::TemporaryFolder scratch{"plinketo-flows"};
  const std::string folder = scratch.Path();
  std::unique_ptr<headless::Headless> host;
  Settings settings;

  GameData& Data() { return *GameData::instance; }

  // A start of the game on the same per-user folder, as the player would see it; `progress` first
  // leaves a save of a player who has come that far.
  void Start(const std::function<void(GameData&)>& progress = nullptr) {
    if (progress) {
      Launch();
      PrepareWithoutScreens(host->GetEngine(), settings);
      progress(Data());
      LoadnSAv::instance->SaveGame();
    }
    Launch();
    Random::Seed(21);
    Boot(host->GetEngine(), settings);
    host->Frame();
    for (int i = 0; i < 600 && !host->IsVisible("MainMenu"); ++i) host->Frame();
    ASSERT_TRUE(host->IsVisible("MainMenu"));
  }
  void Launch() {
    host.reset();
    headless::Options o = headless::Options::WithGameAssets();
    o.persistent_path = folder;
    host = std::make_unique<headless::Headless>(o);
    RegisterTemplates(host->GetEngine().GetTemplates(), settings);
  }
  static void PastTheTutorials(GameData& d) {
    d.AskForRGPD = true;
    d.Tuto = {true, true};
    d.Level = {2, 2};
  }
  void Tap(const std::string& path, int frames = 2) {
    ASSERT_TRUE(host->Tap(path)) << path;
    host->Frames(frames);
  }
  GamePlay* Game() {
    Node* node = host->GetScene().FindWithTag("GamePlay");
    return node ? node->GetComponent<GamePlay>() : nullptr;
  }
  bool WaitForPictures() {
    for (int i = 0; i < 900; ++i) {
      if (Game() && Game()->PicturesTouchable()) return true;
      host->Frame();
    }
    return false;
  }
  // One level played right or wrong, in the current mode.
  void Play(bool right) {
    ASSERT_TRUE(WaitForPictures());
    const auto& answer = Data().Answer;
    const bool reverse = Data().GameMode == GameData::REVERSE;
    for (int i = 0; i < 3; ++i) {
      const bool odd = answer[static_cast<size_t>(i)];
      if (right ? odd != reverse : odd == reverse) {
        host->Tap("GamePlay/FourPics/" + std::to_string(i));
        if (!right) break;
      }
    }
    host->Advance(1.3);
  }
  bool WaitFor(const std::string& path, double seconds) {
    for (double t = 0; t < seconds && !host->IsVisible(path); t += headless::Headless::FRAME) host->Frame();
    host->Frames(2);  // and started
    return host->IsVisible(path);
  }
};

TEST_F(FlowsTest, EverySubModeOfBothModesPlaysToItsEndAndKeepsItsRecord) {
  struct Case {
    const char* mode_button;
    const char* sub_mode;
    int mode, sub;
    const char* record_label;
    const char* record_text;
  } cases[] = {
      {"NormalBtn", "TimeAttack", 0, 1, "SoloTimeAttack", "Time Attack:2 Levels"},
      {"NormalBtn", "SuddenDeath", 0, 2, "SoloSuddenDeath", " Sudden Death:2 Levels"},
      {"NormalBtn", "Supreme", 0, 3, "SoloSuprem", "Suprem:2 Levels"},
      {"ReverseBtn", "TimeAttack", 1, 1, "ReverseTimeAttack", "Time Attack:2 Levels"},
      {"ReverseBtn", "SuddenDeath", 1, 2, "ReverseSuddenDeath", " Sudden Death:2 Levels"},
      {"ReverseBtn", "Supreme", 1, 3, "ReverseSuprem", "Suprem:2 Levels"},
  };
  Start(PastTheTutorials);
  for (const Case& c : cases) {
    const std::string what = std::string(c.mode_button) + " " + c.sub_mode;
    Tap("MainMenu/Modes/" + std::string(c.mode_button));
    Tap("MainMenu/Lower/Line1/" + std::string(c.sub_mode));
    ASSERT_TRUE(Game()) << what;
    EXPECT_EQ(Data().GameMode, c.mode);
    EXPECT_EQ(Data().SubMode, c.sub);
    Play(true);
    Play(true);
    // Wrong touches until the game ends (a try each in Time Attack), or its clock runs out.
    for (int i = 0; i < 6 && !Game()->Loosed; ++i) Play(false);
    ASSERT_TRUE(WaitFor("Retry", 90)) << what;
    EXPECT_EQ(host->TextOf(CARD + "ScoreLine/Score"), "Your Score : 2") << what;
    EXPECT_TRUE(host->IsVisible(CARD + "ScoreLine/NvRecord")) << what;
    Tap(CARD + "Back");
    ASSERT_TRUE(host->IsVisible("MainMenu")) << what;
    EXPECT_FALSE(Game()) << what;
    EXPECT_EQ(Data().Record[static_cast<size_t>(c.mode)][static_cast<size_t>(c.sub)], 2) << what;
    EXPECT_EQ(host->TextOf("MainMenu/Middle/RecordMiddle/" + std::string(c.record_label)), std::string(c.record_text))
        << what;
  }
}

TEST_F(FlowsTest, AClassicGameRetriedContinuedAndLeft) {
  Start(PastTheTutorials);
  Tap("MainMenu/Modes/NormalBtn");
  Tap("MainMenu/Lower/Line1/classic");
  ASSERT_TRUE(host->IsVisible(CARD + "ButtonBegin"));
  Tap(CARD + "ButtonBegin");
  EXPECT_FALSE(host->Get("MainMenu"));

  // Lost with a video ready after a level won: the offer, a watched video, the game goes on.
  host->video.loaded = true;
  Play(true);
  Play(false);
  Play(false);
  ASSERT_TRUE(WaitFor("ContinuewVids", 10));
  Tap("ContinuewVids/Card/Continue");
  host->video.FinishWatching(true);
  host->Frames(2);
  EXPECT_EQ(Data().LifeNumber, Data().BeginLifeNumber);
  EXPECT_EQ(Game()->LevelDoneInaRow, 1);

  // Lost again without a video: the end-of-level screen, a retry, a new game from nothing.
  host->video.loaded = false;
  Play(false);
  Play(false);
  ASSERT_TRUE(WaitFor("Retry", 10));
  EXPECT_FALSE(host->IsVisible(CARD + "ButtonContinue"));
  Tap(CARD + "ButtonRetry");
  ASSERT_TRUE(WaitForPictures());
  EXPECT_EQ(Game()->LevelDoneInaRow, 0);
  EXPECT_EQ(Data().LifeNumber, Data().BeginLifeNumber);

  // And back to the menu from the next end.
  Play(false);
  Play(false);
  ASSERT_TRUE(WaitFor("Retry", 10));
  Tap(CARD + "Back");
  EXPECT_TRUE(host->IsVisible("MainMenu"));
  EXPECT_FALSE(Game());
}

TEST_F(FlowsTest, TheShopAndTheRatingPromptFromTheEndOfAGame) {
  Start([](GameData& d) {
    PastTheTutorials(d);
    d.Level[0] = 6;  // high enough to be asked for a rating
  });
  Tap("MainMenu/Modes/NormalBtn");
  Tap("MainMenu/Lower/Line1/classic");
  Tap(CARD + "ButtonBegin");
  Play(false);
  Play(false);
  ASSERT_TRUE(WaitFor("Retry", 10));

  // The free life of this run, and a booster for a video.
  ASSERT_TRUE(host->IsVisible("Retry/Block/Shop/Tile/Red"));
  Tap("Retry/Block/Shop");
  Tap("Shop/Card/Free/Button");
  Tap("BonusStrip/Card/Thx");
  host->video.loaded = true;
  Tap("Shop/Card/Time/Button");
  host->video.FinishWatching(true);
  host->Frames(2);
  Tap("BonusStrip/Card/Thx");
  EXPECT_EQ(Data().ReserveTime, Data().RewardTimeAmount);
  Tap("Shop/Card/Back");
  EXPECT_EQ(host->TextOf(CARD + "Line0/RowLife/Loaded"), "+1");

  // Rating: five stars, the bonus, the rules button in its place.
  ASSERT_TRUE(host->IsVisible("Retry/Block/ButtonRate"));
  Tap("Retry/Block/ButtonRate");
  Tap("RateMe/Card/Star4");
  Tap("RateMe/Card/RateUs");
  EXPECT_TRUE(Data().Rate);
  Tap("BonusStrip/Card/Thx");
  EXPECT_TRUE(host->IsVisible("Retry/Block/ButtonHowTo"));

  // "Play" with the free life loaded.
  Tap(CARD + "ButtonRetry");
  ASSERT_TRUE(WaitForPictures());
  EXPECT_EQ(Data().LifeNumber, Data().BeginLifeNumber + 1);
}

TEST_F(FlowsTest, TheMenusScreensOpenAndCloseBackToIt) {
  Start(PastTheTutorials);
  const struct {
    const char* open;
    std::vector<std::string> then;
  } screens[] = {
      {"LeftMenu/Option", {"Options/Card/Music", "Options/Card/Player1/Win/Plus", "Options/Card/Back"}},
      {"RightMenu/Trophies", {"TrophyPage/Card/Back"}},
      {"LeftMenu/HowTo", {"HowToPlay/Card/Bonus", "Tuto/Card/Back", "HowToPlay/Card/Back"}},
      {"LeftMenu/Credit", {"Info/Card/Quit"}},
      {"RightMenu/Records", {"BackBtn"}},
  };
  for (const auto& s : screens) {
    Tap("MainMenu/" + std::string(s.open));
    for (const std::string& t : s.then) Tap(t.rfind("BackBtn", 0) == 0 ? "MainMenu/" + t : t);
    EXPECT_TRUE(host->IsVisible("MainMenu/LeftMenu")) << s.open;
    EXPECT_TRUE(host->IsVisible("MainMenu/Middle/MiddleInfo")) << s.open;
    EXPECT_EQ(host->GetScene().Roots().size(), 6u) << s.open << ": the five long-lived parts and the menu";
  }
  EXPECT_TRUE(Data().Options[0]);
  EXPECT_EQ(Data().MultiLevelToWin[0], 11);
}

TEST_F(FlowsTest, ATwoPlayerMatchToItsResultAndBack) {
  Start([](GameData& d) {
    PastTheTutorials(d);
    d.MultiPLayerLife = {1, 1};
  });
  Tap("MainMenu/Modes/MultiBtn");
  Tap("MainMenu/Lower/Line3/Local");
  Node* node = host->GetScene().FindWithTag("GamePlay");
  ASSERT_TRUE(node);
  auto& match = *node->GetComponent<MultiPlayer>();
  for (int i = 0; i < 600 && !match.PicturesTouchable(); ++i) host->Frame();
  int common = 0;
  while (Data().Answer[static_cast<size_t>(common)]) ++common;
  Tap("MultiPlayer/Player2/Pic" + std::to_string(common));  // player 2's only try
  ASSERT_TRUE(WaitFor("MultiLoose", 10));
  host->Frame();
  EXPECT_EQ(host->TextOf("MultiLoose/Player1/Card/Result"), "You win");
  Tap("MultiLoose/Player1/Card/PlayAgain");
  for (int i = 0; i < 600 && !match.PicturesTouchable(); ++i) host->Frame();
  Tap("MultiPlayer/Pause");
  Tap("MultiLoose/Player2/Card/PlayAgain");
  EXPECT_TRUE(match.PicturesTouchable());
  Tap("MultiPlayer/Pause");
  Tap("MultiLoose/Player2/Card/Quit");
  EXPECT_TRUE(host->IsVisible("MainMenu"));
  EXPECT_FALSE(host->GetScene().FindWithTag("GamePlay"));
}

TEST_F(FlowsTest, TheBackgroundLeavesRemindersAndARestartKeepsTheProgress) {
  Start(PastTheTutorials);
  host->GetEngine().SetApplicationPaused(true);
  host->Frame();
  EXPECT_EQ(host->notifications.scheduled.size(), 6u);
  host->GetEngine().SetApplicationPaused(false);
  host->Frame();
  EXPECT_TRUE(host->notifications.scheduled.empty());

  Tap("MainMenu/Modes/NormalBtn");
  Tap("MainMenu/Lower/Line1/SuddenDeath");
  Play(true);
  Play(true);
  Play(true);
  Play(false);
  ASSERT_TRUE(WaitFor("Retry", 10));
  Tap(CARD + "Back");

  Start();  // the next start of the game
  EXPECT_EQ(Data().Record[0][2], 3);
  EXPECT_EQ(host->TextOf("MainMenu/Middle/RecordMiddle/SoloSuddenDeath"), " Sudden Death:3 Levels");
  EXPECT_EQ(Data().Tuto, (std::array<bool, 2>{true, true}));
  EXPECT_EQ(Data().Level[0], 2);
}

}  // namespace
