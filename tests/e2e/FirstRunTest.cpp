// A player's very first run: consent, the tutorial game with a wrong touch explained, its end with the
// tutorial's reward and the life hint, the next game lost, and the main menu.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/common/Game.h"
#include "backends/headless/Headless.h"
#include "engine/Random.h"
#include "game/GamePlay.h"
#include "state/GameData.h"

using namespace plk;

namespace {

constexpr const char* LIFE = "Retry/Block/Card/Line0/RowLife/Life";

struct FirstRunTest : ::testing::Test {
  headless::Headless host{headless::Options::WithGameAssets()};
  Settings settings;
  GamePlay* game = nullptr;

  GameData& Data() { return *GameData::instance; }
  int OddPlace() {
    int odd = 0;
    while (!Data().Answer[static_cast<size_t>(odd)]) ++odd;
    return odd;
  }
  void WaitForPictures() {
    for (int i = 0; i < 600 && !game->PicturesTouchable(); ++i) host.Frame();
    host.Frame();
    ASSERT_TRUE(game->PicturesTouchable());
  }
  void Touch(int place) {
    ASSERT_TRUE(host.Tap("GamePlay/FourPics/" + std::to_string(place)));
    host.Advance(1.2);
  }
};

TEST_F(FirstRunTest, FromConsentThroughTheTutorialAndItsRewardToTheMainMenu) {
  RegisterTemplates(host.GetEngine().GetTemplates(), settings);
  Random::Seed(1);
  Boot(host.GetEngine(), settings);
  host.Frame();
  ASSERT_TRUE(host.Tap("RGPD/Card/Relevant"));
  host.Frame();
  ASSERT_TRUE(host.IsVisible("GamePlay"));
  game = host.Get("GamePlay")->GetComponent<GamePlay>();
  WaitForPictures();
  EXPECT_FALSE(host.IsVisible("GamePlay/Track/TimeBar")) << "no clock in the tutorial";

  // A wrong touch is explained and costs nothing.
  const int odd = OddPlace();
  EXPECT_TRUE(host.IsVisible("GamePlay/FourPics/" + std::to_string(odd) + "/Hand"));
  Touch((odd + 1) % 3);
  ASSERT_TRUE(host.IsVisible("TutoSTep/TutoBase"));
  EXPECT_EQ(Data().LifeNumber, 2);
  ASSERT_TRUE(host.Tap("TutoSTep/BackBtn"));

  // The right one wins the tutorial game (goal 1 at level 0).
  Touch(odd);
  EXPECT_EQ(Data().Level[0], 1);
  EXPECT_TRUE(Data().WinState);
  host.Advance(4);
  ASSERT_TRUE(host.IsVisible("Retry"));
  EXPECT_EQ(host.TextOf("Retry/Block/Card/Loose"), "Congratulation");
  EXPECT_TRUE(Data().Tuto[0]);
  EXPECT_EQ(Data().ReserveLife, 1) << "the tutorial's reward";
  EXPECT_EQ(host.TextOf("BonusStrip/Card/BonusNumber"), "X1");
  EXPECT_NE(std::find(host.analytics.events.begin(), host.analytics.events.end(), "End Of Tuto Normal"),
            host.analytics.events.end());

  // Closing the strip points a blinking hand at the life booster, the only button left usable.
  ASSERT_TRUE(host.Tap("BonusStrip/Card/Thx"));
  host.Frames(3);
  ASSERT_TRUE(host.IsVisible("TutoSTep/TutoClick"));
  EXPECT_TRUE(host.IsVisible("Retry/Block/Card/Line0/RowLife/Hand"));
  EXPECT_TRUE(host.IsInteractable(LIFE));
  for (const char* other : {"Retry/Block/Card/ButtonRetry", "Retry/Block/Card/Back", "Retry/Block/Shop"})
    EXPECT_FALSE(host.IsInteractable(other)) << other;
  ASSERT_TRUE(host.Tap(LIFE));
  host.Frames(2);
  EXPECT_FALSE(host.Get("TutoSTep")) << "the hint ends with the first booster pressed";
  EXPECT_FALSE(host.IsVisible("Retry/Block/Card/Line0/RowLife/Hand"));
  EXPECT_EQ(host.TextOf("Retry/Block/Card/Line0/RowLife/Loaded"), "+1");
  EXPECT_EQ(Data().ReserveLife, 0);
  EXPECT_FALSE(host.IsInteractable(LIFE)) << "boosters are locked: the next game comes";
  host.Advance(2.5);
  EXPECT_FALSE(host.IsVisible("Retry/Block/Card/HandNext")) << "the life's picture blinks first";
  host.Advance(1);
  ASSERT_TRUE(host.IsVisible("Retry/Block/Card/HandNext"));
  EXPECT_EQ(host.TextOf("Retry/Block/Card/HandNext/Hint/NextText"), "To launch the next game click on play");

  // "Play": the next game has the loaded life; losing it leads back through the end-of-level screen.
  ASSERT_TRUE(host.Tap("Retry/Block/Card/ButtonRetry"));
  host.Frame();
  EXPECT_EQ(Data().LifeNumber, Data().BeginLifeNumber + 1);
  WaitForPictures();
  for (int lives = Data().LifeNumber; lives > 0; --lives) {
    Touch((OddPlace() + 1) % 3);
    if (lives > 1) {
      WaitForPictures();
    }
  }
  host.Advance(5);
  ASSERT_TRUE(host.IsVisible("Retry")) << "no video is loaded: no continue offer";
  EXPECT_EQ(host.TextOf("Retry/Block/Card/Loose"), "Try Again ?");
  EXPECT_FALSE(host.IsVisible("Retry/Block/Card/ButtonContinue"));
  ASSERT_TRUE(host.Tap("Retry/Block/Card/Back"));
  host.Frame();
  EXPECT_TRUE(host.IsVisible("MainMenu"));
  EXPECT_FALSE(host.Get("GamePlay"));
  EXPECT_FALSE(host.Get("Retry"));
}

}  // namespace
