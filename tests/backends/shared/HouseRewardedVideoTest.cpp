// The house provider of rewarded videos: load time, the sponsor card, reward only to the end.
#include <gtest/gtest.h>

#include "backends/shared/HouseRewardedVideo.h"
#include "engine/Log.h"
#include "backends/headless/Headless.h"
#include "support/ExpectLog.h"

using namespace plk;

namespace {

struct HouseRewardedVideoTest : ::testing::Test {
  headless::Headless host{headless::Options::WithGameAssets()};  // the card's pictures
  std::unique_ptr<HouseRewardedVideo> video;
  std::vector<std::string> heard;
  int game_taps = 0;

  void Make(HouseRewardedVideo::Options o = {}) {
    Node& game = host.GetScene().CreateRoot("Game");
    game.rect.Stretch();
    game.AddButton().on_click = [this] { ++game_taps; };
    video = std::make_unique<HouseRewardedVideo>(o);
    video->Attach(host.GetEngine());
    video->SetListener({[this] { heard.push_back("rewarded"); }, [this] { heard.push_back("closed"); }});
    video->Initialize("app");
  }
};

TEST_F(HouseRewardedVideoTest, ARequestIsAnsweredAfterTheLoadTimeAndItsExtrasAreLogged) {
  Make({1.5, 5, false});
  std::vector<std::string> lines;
  auto previous = log::SetSink([&](log::Level, std::string_view l) { lines.emplace_back(l); });
  video->Load({{{"npa", "1"}}}, "unit-x");
  log::SetSink(previous);
  EXPECT_NE(lines.at(0).find("npa=1"), std::string::npos);
  EXPECT_NE(lines.at(0).find("unit-x"), std::string::npos);
  host.Advance(1.0);
  EXPECT_FALSE(video->IsLoaded());
  host.Advance(0.6);
  EXPECT_TRUE(video->IsLoaded());
}

TEST_F(HouseRewardedVideoTest, WatchingToTheEndEarnsTheRewardClosingEarlyDoesNot) {
  for (bool to_the_end : {true, false}) {
    heard.clear();
    Make({0.1, 5, false});
    video->Load({}, "u");
    host.Advance(0.2);
    video->Show();
    host.Frame();
    EXPECT_TRUE(host.IsVisible("SponsorVideo"));
    EXPECT_FALSE(video->IsLoaded()) << "a shown video is used up";
    EXPECT_EQ(host.TextOf("SponsorVideo/Panel/Ring/Countdown"), "5");
    host.GetClock().SetTimeScale(0);  // a paused game does not stop the card
    host.Advance(to_the_end ? 5.1 : 2.0);
    host.Tap("Game");
    EXPECT_EQ(game_taps, 0) << "the card covers the game";
    ASSERT_TRUE(host.Tap("SponsorVideo/Close"));
    EXPECT_FALSE(host.IsVisible("SponsorVideo"));
    EXPECT_EQ(heard, to_the_end ? (std::vector<std::string>{"rewarded", "closed"}) : std::vector<std::string>{"closed"});
    host.GetClock().SetTimeScale(1);
    host.GetScene().DestroyScreens();
    host.Frame();
  }
}

TEST_F(HouseRewardedVideoTest, ACardRemovedWithTheScreensStillEndsTheVideo) {
  Make({0.1, 5, false});
  video->Load({}, "u");
  host.Advance(0.2);
  video->Show();
  host.Frame();
  host.GetScene().DestroyScreens();
  host.Frame();
  EXPECT_EQ(heard, std::vector<std::string>{"closed"});
  EXPECT_FALSE(video->Showing());
  video->Load({}, "u");
  host.Advance(0.2);
  video->Show();
  host.Frame();
  EXPECT_TRUE(host.IsVisible("SponsorVideo")) << "the next video shows";
}

TEST_F(HouseRewardedVideoTest, ATestBuildCanMakeEveryLoadFail) {
  Make({0.1, 5, true});
  video->Load({}, "u");
  host.Advance(1);
  EXPECT_FALSE(video->IsLoaded());
  test::ExpectLog nothing(log::Level::Warning, "no rewarded video to show");
  video->Show();  // nothing to show: logged, nothing happens
  host.Frame();
  EXPECT_FALSE(host.IsVisible("SponsorVideo"));
  EXPECT_TRUE(heard.empty());
}

}  // namespace
