// The game's rules through the headless backend: right and wrong touches, lives, goals and the
// player level, the clock, the end of a game, retry and continue.
#include <gtest/gtest.h>

#include <functional>

#include "app/common/Game.h"
#include "backends/headless/Headless.h"
#include "engine/Random.h"
#include "game/GamePlay.h"
#include "game/TimeBar.h"
#include "state/GameData.h"

using namespace plk;

namespace {

// Plays real games on the headless host and checks what each touch and each second does to them.
// Open writes the mode, the player level and the boosters into GameData, seeds the random draws
// and only then creates the GamePlay node. A test then taps pictures, or calls the game directly,
// and lets time pass with Advance or Frames. The results are read from `data`, from `game` and
// from the scene. A touch counts only once the level's reveal is over, which is what WaitForLevel
// is for.
struct GamePlayRulesTest : ::testing::Test {
  headless::Headless host{headless::Options::WithGameAssets()};
  Settings settings;
  GameData* data = nullptr;
  GamePlay* game = nullptr;
  // Open copies it into ItemNext, so a test sets it before calling Open.
  int next_boosters = 0;  // brought into the game

  // The order matters. `data` is taken after the engine is prepared, because GameData::instance
  // can be null or another object before that. The mode, level and tutorial flag are written
  // before GamePlay is created, so that its first level is built from them. `mode` also serves as
  // the index into Level and Tuto. Tests with several rounds call this again, after which `data`
  // and `game` point at the new objects.
  void Open(int mode, int sub_mode, int level, bool tutorial_done = true) {
    RegisterTemplates(host.GetEngine().GetTemplates(), settings);
    PrepareWithoutScreens(host.GetEngine(), settings);
    data = GameData::instance;
    data->GameMode = mode;
    data->SubMode = sub_mode;
    data->Level[static_cast<size_t>(mode)] = level;
    data->Tuto[static_cast<size_t>(mode)] = tutorial_done;
    data->ItemNext = next_boosters;
    Random::Seed(99);
    game = host.GetScene().Instantiate("GamePlay")->GetComponent<GamePlay>();
    host.Frame();
    WaitForLevel();
  }
  // Runs frame by frame until the first picture can be touched. It gives up after 600 frames, 10 s
  // at 60 frames a second, without failing the test, so a level that does not open shows in the
  // checks that follow.
  void WaitForLevel() {
    for (int i = 0; i < 600 && !host.IsInteractable("GamePlay/FourPics/0"); ++i) host.Frame();
  }
  // Answer is true at the odd picture's place in both modes. With {false, true, false},
  // Place(true) is 1 and Place(false) is 0, the first of the two common places. It returns -1 when
  // no place matches.
  int Place(bool odd) const {
    for (int i = 0; i < 3; ++i)
      if (data->Answer[static_cast<size_t>(i)] == odd) return i;
    return -1;
  }
  // The result of the tap is dropped, so a touch on a locked picture passes without a word. Tests
  // that depend on the touch wait for the level first or check its effect.
  void Touch(int place) { host.Tap("GamePlay/FourPics/" + std::to_string(place)); }
  // Completes the current level: in Normal mode by the one odd picture, otherwise by both common
  // ones, touched one after the other with no Advance between them.
  void TouchRight() {
    if (data->GameMode == GameData::NORMAL) {
      Touch(Place(true));
    } else {
      for (int i = 0; i < 3; ++i)
        if (!data->Answer[static_cast<size_t>(i)]) Touch(i);
    }
  }
  // Looked up through `game` at each call, since a second Open replaces the game and its bar.
  TimeBar& Bar() { return *game->TimeBarSCript; }
};

TEST_F(GamePlayRulesTest, RightTouchesToTheGoalWinAClassicGameAndRaiseThePlayerLevel) {
  Open(GameData::NORMAL, GameData::CLASSIC, 1);  // goal 3
  EXPECT_EQ(game->GoalLevel, 3);
  EXPECT_EQ(host.TextOf("GamePlay/LevelPill/LevelNumber"), "1/3");
  for (int level = 0; level < 3; ++level) {
    TouchRight();
    host.Advance(1.2);  // the tick: 31 steps of 0.02 s, two frames each at 60 frames a second
    // The third level reaches the goal, so no further level is awaited, and the checks below see
    // the panel as it stands just after the win.
    if (level < 2) WaitForLevel();
  }
  EXPECT_EQ(data->Level[0], 2);
  EXPECT_TRUE(data->WinState);
  EXPECT_TRUE(host.IsVisible("GamePlay/Loose"));
  EXPECT_EQ(host.TextOf("GamePlay/Loose/YouLoose"), "You win");
  host.Advance(3);
  EXPECT_TRUE(host.IsVisible("Retry")) << "the end-of-level screen follows";
  EXPECT_EQ(host.TextOf("Retry/Block/Card/Loose"), "Congratulation");
}

TEST_F(GamePlayRulesTest, PlayerLevelSeventeenKeepsTheGoalAndDoesNotRise) {
  Open(GameData::NORMAL, GameData::CLASSIC, 17);
  EXPECT_EQ(game->GoalLevel, 300);
  // Starts one level short of the goal of 300, so a single right touch wins.
  game->LevelDoneInaRow = 299;
  TouchRight();
  host.Advance(1.2);
  EXPECT_TRUE(data->WinState);
  EXPECT_EQ(data->Level[0], 17);
}

TEST_F(GamePlayRulesTest, AWrongTouchCostsALifeAndTheLastOneOpensTheLossPanelLater) {
  Open(GameData::NORMAL, GameData::CLASSIC, 0);
  EXPECT_EQ(data->LifeNumber, 2);
  const std::string before = game->TmpImageName[0];
  Touch(Place(false));
  host.Advance(1.2);
  EXPECT_EQ(data->LifeNumber, 1);
  EXPECT_EQ(host.TextOf("GamePlay/lifeNumber/Text"), "X1");
  EXPECT_EQ(game->TmpImageName[0], before) << "the same pictures stay";
  Touch(Place(false));
  // 1.0 s and then 0.3 s more stand on either side of the 1.2 s delay: at 1.0 s the pictures are
  // already locked but the game is not yet lost, at 1.3 s it is.
  host.Advance(1.0);
  EXPECT_FALSE(game->Loosed) << "the loss waits 1.2 s";
  EXPECT_FALSE(host.IsInteractable("GamePlay/FourPics/0"));
  host.Advance(0.3);
  EXPECT_TRUE(game->Loosed);
  host.Advance(1.0);
  EXPECT_TRUE(host.IsVisible("GamePlay/Answer")) << "the two items are named";
  EXPECT_FALSE(host.TextOf("GamePlay/Answer/GoodAnswer").empty());
  host.Advance(5);
  EXPECT_TRUE(host.IsVisible("Retry"));
}

TEST_F(GamePlayRulesTest, TheClockLengthFollowsTheLevelsDoneAndTheTimeBooster) {
  Open(GameData::NORMAL, GameData::CLASSIC, 3);
  // The pairs sit on the edges of the steps: 5 levels done still give 10 s and 6 give 9, 35 give 4
  // and 36 give 3, and 500 show that the length does not fall below 3.
  struct Case {
    int done;
    float seconds;
  } cases[] = {{0, 10}, {5, 10}, {6, 9}, {35, 4}, {36, 3}, {500, 3}};
  for (auto c : cases) {
    game->LevelDoneInaRow = c.done;
    EXPECT_EQ(game->GetGoodTimer(), c.seconds) << c.done;
  }
  // Changing the sub-mode of the running game is enough, because GetGoodTimer works out the length
  // at each call. LevelDoneInaRow is still 500 here, yet the answer is 60.
  data->SubMode = GameData::TIME_ATTACK;
  EXPECT_EQ(game->GetGoodTimer(), 60);
}

TEST_F(GamePlayRulesTest, ATenSecondClockIsSixHundredStepsAndTimeOutEndsTheGameWithLivesLeft) {
  for (bool extra : {false, true}) {
    SCOPED_TRACE(extra ? "time booster" : "plain");
    // Clears away the previous round's game and gives the scene a frame before the next one opens.
    // In the first round there may be no GameData yet, hence the null check below.
    host.GetScene().DestroyScreens();
    host.Frame();
    GameData* d = GameData::instance;
    if (d) d->ExtraTime = extra;
    Open(GameData::NORMAL, GameData::CLASSIC, 3);
    // Set again because Open takes GameData::instance anew, and the flag has to be on the object
    // the game now uses.
    data->ExtraTime = extra;
    // Opening the game may have started a clock already. Stopping it makes the step count begin at
    // TimeGesture.
    Bar().StopTimer();
    game->TimeGesture();  // a fresh clock of this level, counted from here
    // 10 s at 60 steps a second make 600, and the time booster doubles the clock to 1200. The run
    // below stops one step short, so the single frame after it must be the one that ends the game.
    const int steps = extra ? 1200 : 600;
    host.Frames(steps - 1);  // one fixed step a frame at 60 frames a second
    EXPECT_TRUE(Bar().Playing);
    EXPECT_FALSE(game->Loosed);
    host.Frame();
    EXPECT_FALSE(Bar().Playing);
    EXPECT_TRUE(game->Loosed) << "time out ends the game at once";
    EXPECT_EQ(data->LifeNumber, 2) << "no life is taken";
  }
}

TEST_F(GamePlayRulesTest, EveryClockLastsExactlyItsLengthInFixedSteps) {
  // `steps` is time_left times 60, doubled with the booster: 7 s boosted gives 7 * 60 * 2 = 840,
  // the same as 14 s without it. Long clocks are included because small rounding errors in the
  // bar's movement would add up over thousands of steps.
  struct Case {
    float time_left;  // [s] as the game sets it
    bool time_booster;
    int steps;
  } cases[] = {{3, false, 180},   {4, false, 240},  {9, false, 540},   {10, false, 600},
               {14, false, 840},  {7, true, 840},   {20, false, 1200}, {10, true, 1200},
               {60, false, 3600}, {60, true, 7200}, {120, false, 7200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.time_left)) + (c.time_booster ? " s doubled" : " s"));
    host.GetScene().DestroyScreens();
    host.Frame();
    Open(GameData::NORMAL, GameData::CLASSIC, 3);
    data->ExtraTime = c.time_booster;
    // Replaces the clock the level chose with the length under test. Both TimeLeft and ExtraTime
    // are in place before LaunchTimer is called.
    Bar().StopTimer();
    Bar().TimeLeft = c.time_left;
    Bar().LaunchTimer();
    // Each step count is even, so the half is exact. For 3 s the frames run 90, then 89, then 1.
    host.Frames(c.steps / 2);  // one fixed step a frame at 60 frames a second
    // The bar's right edge starts at offset 20 and moves left by TRAVEL over the whole clock, so
    // half the steps put it at 20 - TRAVEL / 2 whatever the clock's length.
    EXPECT_FLOAT_EQ(Bar().GetNode().rect.OffsetMax().x, 20 - TimeBar::TRAVEL / 2) << "half the time, half the bar";
    host.Frames(c.steps - c.steps / 2 - 1);
    ASSERT_TRUE(Bar().Playing) << "one step before the end";
    EXPECT_FALSE(game->Loosed);
    host.Frame();
    EXPECT_FALSE(Bar().Playing) << "the last step";
    EXPECT_TRUE(game->Loosed);
    EXPECT_FLOAT_EQ(Bar().SizeBar.x, TimeBar::END_POINT) << "where the bar stood before the loss filled it";
  }
}

