// The rating prompt: stars, the warning when none is chosen, the store's page from the fifth star
// on the phones, the rating bonus, and the ways to decline.
#include <gtest/gtest.h>

#include "app/common/Game.h"
#include "backends/headless/Headless.h"
#include "rewards/RateMe.h"
#include "rewards/Retry.h"
#include "state/GameData.h"
#include "texts/Trad.h"

using namespace plk;

namespace {

struct RateMeTest : ::testing::Test {
  headless::Headless host{headless::Options::WithGameAssets()};
  Settings settings;
  GameData* data = nullptr;

  void SetUp() override {
    RegisterTemplates(host.GetEngine().GetTemplates(), settings);
    PrepareWithoutScreens(host.GetEngine(), settings);
    data = GameData::instance;
    data->Tuto = {true, true};
    data->Level[0] = 6;
    host.Frame();
  }
  // After a game at player level 6, the screen offers the rating; its button opens the prompt.
  void OpenFromButton() {
    host.GetScene().Instantiate("Retry");
    host.Frames(2);
    ASSERT_TRUE(host.Tap("Retry/Block/ButtonRate"));
    host.Frames(2);
    ASSERT_TRUE(host.IsVisible("RateMe"));
  }
  void Stars(int n) {
    ASSERT_TRUE(host.Tap("RateMe/Card/Star" + std::to_string(n - 1)));
    host.Frame();
  }
  int Reserves() const { return data->ReserveLife + data->ReserveTime + data->ReservePause + data->ReserveNext; }
};

TEST_F(RateMeTest, RateWithoutAStarBlinksTheWarningOnceAndThenWaitsForAStar) {
  OpenFromButton();
  const std::string warning = Trad::instance->TradRate()[3];
  ASSERT_TRUE(host.Tap("RateMe/Card/RateUs"));
  host.Frame();
  EXPECT_EQ(host.TextOf("RateMe/Card/RateText"), warning);
  int switches = 0;
  bool shown = host.IsVisible("RateMe/Card/RateText");
  for (int i = 0; i < 200; ++i) {
    host.Frame();
    if (host.IsVisible("RateMe/Card/RateText") != shown) {
      shown = !shown;
      ++switches;
    }
    if (i == 60) host.Tap("RateMe/Card/RateUs");  // again: nothing more
  }
  // Five switches 0.5 s apart, the first with the press, then it stays shown.
  EXPECT_EQ(switches, 5);
  EXPECT_TRUE(shown);
  EXPECT_FALSE(data->Rate);
  EXPECT_TRUE(host.IsVisible("RateMe"));

  Stars(2);
  ASSERT_TRUE(host.Tap("RateMe/Card/RateUs"));
  host.Frame();
  EXPECT_TRUE(data->Rate);
  EXPECT_FALSE(host.Get("RateMe"));
}

TEST_F(RateMeTest, StarsLightUpToTheOneTouched) {
  OpenFromButton();
  Stars(4);
  Stars(2);
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(host.SpriteOf("RateMe/Card/Star" + std::to_string(i)), i < 2 ? "ui/star_on" : "ui/star_off") << i;
}

TEST_F(RateMeTest, FourStarsRateWithoutTheStoreAndEarnTheBonus) {
  OpenFromButton();
  Stars(4);
  ASSERT_TRUE(host.Tap("RateMe/Card/RateUs"));
  host.Frames(2);
  EXPECT_TRUE(data->Rate);
  EXPECT_TRUE(host.device.opened_urls.empty());
  EXPECT_EQ(Reserves(), 4 * data->RateBonusAmount);
  EXPECT_EQ(data->ReserveTime, data->RateBonusAmount);
  EXPECT_EQ(host.TextOf("BonusStrip/Card/BonusNumber"), "X3");
  EXPECT_FALSE(host.IsVisible("Retry/Block/ButtonRate"));
  EXPECT_TRUE(host.IsVisible("Retry/Block/ButtonHowTo"));
}

TEST_F(RateMeTest, FiveStarsOpenTheStoreOnlyOnAPhone) {
  struct Case {
    RuntimePlatform platform;
    std::vector<std::string> urls;
  } cases[] = {
      {RuntimePlatform::Android, {settings.AndroidRateURL}},
      {RuntimePlatform::IPhonePlayer, {settings.IOsRateURL}},
      {RuntimePlatform::Desktop, {}},
  };
  for (const Case& c : cases) {
    host.device.platform = c.platform;
    host.device.opened_urls.clear();
    data->Rate = false;
    OpenFromButton();
    Stars(5);
    ASSERT_TRUE(host.Tap("RateMe/Card/RateUs"));
    host.Frames(2);
    EXPECT_EQ(host.device.opened_urls, c.urls);
    EXPECT_TRUE(data->Rate);
    host.GetScene().DestroyScreens();
    host.Frame();
  }
}

TEST_F(RateMeTest, TheAutomaticPromptGivesNoBonusAndDecliningStopsNothing) {
  // A won Classic game above level 10, in the nine draws out of ten that give no booster.
  data->Level[0] = 11;
  data->WinState = true;
  for (int attempt = 0; attempt < 10 && !host.Get("RateMe"); ++attempt) {
    data->AldreaDyLaunchRate = false;
    host.GetScene().DestroyScreens();
    host.Frame();
    host.GetScene().Instantiate("Retry");
    host.Frames(2);
  }
  ASSERT_TRUE(host.IsVisible("RateMe"));
  EXPECT_FALSE(host.Get("RateMe")->GetComponent<RateMe>()->GiveBonus);
  const int before = Reserves();
  Stars(5);
  ASSERT_TRUE(host.Tap("RateMe/Card/RateUs"));
  host.Frames(2);
  EXPECT_TRUE(data->Rate);
  EXPECT_EQ(Reserves(), before);
  EXPECT_FALSE(host.Get("BonusStrip"));

  // "No thanks" and "Later" store nothing: a later run asks again.
  data->WinState = false;
  for (const char* decline : {"NoThanks", "Later"}) {
    data->Rate = false;
    host.GetScene().DestroyScreens();
    host.Frame();
    OpenFromButton();
    ASSERT_TRUE(host.Tap(std::string("RateMe/Card/") + decline));
    host.Frame();
    EXPECT_FALSE(host.Get("RateMe")) << decline;
    EXPECT_FALSE(data->Rate) << decline;
    data->AldreaDyLaunchRate = false;  // a new start of the application
    Retry& next = *host.GetScene().Instantiate("Retry")->GetComponent<Retry>();
    host.Frame();
    for (int i = 0; i < 30 && next.GiveRateBonus; ++i) next.GiveBonus();
    EXPECT_FALSE(next.GiveRateBonus) << decline << ": the automatic prompt comes again";
    host.GetScene().DestroyScreens();
    host.Frame();
  }
}

}  // namespace
