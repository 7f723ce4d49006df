// The rewards shop over the screen between games: the free life for the coming game, the four video
// boosters and the reserves they fill, and the notice when no video is ready.
#include <gtest/gtest.h>

#include "app/common/Game.h"
#include "backends/headless/Headless.h"
#include "rewards/Retry.h"
#include "state/GameData.h"

using namespace plk;

namespace {

// Drives the shop by taps on a headless host and compares the texts on screen with the fields of
// GameData. SetUp starts the game without its screens and runs one frame; each test then calls
// OpenShop, which puts Retry in the scene and reaches the shop through its button. Whatever a tap
// depends on, such as an amount or a loaded video, is set before it, and frames are run after it
// before the result is read.
struct ShopTest : ::testing::Test {
  headless::Headless host{headless::Options::WithGameAssets()};
  Settings settings;
  GameData* data = nullptr;
  Retry* retry = nullptr;

  void SetUp() override {
    RegisterTemplates(host.GetEngine().GetTemplates(), settings);
    PrepareWithoutScreens(host.GetEngine(), settings);
    data = GameData::instance;
    data->Tuto = {true, true};
    host.Frame();
  }
  // The shop over the screen between games: before a Classic game, which puts a free life in the
  // shop, or after a Time Attack game, which does not.
  void OpenShop(bool free_life_waiting) {
    data->SubMode = free_life_waiting ? GameData::CLASSIC : GameData::TIME_ATTACK;
    retry = host.GetScene().Instantiate("Retry")->GetComponent<Retry>();
    // Like SubMode above, this is set before any frame runs on the screen, so no frame sees it
    // half prepared.
    retry->FromStart = free_life_waiting;
    host.Frames(2);
    // A failed ASSERT leaves this function but not the test that called it.
    ASSERT_TRUE(host.Tap("Retry/Block/Shop"));
    host.Frames(2);
    ASSERT_TRUE(host.IsVisible("Shop"));
  }
};

TEST_F(ShopTest, TheFreeLifeGoesToTheComingGameOnce) {
  OpenShop(true);
  EXPECT_TRUE(host.IsVisible("Retry/Block/Shop/Tile/Red"));
  EXPECT_EQ(host.TextOf("Retry/Block/Shop/Tile/Red/BonusShop"), "X1");
  ASSERT_TRUE(host.IsInteractable("Shop/Card/Free/Button"));
  ASSERT_TRUE(host.Tap("Shop/Card/Free/Button"));
  host.Frames(2);
  // The life goes to the Retry screen for the coming game; ReserveLife, checked below, stays at 0.
  EXPECT_EQ(retry->Extralife, 1);
  EXPECT_EQ(host.TextOf("Retry/Block/Card/Line0/RowLife/Loaded"), "+1");
  EXPECT_FALSE(host.IsVisible("Retry/Block/Shop/Tile/Red"));
  EXPECT_EQ(host.TextOf("BonusStrip/Card/BonusNumber"), "X1");
  EXPECT_EQ(data->ReserveLife, 0) << "not the reserve";
  EXPECT_FALSE(host.IsInteractable("Shop/Card/Free/Button"));
  // Taking the life clears both the flag and the count, so it cannot be taken a second time.
  EXPECT_FALSE(data->BonusLife);
  EXPECT_EQ(data->BonusShop, 0);
}

TEST_F(ShopTest, WithNoFreeLifeWaitingItsButtonIsUnusable) {
  OpenShop(false);
  EXPECT_FALSE(host.IsInteractable("Shop/Card/Free/Button"));
  EXPECT_FALSE(host.IsVisible("Retry/Block/Shop/Tile/Red"));
}

TEST_F(ShopTest, EachVideoFillsTheReserveShownInItsRow) {
  struct Case {
    const char* row;
    // A pointer to member lets one loop read four different fields through data->*c.reserve.
    int GameData::*reserve;
  } cases[] = {
      {"Life", &GameData::ReserveLife},
      {"Time", &GameData::ReserveTime},
      {"Pause", &GameData::ReservePause},
      {"Next", &GameData::ReserveNext},
  };
  // Four different amounts, so a button paid with its neighbour's amount shows: pause must end at
  // 3, not at 4.
  data->RewardLifeAmount = 1;
  data->RewardTimeAmount = 2;
  data->RewardPauseAmount = 3;
  data->RewardNextAmount = 4;
  OpenShop(false);
  for (const Case& c : cases) {
    const std::string row = std::string("Shop/Card/") + c.row;
    // The gain is measured as a difference. For Pause the reserve goes from 0 to 3, so both the
    // row and the strip must read X3.
    const int before = data->*c.reserve;
    // Set for each row, so no round depends on how the previous video left the flag.
    host.video.loaded = true;
    ASSERT_TRUE(host.Tap(row + "/Button")) << c.row;
    host.video.FinishWatching(true);
    host.Frames(2);
    const int given = data->*c.reserve - before;
    EXPECT_GT(given, 0) << c.row << ": the video gives the booster its button names";
    EXPECT_EQ(host.TextOf(row + "/Picture/Reserve/Text"), "X" + std::to_string(data->*c.reserve)) << c.row;
    EXPECT_EQ(host.TextOf("BonusStrip/Card/BonusNumber"), "X" + std::to_string(given)) << c.row;
    // Closed before the next round, which must read a strip of its own.
    ASSERT_TRUE(host.Tap("BonusStrip/Card/Thx"));
    host.Frames(2);
  }
  EXPECT_EQ(data->ReservePause, 3) << "the pause button's video is paid with the pause amount";
  EXPECT_EQ(data->ReserveNext, 4);
  EXPECT_EQ(host.TextOf("Shop/Card/Pause/Button/Amount/Text"), "X3");
  EXPECT_EQ(host.TextOf("Shop/Card/Next/Button/Amount/Text"), "X4");
}

TEST_F(ShopTest, WithoutAVideoTheNoticeShowsAndNothingIsGiven) {
  OpenShop(false);
  host.video.loaded = false;
  ASSERT_TRUE(host.Tap("Shop/Card/Pause/Button"));
  host.Frame();
  ASSERT_TRUE(host.IsVisible("Info"));
  // The tap must stop at the notice without asking for a video to be shown.
  EXPECT_EQ(host.video.shows, 0);
  ASSERT_TRUE(host.Tap("Info/Card/Quit"));
  host.Frame();
  EXPECT_TRUE(host.IsVisible("Shop")) << "the shop stays";
  EXPECT_EQ(data->ReservePause + data->ReserveNext, 0);
  ASSERT_TRUE(host.Tap("Shop/Card/Back"));
  host.Frame();
  // Looks for the node itself: the shop must be gone, not merely hidden.
  EXPECT_FALSE(host.Get("Shop"));
  EXPECT_TRUE(host.IsVisible("Retry"));
}

}  // namespace
