// A player's very first run, from start-up through the consent question into the tutorial game.
#include <gtest/gtest.h>

#include "app/common/Game.h"
#include "game/GamePlay.h"
#include "platform/Random.h"
#include "platform/headless/Headless.h"
#include "state/GameData.h"

using namespace plk;

namespace {

TEST(FirstRunTest, ConsentThenTheTutorialGameExplainsAWrongTouchAndGoesOn) {
  headless::Headless host(headless::Options::WithGameAssets());
  Settings settings;
  RegisterTemplates(host.GetEngine().GetTemplates(), settings);
  Random::Seed(1);
  Boot(host.GetEngine(), settings);
  host.Frame();
  ASSERT_TRUE(host.Tap("RGPD/Card/Relevant"));
  host.Frame();
  ASSERT_TRUE(host.IsVisible("GamePlay"));
  GamePlay& game = *host.Get("GamePlay")->GetComponent<GamePlay>();
  GameData& data = *GameData::instance;
  for (int i = 0; i < 600 && !game.PicturesTouchable(); ++i) host.Frame();
  host.Frame();
  EXPECT_FALSE(host.IsVisible("GamePlay/Track/TimeBar")) << "no clock in the tutorial";

  int odd = 0;
  while (!data.Answer[static_cast<size_t>(odd)]) ++odd;
  EXPECT_TRUE(host.IsVisible("GamePlay/FourPics/" + std::to_string(odd) + "/Hand"));
  host.Tap("GamePlay/FourPics/" + std::to_string((odd + 1) % 3));  // wrong
  host.Advance(1.2);
  ASSERT_TRUE(host.IsVisible("TutoSTep/TutoBase"));
  EXPECT_EQ(data.LifeNumber, 2);
  ASSERT_TRUE(host.Tap("TutoSTep/BackBtn"));
  host.Tap("GamePlay/FourPics/" + std::to_string(odd));  // right: goal 1 at level 0, the game is won
  host.Advance(1.2);
  EXPECT_EQ(data.Level[0], 1);
  EXPECT_TRUE(data.WinState);
  host.Advance(4);
  ASSERT_TRUE(host.IsVisible("Retry"));
  host.Tap("Retry/Card/Retry");
  for (int i = 0; i < 600 && !game.PicturesTouchable(); ++i) host.Frame();
  EXPECT_TRUE(game.PicturesTouchable()) << "the next game goes on";
  EXPECT_EQ(game.GoalLevel, 3);
}

}  // namespace