TEST_F(GamePlayRulesTest, PauseFreezesTheBarAndResumeContinuesIt) {
  Open(GameData::NORMAL, GameData::CLASSIC, 3);
  host.Frames(60);
  // One second into the clock the edge has moved, so a pause that reset the bar would show as well
  // as one that let it run.
  const float at = Bar().GetNode().rect.OffsetMax().x;
  host.GetClock().SetTimeScale(0);
  host.Advance(3);
  EXPECT_FLOAT_EQ(Bar().GetNode().rect.OffsetMax().x, at);
  host.GetClock().SetTimeScale(1);
  host.Frames(10);
  EXPECT_LT(Bar().GetNode().rect.OffsetMax().x, at);
}

TEST_F(GamePlayRulesTest, ReverseCountsACommonPictureOnceAndTheOddOneCostsALife) {
  Open(GameData::REVERSE, GameData::CLASSIC, 2);
  const int common = Place(false);
  // The same common picture is touched twice. If the second touch counted as the other common
  // picture, LevelDoneInaRow would be 1 instead of 0.
  Touch(common);
  host.Advance(1.2);
  Touch(common);
  host.Advance(1.2);
  EXPECT_EQ(game->LevelDoneInaRow, 0);
  Touch(Place(true));
  host.Advance(1.2);
  EXPECT_EQ(data->LifeNumber, 1);
  EXPECT_EQ(game->LevelDoneInaRow, 0) << "the level is not complete";
  // The first common picture still counts after the lost life, so touching the remaining one alone
  // completes the level.
  for (int i = 0; i < 3; ++i)
    if (!data->Answer[static_cast<size_t>(i)] && i != common) Touch(i);
  host.Advance(1.2);
  EXPECT_EQ(game->LevelDoneInaRow, 1);
}

