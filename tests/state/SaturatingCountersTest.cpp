// Counters at the top of their type stay there when the game adds to them, never wrapping around.
#include <gtest/gtest.h>

#include <climits>

#include "app/common/Game.h"
#include "backends/headless/Headless.h"
#include "game/GamePlay.h"
#include "rewards/Retry.h"
#include "services/AdManager.h"
#include "services/AnalyticsEvents.h"
#include "state/GameData.h"
#include "state/Saturating.h"

using namespace plk;

namespace {

// The pairs sit on both sides of each limit: INT_MAX - 1 plus 1 reaches the top by exact addition,
// INT_MAX plus INT_MAX would overflow a plain int, and INT_MAX plus -1 must give INT_MAX - 1, so a
// full counter can still go down.
TEST(SaturatingAddTest, StopsAtEitherLimitAndAddsExactlyBelowThem) {
  struct Case {
    int counter, amount, sum;
  } cases[] = {
      {3, 4, 7},  {INT_MAX - 1, 1, INT_MAX}, {INT_MAX, 1, INT_MAX},      {INT_MAX, INT_MAX, INT_MAX},
      {5, -2, 3}, {INT_MIN, -1, INT_MIN},    {INT_MAX, -1, INT_MAX - 1},
  };
  for (const Case& c : cases) EXPECT_EQ(SaturatingAdd(c.counter, c.amount), c.sum) << c.counter << " + " << c.amount;
}

struct SaturatingCountersTest : ::testing::Test {
  headless::Headless host{headless::Options::WithGameAssets()};
  Settings settings;
  GameData* data = nullptr;

  void SetUp() override {
    RegisterTemplates(host.GetEngine().GetTemplates(), settings);
    PrepareWithoutScreens(host.GetEngine(), settings);
    // Read after the preparation, since the next lines write through the pointer at once.
    data = GameData::instance;
    data->Tuto = {true, true};
    data->Level = {2, 2};
    data->EnableAnalytics = true;  // the play and continue counters move only then
    host.Frame();
  }
};

// Each case pairs a pointer to a counter with an action that makes the game itself add to it, by
// taps or by a direct call. The pointers and the captures by reference hold because the fixture
// outlives the loop.
TEST_F(SaturatingCountersTest, PlaysContinuesTwoPlayerGamesAndRewardsStopAtTheTop) {
  struct Case {
    const char* what;
    int* counter;
    std::function<void()> add;
  } cases[] = {
      {"a retry", &data->PlayNumber[GameData::NORMAL][GameData::SUDDEN_DEATH],
       [&] {
         // These two choose the PlayNumber cell the case watches, so they are set before the
         // screens exist.
         data->GameMode = GameData::NORMAL;
         data->SubMode = GameData::SUDDEN_DEATH;
         host.GetScene().Instantiate("GamePlay");
         host.Frame();
         host.GetScene().Instantiate("Retry");
         host.Frames(2);
         // A failed ASSERT leaves only this lambda, and the loop goes on. Starting from INT_MAX,
         // the counter would look right even without a tap, so this check is what notices a missed
         // button.
         ASSERT_TRUE(host.Tap("Retry/Block/Card/ButtonRetry"));
         host.Frame();
       }},
      {"a continue", &data->UseContinueNumber,
       [&] {
         data->UseContinue = true;
         SendContinueAnalytics(*data);
       }},
      {"a two-player game", &data->PlayMultiNumber,
       [&] {
         data->PlayMultiSTatut = true;
         host.GetScene().Instantiate("MainMenu");
         host.Frames(2);
         ASSERT_TRUE(host.Tap("MainMenu/Modes/MultiBtn"));
         host.Frames(2);
         ASSERT_TRUE(host.Tap("MainMenu/Lower/Line3/Local"));
         host.Frames(2);
       }},
      {"a life reward", &data->ReserveLife,
       [&] {
         data->RewardedItemToGive = GameData::LIFE;
         AdManager::Instance->GiveRewardBonus();
         host.Frame();
       }},
  };
  for (auto& c : cases)
    for (int start : {INT_MAX - 1, INT_MAX}) {  // the first shows the play counts, the second that it stops
      *c.counter = start;
      // Every milestone already reported: the counter alone is under test.
      data->PalierMultiStatus = data->ContinuePalier = {true, true, true, true};
      for (auto& row : data->PalierStatus)
        for (auto& milestones : row) milestones = {true, true, true, true};
      c.add();
      // A plain increment from INT_MAX would typically wrap to INT_MIN and fail here.
      EXPECT_EQ(*c.counter, INT_MAX) << c.what << " from " << start;
      // The next pass creates its screens anew and finds buttons by path, so the old ones must go
      // first.
      host.GetScene().DestroyScreens();
      host.Frame();
    }
}

}  // namespace
