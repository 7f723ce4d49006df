// The game while it is away: a level's clock waits for the player, and going away saves what the
// player changed, so a start after the application was ended there finds it.
#include <gtest/gtest.h>

#include "app/common/Game.h"
#include "backends/headless/Headless.h"
#include "backends/headless/TemporaryFolder.h"
#include "engine/Random.h"
#include "game/GamePlay.h"
#include "game/TimeBar.h"
#include "state/GameData.h"
#include "state/LoadnSAv.h"

using namespace plk;

namespace {

struct GameInBackgroundTest : ::testing::Test {
  headless::TemporaryFolder scratch{"plinketo-background"};
  const std::string folder = scratch.Path();
  std::unique_ptr<headless::Headless> host;
  Settings settings;

  GameData& Data() { return *GameData::instance; }

  // A new process on the same per-user folder, its progress loaded.
  void Launch() {
    LaunchUnloaded();
    PrepareWithoutScreens(host->GetEngine(), settings);
    host->Frame();
  }
  void LaunchUnloaded() {
    host.reset();
    headless::Options o = headless::Options::WithGameAssets();
    o.persistent_path = folder;
    host = std::make_unique<headless::Headless>(o);
    RegisterTemplates(host->GetEngine().GetTemplates(), settings);
  }
  float ClockEdge(const GamePlay& game) const { return game.TimeBarSCript->GetNode().rect.OffsetMax().x; }
};

TEST_F(GameInBackgroundTest, ALevelsClockStandsStillWhileAwayAndGoesOnFromThereOnReturn) {
  Launch();
  Data().GameMode = GameData::NORMAL;
  Data().SubMode = GameData::CLASSIC;
  Data().Level[0] = 1;
  Data().Tuto[0] = true;
  Random::Seed(5);
  auto& game = *host->GetScene().Instantiate("GamePlay")->GetComponent<GamePlay>();
  host->Frame();
  for (int i = 0; i < 600 && !game.PicturesTouchable(); ++i) host->Frame();
  ASSERT_TRUE(game.PicturesTouchable());
  const float level_time = game.TimeBarSCript->TimeLeft;  // [s]
  ASSERT_GT(level_time, 1);

  const float start = ClockEdge(game);
  host->Advance(0.5);
  const float left = ClockEdge(game);
  const float half_a_second = start - left;
  ASSERT_GT(half_a_second, 0) << "the clock runs";

  host->EnterBackground();
  host->Advance(3 * level_time);  // far longer than the level: frames a desktop goes on calling
  EXPECT_EQ(ClockEdge(game), left);
  host->LeaveBackground();
  host->Frame(3 * level_time);  // a browser's first frame back, as long as the time away
  EXPECT_EQ(ClockEdge(game), left) << "no catching up";
  EXPECT_TRUE(game.TimeBarSCript->Playing);
  EXPECT_FALSE(host->IsVisible("GamePlay/Loose")) << "the player comes back to the level left";

  host->Advance(0.5);
  EXPECT_NEAR(left - ClockEdge(game), half_a_second, 1e-3) << "and the clock goes on as before";
  EXPECT_TRUE(game.PicturesTouchable());
}

TEST_F(GameInBackgroundTest, WhatChangedOnAPanelLeftOpenIsKeptWhenTheApplicationEndsAway) {
  Launch();
  host->GetScene().Instantiate("Options");
  host->Frame();
  for (const char* part : {"Music", "Vibs", "Player1/Try/Minus", "Player2/Win/Plus"}) {
    ASSERT_TRUE(host->Tap(std::string("Options/Card/") + part)) << part;
    host->Frame();
  }
  host->EnterBackground();
  Launch();  // ended there, the panel still open

  EXPECT_EQ(Data().Options, (std::array<bool, 4>{true, false, true, false}));
  EXPECT_EQ(Data().MultiPLayerLife, (std::array<int, 2>{1, 2}));
  EXPECT_EQ(Data().MultiLevelToWin, (std::array<int, 2>{10, 11}));
}

TEST_F(GameInBackgroundTest, TheSaveComponentAwayBeforeItHasReadTheSaveLeavesItAsItWas) {
  Launch();
  Data().Level = {7, 3};
  Data().Options[1] = true;
  LoadnSAv::instance->SaveGame();

  // The record and the save component running, the start-up screen not yet there to read the save.
  LaunchUnloaded();
  host->GetScene().Instantiate("GameData");
  host->GetScene().Instantiate("LoadnSAv");
  host->Frame();
  host->EnterBackground();
  Launch();
  EXPECT_EQ(Data().Level, (std::array<int, 2>{7, 3})) << "not the defaults of a record never loaded";
  EXPECT_TRUE(Data().Options[1]);
}

}  // namespace
