// The pause and next boosters of a Classic game.
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "app/common/Game.h"
#include "backends/headless/Headless.h"
#include "engine/Random.h"
#include "game/BtnBottom.h"
#include "game/GamePlay.h"
#include "game/TimeBar.h"
#include "state/GameData.h"

using namespace plk;

namespace {

// Counts, at the end of every frame, what the game screen has done to its pictures: each picture's
// turns (the frames where it first stands edge-on) and how often the pictures became touchable.
struct PictureWatch : Behaviour {
  GamePlay* game = nullptr;
  std::array<int, 3> turns{};
  int openings = 0;
  // The state at the previous sample. A turn is counted only on entering edge-on, so widths of
  // 0.4, 0, 0, 0.3 count once.
  std::array<bool, 3> edge_on{};
  bool open = false;

  // Starts from the present state, so pictures that are already touchable are not counted as an
  // opening.
  explicit PictureWatch(GamePlay* watched) : game(watched), open(watched->PicturesTouchable()) {}
  void Start() override { StartSequence(Look()); }
  // Leaves edge_on alone, so a picture already seen edge-on at the restart is not counted again.
  void Restart() {
    turns = {};
    openings = 0;
    open = game->PicturesTouchable();
  }
  Sequence Look() {
    for (;;) {
      // Sampling at the end of the frame sees the result of that frame's updates, whatever order
      // the components ran in.
      co_await WaitEndOfFrame();
      for (size_t i = 0; i < 3; ++i) {
        const bool edge = game->FourPics[i]->scale.x <= 0;
        if (edge && !edge_on[i]) ++turns[i];
        edge_on[i] = edge;
      }
      const bool now = game->PicturesTouchable();
      // Counts only the change from shut to open; closing and opening again within one frame would
      // go unseen.
      if (now && !open) ++openings;
      open = now;
    }
  }
};

struct BtnBottomTest : ::testing::Test {
  headless::Headless host{headless::Options::WithGameAssets()};
  Settings settings;
  GameData* data = nullptr;
  GamePlay* game = nullptr;