TEST_F(GamePlayRulesTest, ReverseNeedsBothCommonPicturesAfterAContinueOrASkip) {
  // One common picture touched, then the level left unfinished: the next level starts from none.
  struct Case {
    const char* path;
    // Gets the fixture as an argument, so the table needs no captures. An ASSERT that fails inside
    // leaves only this function, and the round goes on to the checks after it.
    std::function<void(GamePlayRulesTest&)> leave_the_level;
  } cases[] = {
      {"continued after a loss",
       [](GamePlayRulesTest& t) {
         // The video is made ready before the loss, so that the continue can be offered. In
         // Reverse mode the odd picture is the wrong one, and touching it twice spends both lives.
         t.host.video.loaded = true;
         t.Touch(t.Place(true));
         t.host.Advance(0.8);
         t.Touch(t.Place(true));
         for (int i = 0; i < 600 && !t.host.IsVisible("ContinuewVids"); ++i) t.host.Frame();
         ASSERT_TRUE(t.host.Tap("ContinuewVids/Card/Continue"));
         t.host.video.FinishWatching(true);
         t.host.Frames(2);
         EXPECT_FALSE(t.host.IsVisible("ContinuewVids"));
       }},
      {"skipped", [](GamePlayRulesTest& t) { ASSERT_TRUE(t.host.Tap("GamePlay/Bottom/BtnNext")); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    host.GetScene().DestroyScreens();
    host.Frame();
    // The skip path spends this booster. It has to be set before Open, which copies it into the
    // game.
    next_boosters = 1;
    Open(GameData::REVERSE, GameData::CLASSIC, 2);  // goal 5
    TouchRight();                                   // a continue is offered once a level is done
    host.Advance(1.2);
    WaitForLevel();
    ASSERT_EQ(game->LevelDoneInaRow, 1);
    Touch(Place(false));
    host.Advance(0.8);
    c.leave_the_level(*this);
    WaitForLevel();
    ASSERT_TRUE(game->PicturesTouchable());
    // A new level has new places, so the common picture is looked up again. If the touch from the
    // abandoned level were still remembered, this single one would complete the level and
    // LevelDoneInaRow would be 2 instead of 1.
    const int first = Place(false);
    Touch(first);
    host.Advance(1.2);
    EXPECT_EQ(game->LevelDoneInaRow, 1) << "one common picture does not complete a level";
    EXPECT_TRUE(game->PicturesTouchable());
    for (int i = 0; i < 3; ++i)
      if (!data->Answer[static_cast<size_t>(i)] && i != first) Touch(i);
    host.Advance(1.2);
    EXPECT_EQ(game->LevelDoneInaRow, 2) << "the second one does";
  }
}

TEST_F(GamePlayRulesTest, ContinueKeepsTheLevelsDoneRetryClearsThem) {
  Open(GameData::NORMAL, GameData::CLASSIC, 5);
  TouchRight();
  host.Advance(1.2);
  WaitForLevel();
  EXPECT_EQ(game->LevelDoneInaRow, 1);
  game->ContinuePlaying(0);
  EXPECT_EQ(game->LevelDoneInaRow, 1);
  EXPECT_EQ(data->LifeNumber, 2);
  // A retry starts over: the level count returns to 0, the clock counts as not yet launched, and
  // these arguments leave 3 lives where the continue above left 2.
  game->retryGame(1, 0, 0);
  EXPECT_EQ(game->LevelDoneInaRow, 0);
  EXPECT_EQ(data->LifeNumber, 3);
  EXPECT_TRUE(game->FirstLaunchTimer);
}

TEST_F(GamePlayRulesTest, SuddenDeathEndsAtTheFirstWrongTouchAndHidesTheLives) {
  Open(GameData::NORMAL, GameData::SUDDEN_DEATH, 2);
  EXPECT_FALSE(host.IsVisible("GamePlay/lifeNumber"));
  EXPECT_FALSE(host.IsVisible("GamePlay/hand"));
  Touch(Place(false));
  // 2 s is longer than the 1.2 s a loss waits in a Classic game, and a single touch has to be
  // enough.
  host.Advance(2);
  EXPECT_TRUE(game->Loosed);
}

TEST_F(GamePlayRulesTest, DuringTheTutorialThereIsNoClockAndAWrongTouchCostsNothing) {
  Open(GameData::NORMAL, GameData::CLASSIC, 0, false);
  EXPECT_FALSE(host.IsVisible("GamePlay/Track/TimeBar"));
  EXPECT_FALSE(Bar().Playing);
  Touch(Place(false));
  host.Advance(1);
  EXPECT_EQ(data->LifeNumber, 2);
  // The step explains the level: its three pictures, the one to touch marked.
  ASSERT_TRUE(host.IsVisible("TutoSTep/TutoBase"));
  for (int i = 0; i < 3; ++i) {
    const std::string picture = "TutoSTep/TutoBase/Picture" + std::to_string(i);
    EXPECT_EQ(host.SpriteOf(picture + "/Image"), game->TmpImageName[static_cast<size_t>(i)]);
    EXPECT_EQ(host.SpriteOf(picture + "/Tic"), data->Answer[static_cast<size_t>(i)] ? "ui/mark_ok" : "ui/mark_wrong");
  }
  EXPECT_EQ(host.TextOf("TutoSTep/BackBtn/Text"), "back");
  ASSERT_TRUE(host.Tap("TutoSTep/BackBtn"));
  EXPECT_FALSE(host.IsVisible("TutoSTep"));
  // The tutorial step did not use up the level: once it is closed the same pictures are played and
  // a right touch counts.
  TouchRight();
  host.Advance(1.2);
  EXPECT_EQ(game->LevelDoneInaRow, 1);
}

TEST_F(GamePlayRulesTest, TutorialHandsPointAtWhatToTouchOnceTheLevelIsRevealed) {
  for (int mode : {GameData::NORMAL, GameData::REVERSE}) {
    host.GetScene().DestroyScreens();
    host.Frame();
    // A finished reveal leaves this flag true. It is lowered between the rounds so that the second
    // game's hands depend on its own reveal.
    if (GameData::instance) GameData::instance->SHowHands = false;
    Open(mode, GameData::CLASSIC, 0, false);
    host.Frame();  // the cards look once the reveal has ended
    for (int i = 0; i < 3; ++i) {
      const bool odd = data->Answer[static_cast<size_t>(i)];
      const bool to_touch = mode == GameData::NORMAL ? odd : !odd;
      EXPECT_EQ(host.IsVisible("GamePlay/FourPics/" + std::to_string(i) + "/Hand"), to_touch) << mode << " " << i;
    }
    const int right = mode == GameData::NORMAL ? Place(true) : Place(false);
    Touch(right);
    EXPECT_FALSE(host.IsVisible("GamePlay/FourPics/" + std::to_string(right) + "/Hand")) << "a right touch hides it";
  }
}

}  // namespace
