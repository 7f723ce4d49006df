// The house provider of rewarded videos: load time, the sponsor card, reward only to the end.
#include <gtest/gtest.h>

#include "backends/headless/Headless.h"
#include "backends/shared/HouseRewardedVideo.h"
#include "engine/Log.h"
#include "services/HouseVideoCard.h"
#include "support/ExpectLog.h"
#include "ui/Names.h"

using namespace plk;

namespace {

// The tests drive the provider through load, show and close on a headless host whose clock they
// advance by hand. Make builds the scene and the provider, and the listener's callbacks append to
// one list, so a test checks both which events came and in what order. A button filling the screen
// beneath the card counts the taps that get through. The fixture keeps its host, list and count
// across repeated calls to Make, so tests that loop clear them between passes.
struct HouseRewardedVideoTest : ::testing::Test {
  headless::Headless host{headless::Options::WithGameAssets()};  // the card's pictures
  // Declared after host, so it is destroyed first, while the engine it is attached to still
  // exists.
  std::unique_ptr<HouseRewardedVideo> video;
  std::vector<std::string> heard;
  int game_taps = 0;

  // The card's template is registered and the listener set before Initialize, so no event can be
  // missed. A second call replaces the provider but adds another "Game" root, so the caller
  // destroys the old screens first.
  void Make(HouseRewardedVideo::Options o = {}) {
    host.GetEngine().GetTemplates().Register(tmpl::SPONSOR_VIDEO, BuildHouseVideoCard);  // the game's card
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
  // 1.5 is the load time in seconds and 5 the length of the video. The flag makes loads fail, and
  // the last value names the card's template.
  Make({1.5, 5, false, tmpl::SPONSOR_VIDEO});
  std::vector<std::string> lines;
  auto previous = log::SetSink([&](log::Level, std::string_view l) { lines.emplace_back(l); });
  video->Load({{{"npa", "1"}}}, "unit-x");
  // The sink holds a reference to the local lines, so it must not outlive this test.
  log::SetSink(previous);
  EXPECT_NE(lines.at(0).find("npa=1"), std::string::npos);
  EXPECT_NE(lines.at(0).find("unit-x"), std::string::npos);
  host.Advance(1.0);
  EXPECT_FALSE(video->IsLoaded());
  // 1.6 seconds in all, just past the load time of 1.5.
  host.Advance(0.6);
  EXPECT_TRUE(video->IsLoaded());
}

TEST_F(HouseRewardedVideoTest, WatchingToTheEndEarnsTheRewardClosingEarlyDoesNot) {
  for (bool to_the_end : {true, false}) {
    heard.clear();
    Make({0.1, 5, false, tmpl::SPONSOR_VIDEO});
    video->Load({}, "u");
    host.Advance(0.2);
    video->Show();
    host.Frame();
    EXPECT_TRUE(host.IsVisible("SponsorVideo"));
    EXPECT_FALSE(video->IsLoaded()) << "a shown video is used up";
    EXPECT_EQ(host.TextOf("SponsorVideo/Panel/Ring/Countdown"), "5");
    host.GetClock().SetTimeScale(0);  // a paused game does not stop the card
    // 5.1 seconds outlast the 5 of the video and 2.0 do not. With the time scale at 0, the
    // countdown can only finish on unscaled time.
    host.Advance(to_the_end ? 5.1 : 2.0);
    host.Tap("Game");
    EXPECT_EQ(game_taps, 0) << "the card covers the game";
    ASSERT_TRUE(host.Tap("SponsorVideo/Close"));
    EXPECT_FALSE(host.IsVisible("SponsorVideo"));
    EXPECT_EQ(heard,
              to_the_end ? (std::vector<std::string>{"rewarded", "closed"}) : std::vector<std::string>{"closed"});
    // Both passes share the host, so the clock must run again before the next load.
    host.GetClock().SetTimeScale(1);
    host.GetScene().DestroyScreens();
    host.Frame();
  }
}

// Nobody taps Close here: the provider has to notice that its card is gone. Only a moment of the 5
// seconds has passed, so no reward is due.
TEST_F(HouseRewardedVideoTest, ACardRemovedWithTheScreensStillEndsTheVideo) {
  Make({0.1, 5, false, tmpl::SPONSOR_VIDEO});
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
  Make({0.1, 5, true, tmpl::SPONSOR_VIDEO});
  video->Load({}, "u");
  // Ten times the load time, so the video is missing because the load failed, not because it is
  // late.
  host.Advance(1);
  EXPECT_FALSE(video->IsLoaded());
  test::ExpectLog nothing(log::Level::Warning, "no rewarded video to show");
  video->Show();  // nothing to show: logged, nothing happens
  host.Frame();
  EXPECT_FALSE(host.IsVisible("SponsorVideo"));
  EXPECT_TRUE(heard.empty());
}

// The card is the game's template: a name nobody registered, or a card without the parts the
// provider counts down in and closes with, ends the video at once so the game never waits for it.
TEST_F(HouseRewardedVideoTest, ACardThatCannotShowEndsTheVideoAtOnceEarningNothing) {
  struct Case {
    const char* card_template;
    const char* logged;
  };
  host.GetEngine().GetTemplates().Register("PlainCard", [](Node& root) {
    root.rect.Stretch();
    root.AddChild("Close").AddButton();  // a close button but no countdown
  });
  for (const Case& c : {Case{"NoSuchCard", "no screen template named \"NoSuchCard\""},
                        Case{"PlainCard", "has no countdown text or close button"}}) {
    SCOPED_TRACE(c.card_template);
    heard.clear();
    HouseRewardedVideo::Options options{0.1, 5, false, c.card_template};
    // Make still registers the game's own card, but the provider looks up the name given in its
    // options.
    Make(options);
    video->Load({}, "u");
    host.Advance(0.2);
    {
      test::ExpectLog error(log::Level::Error, c.logged);
      // The error must be logged during this call, as the expectation ends before the next frame.
      video->Show();
    }
    host.Frame();
    EXPECT_EQ(heard, std::vector<std::string>{"closed"});
    EXPECT_FALSE(video->Showing());
    EXPECT_FALSE(video->IsLoaded()) << "the video is used up";
    EXPECT_FALSE(host.IsVisible(c.card_template));
    host.Tap("Game");
    EXPECT_EQ(game_taps, 1) << "nothing is left over the game";
    // Make does not reset the count, and the next row expects exactly 1 again.
    game_taps = 0;
    host.GetScene().DestroyScreens();
    host.Frame();
  }
}

}  // namespace