  // The order matters: the instance is fetched after the preparation, and mode, boosters and
  // tutorial flag are set before the screen is created, so that it starts with them. Passing false
  // for wait_for_level returns while the first level is still turning in.
  void Open(int sub_mode, int pauses, int nexts, bool tutorial_done = true, bool wait_for_level = true) {
    RegisterTemplates(host.GetEngine().GetTemplates(), settings);
    PrepareWithoutScreens(host.GetEngine(), settings);
    data = GameData::instance;
    data->SubMode = sub_mode;
    data->Level[0] = 4;
    data->Tuto[0] = tutorial_done;
    data->ItemPause = pauses;
    data->ItemNext = nexts;
    // A fixed seed makes each run draw the same levels.
    Random::Seed(5);
    game = host.GetScene().Instantiate("GamePlay")->GetComponent<GamePlay>();
    host.Frame();
    if (wait_for_level) WaitForLevel();
  }
  void WaitForLevel() {
    // The limit of 600 frames makes a turn that never ends show up as a failed expectation in the
    // caller instead of a hang.
    for (int i = 0; i < 600 && !game->PicturesTouchable(); ++i) host.Frame();
  }
  // The bar's right edge: 20 on a full clock, and falling as time runs out.
  float BarEdge() { return game->TimeBarSCript->GetNode().rect.OffsetMax().x; }
  // First picture whose answer flag equals the argument: true finds the right touch, false a wrong
  // one. With flags {false, true, false}, Place(true) is 1 and Place(false) is 0.
  int Place(bool odd) const {
    for (int i = 0; i < 3; ++i)
      if (data->Answer[static_cast<size_t>(i)] == odd) return i;
    return -1;
  }
  void Touch(int place) { host.Tap("GamePlay/FourPics/" + std::to_string(place)); }
  // From now on, every frame.
  PictureWatch& Watch() { return host.GetScene().CreateRoot("Watch").AddComponent<PictureWatch>(game); }
  // Frames until the clock runs out; -1 if the pictures shut before.
  int FramesToTimeOut() {
    int frames = 0;
    // Should start on the frame the pictures open; a clock that is not playing gives 0. The limit
    // of 8000 ends the loop if the clock never stops.
    for (; frames < 8000 && game->TimeBarSCript->Playing; ++frames) {
      if (!game->PicturesTouchable()) return -1;
      host.Frame();
    }
    return frames;
  }
};

TEST_F(BtnBottomTest, APauseCostsABoosterFreezesTheGameAndLocksThePictures) {
  Open(GameData::CLASSIC, 1, 0);
  ASSERT_TRUE(host.IsVisible("GamePlay/Bottom/BtnPause"));
  EXPECT_EQ(host.TextOf("GamePlay/Bottom/BtnPause/Badge/Text"), "Pause: X1");
  // Half a second of play, so the clock is already running when the pause lands.
  host.Frames(30);
  ASSERT_TRUE(host.Tap("GamePlay/Bottom/BtnPause"));
  EXPECT_EQ(data->ItemPause, 0);
  EXPECT_EQ(host.GetClock().TimeScale(), 0);
  EXPECT_EQ(host.SpriteOf("GamePlay/Bottom/BtnPause/Icon"), "ui/play");
  EXPECT_FALSE(host.IsInteractable("GamePlay/FourPics/0"));
  EXPECT_TRUE(host.IsInteractable("GamePlay/Bottom/BtnPause")) << "the pause can end although none is left";
  const float edge = BarEdge();
  // Two seconds of real time at time scale 0; a clock that ignored the scale would move the bar.
  host.Advance(2);
  EXPECT_EQ(BarEdge(), edge);
  host.Tap("GamePlay/Bottom/BtnPause");
  EXPECT_EQ(host.GetClock().TimeScale(), 1);
  EXPECT_EQ(data->ItemPause, 0) << "resuming is free";
  EXPECT_TRUE(host.IsInteractable("GamePlay/FourPics/0"));
  host.Frames(5);
  EXPECT_LT(BarEdge(), edge);
}

TEST_F(BtnBottomTest, NextSkipsTheLevelWithoutCountingItAndStartsAFullClock) {
  Open(GameData::CLASSIC, 0, 2);
  ASSERT_TRUE(host.IsVisible("GamePlay/Bottom/BtnPause")) << "after the tutorial both show in Classic";
  // The result of the tap is not asserted, since a refused press is the point; the time scale
  // shows that nothing happened.
  host.Tap("GamePlay/Bottom/BtnPause");
  EXPECT_EQ(host.GetClock().TimeScale(), 1) << "without a pause booster a pause does nothing";
  // Lets the bar drain for a second, so that an edge near 20 after the skip means a new clock and
  // not the old one.
  host.Frames(60);
  const auto before = game->TmpImageName;
  ASSERT_TRUE(host.Tap("GamePlay/Bottom/BtnNext"));
  EXPECT_EQ(data->ItemNext, 1);
  EXPECT_EQ(game->LevelDoneInaRow, 0);
  EXPECT_FALSE(game->PicturesTouchable()) << "the new level turns in";
  host.Tap("GamePlay/Bottom/BtnNext");
  EXPECT_EQ(data->ItemNext, 1) << "no skip while the pictures turn";
  WaitForLevel();
  EXPECT_NE(game->TmpImageName, before);
  EXPECT_NEAR(BarEdge(), 20, 1.0) << "a full new clock";
}

TEST_F(BtnBottomTest, APauseWhileTheFirstLevelTurnsInKeepsThePicturesLockedUntilTheTurnEnds) {
  // Resuming once opened the pictures while they were still turning in; a skip then turned a
  // second level over the first and neither turn ever ended.
  struct Case {
    const char* when;
    double paused;  // [s] of real time
    // Whether the pause outlasts the turn, which decides if resuming may open the pictures at
    // once.
    bool turned_in_during_the_pause;
  } cases[] = {{"resumed while the pictures turn", 0.2, false}, {"resumed after they have turned", 3, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    host.GetScene().DestroyScreens();
    // One frame lets the previous case's screens go before the next ones are built under the same
    // names.
    host.Frame();
    // Does not wait for the level, so the pause below lands in the middle of the turn.
    Open(GameData::CLASSIC, 2, 2, true, false);
    PictureWatch& watch = Watch();
    ASSERT_FALSE(game->PicturesTouchable());
    ASSERT_TRUE(host.Tap("GamePlay/Bottom/BtnPause"));
    EXPECT_EQ(host.GetClock().TimeScale(), 0) << "a pause is taken while the pictures turn";
    EXPECT_EQ(data->ItemPause, 1);
    // Turns run in real time, even at time scale 0: 0.2 s leaves them unfinished and 3 s is more
    // than enough.
    host.Advance(c.paused);
    EXPECT_FALSE(game->PicturesTouchable());
    EXPECT_EQ(watch.openings, 0);
    if (c.turned_in_during_the_pause) {
      EXPECT_EQ(watch.turns, (std::array<int, 3>{1, 1, 1}));
      EXPECT_FLOAT_EQ(BarEdge(), 20) << "the new clock waits for the end of the pause";
    }
    ASSERT_TRUE(host.Tap("GamePlay/Bottom/BtnPause"));
    EXPECT_EQ(host.GetClock().TimeScale(), 1);
    EXPECT_EQ(game->PicturesTouchable(), c.turned_in_during_the_pause) << "as they would be without the pause";
    EXPECT_EQ(host.SpriteOf("GamePlay/Bottom/BtnPause/Icon"), "ui/pause");
    if (!c.turned_in_during_the_pause) {
      // After the early resume the pictures are still turning, so this skip must be refused and
      // cost nothing; otherwise a second turn would start over the first.
      host.Tap("GamePlay/Bottom/BtnNext");
      EXPECT_EQ(data->ItemNext, 2) << "a skip only once the pictures can be touched";
      WaitForLevel();
    }
    EXPECT_EQ(watch.turns, (std::array<int, 3>{1, 1, 1})) << "one turn each";
    EXPECT_EQ(watch.openings, 1);

    // The level after a skip turns in once and its clock is the only one.
    ASSERT_TRUE(host.Tap("GamePlay/Bottom/BtnNext"));
    EXPECT_EQ(data->ItemNext, 1);
    // The pictures have just shut for the new level, so counting starts from shut and expects
    // exactly one opening.
    watch.Restart();
    WaitForLevel();
    EXPECT_EQ(watch.turns, (std::array<int, 3>{1, 1, 1}));
    EXPECT_EQ(watch.openings, 1);
    // At 60 frames a second, 10 s make 600 frames. A clock started before the opening would give
    // fewer, and -1 would mean the pictures shut while it was still running.
    EXPECT_EQ(FramesToTimeOut(), 600) << "one clock of 10 s, from the frame the pictures opened";
  }
}

TEST_F(BtnBottomTest, APauseInTheLossDelayHoldsTheLossPanelUntilTheGameResumes) {
  Open(GameData::CLASSIC, 1, 1);
  // A wrong touch costs a life; the second one below ends the game.
  Touch(Place(false));
  host.Advance(0.7);
  Touch(Place(false));  // the last life: the loss panel follows 1.2 s of game time later
  ASSERT_FALSE(game->PicturesTouchable());
  ASSERT_TRUE(host.Tap("GamePlay/Bottom/BtnPause"));
  EXPECT_EQ(host.GetClock().TimeScale(), 0);
  // Longer than the 1.2 s delay, so a delay measured in real time would show the loss panel during
  // the pause.
  host.Advance(3);
  EXPECT_FALSE(game->Loosed);
  EXPECT_FALSE(host.IsVisible("GamePlay/Loose"));
  ASSERT_TRUE(host.Tap("GamePlay/Bottom/BtnPause"));
  EXPECT_FALSE(game->PicturesTouchable()) << "the lost level stays shut";
  // Even the right picture must not count once the level is lost, although the game is running
  // again.
  host.Tap("GamePlay/FourPics/" + std::to_string(Place(true)));
  EXPECT_EQ(game->LevelDoneInaRow, 0);
  EXPECT_FALSE(host.IsInteractable("GamePlay/Bottom/BtnPause")) << "no pause left";
  // The pause came straight after the last touch, so nearly the whole delay is still to run after
  // resuming.
  host.Advance(1.2);
  EXPECT_TRUE(game->Loosed);
  EXPECT_TRUE(host.IsVisible("GamePlay/Loose"));
  for (int i = 0; i < 600 && !host.IsVisible("Retry"); ++i) host.Frame();
  EXPECT_TRUE(host.IsVisible("Retry"));
}

TEST_F(BtnBottomTest, APauseDuringARightTouchsMarkOpensTheNextLevelOnlyWhenTheGameResumes) {
  Open(GameData::CLASSIC, 1, 1);
  Touch(Place(true));
  // A few frames in, the mark is still showing, so the pause falls between the right touch and the
  // next level.
  host.Frames(5);
  ASSERT_TRUE(host.Tap("GamePlay/Bottom/BtnPause"));
  EXPECT_EQ(host.GetClock().TimeScale(), 0);
  // Added after the touch, so it counts only the next level's turn and starts with the pictures
  // shut.
  PictureWatch& watch = Watch();
  host.Advance(4);  // the mark and the next level's turn go on in real time
  EXPECT_EQ(game->LevelDoneInaRow, 1);
  EXPECT_EQ(watch.turns, (std::array<int, 3>{1, 1, 1})) << "the next level has turned in";
  EXPECT_FALSE(game->PicturesTouchable()) << "but stays shut while the game is paused";
  EXPECT_FLOAT_EQ(BarEdge(), 20);
  ASSERT_TRUE(host.Tap("GamePlay/Bottom/BtnPause"));
  EXPECT_TRUE(game->PicturesTouchable());
  EXPECT_EQ(watch.openings, 1);
  EXPECT_EQ(FramesToTimeOut(), 600) << "one clock of 10 s, from the resume";
}

TEST_F(BtnBottomTest, APauseStillRunningWhenTheGameIsWonEndsWithIt) {
  Open(GameData::CLASSIC, 1, 0);
  // One short of the goal, so a single right touch wins the game.
  game->LevelDoneInaRow = game->GoalLevel - 1;
  Touch(Place(true));
  host.Frames(5);
  ASSERT_TRUE(host.Tap("GamePlay/Bottom/BtnPause"));
  ASSERT_EQ(host.GetClock().TimeScale(), 0);
  // Nothing taps resume here: Retry must appear with the time scale still at 0, and the game
  // itself has to lift the pause on the way.
  for (int i = 0; i < 600 && !host.IsVisible("Retry"); ++i) host.Frame();
  ASSERT_TRUE(host.IsVisible("Retry")) << "the win's panel and turns go on in real time";
  EXPECT_EQ(host.GetClock().TimeScale(), 1) << "the screen between games is not paused";
  EXPECT_EQ(host.SpriteOf("GamePlay/Bottom/BtnPause/Icon"), "ui/pause");
}

TEST_F(BtnBottomTest, ASpentPauseButtonStaysUntouchableOverTheNextLevels) {
  Open(GameData::CLASSIC, 1, 1);
  // The first tap spends the only pause and the second resumes for free, which leaves the button
  // with nothing to offer.
  ASSERT_TRUE(host.Tap("GamePlay/Bottom/BtnPause"));
  ASSERT_TRUE(host.Tap("GamePlay/Bottom/BtnPause"));
  ASSERT_EQ(data->ItemPause, 0);
  EXPECT_FALSE(host.IsInteractable("GamePlay/Bottom/BtnPause"));
  struct Step {
    const char* what;
    // A failed ASSERT inside such a function leaves only that function, so the frame checks after
    // it still run.
    std::function<void()> act;
  } steps[] = {{"a level won", [&] { Touch(Place(true)); }},
               {"a level skipped", [&] { ASSERT_TRUE(host.Tap("GamePlay/Bottom/BtnNext")); }}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    // Five seconds, checked on each frame, because a button enabled for a moment while the levels
    // change would be missed by one check at the end.
    for (int i = 0; i < 300; ++i) {  // through the mark and the next level's turn, frame by frame
      host.Frame();
      ASSERT_FALSE(host.IsInteractable("GamePlay/Bottom/BtnPause")) << "frame " << i;
    }
    // Shows that the loop ran past the opening of the next level, so the button was also watched
    // while the pictures were being released.
    ASSERT_TRUE(game->PicturesTouchable());
    EXPECT_TRUE(host.IsVisible("GamePlay/Bottom/BtnPause"));
    host.Tap("GamePlay/Bottom/BtnPause");
    EXPECT_EQ(host.GetClock().TimeScale(), 1);
  }
}

TEST_F(BtnBottomTest, OnlyAClassicGameAfterTheTutorialShowsTheBoosters) {
  // Each case starts with one booster of each kind, so a hidden button is due to the mode or the
  // tutorial and not to an empty stock.
  struct Case {
    int sub_mode;
    bool tutorial_done;
    bool shown;
  } cases[] = {{GameData::CLASSIC, true, true},
               {GameData::TIME_ATTACK, true, false},
               {GameData::SUPREME, true, false},
               {GameData::CLASSIC, false, false}};
  for (auto c : cases) {
    host.GetScene().DestroyScreens();
    host.Frame();
    Open(c.sub_mode, 1, 1, c.tutorial_done);
    EXPECT_EQ(host.IsVisible("GamePlay/Bottom/BtnPause"), c.shown) << c.sub_mode << c.tutorial_done;
    EXPECT_EQ(host.IsVisible("GamePlay/Bottom/BtnNext"), c.shown) << c.sub_mode << c.tutorial_done;
  }
}

}  // namespace
