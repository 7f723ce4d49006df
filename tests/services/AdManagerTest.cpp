// Rewarded videos: requests by consent and platform, boosters and continues, the frame thread.
#include <gtest/gtest.h>

#include <thread>

#include "app/common/Game.h"
#include "backends/headless/Headless.h"
#include "services/AdManager.h"
#include "services/ContinuesAfterVideo.h"
#include "state/GameData.h"

using namespace plk;

namespace {

// Stands for the end-of-level screen and the continue offer: counts the continues it receives.
struct ContinueScreen : Behaviour, ContinuesAfterVideo {
  // A count rather than a flag, so a second continue for the same video would show.
  int continues = 0;
  void ContinuePlay() override { ++continues; }
};

// The host is built by Start and not by SetUp, because the platform and the test-build flag differ
// between tests and must be known before the game starts. data and ads belong to the current host
// and are read again at each Start.
struct AdManagerTest : ::testing::Test {
  std::unique_ptr<headless::Headless> host;
  Settings settings;
  GameData* data = nullptr;
  AdManager* ads = nullptr;

  void Start(bool debug = false, RuntimePlatform platform = RuntimePlatform::Desktop) {
    // On a second Start the old host is destroyed by this assignment, before the new game is
    // prepared, so the instances read below are those of the new run.
    host = std::make_unique<headless::Headless>(headless::Options::WithGameAssets());
    host->device.platform = platform;
    settings.DebugMode = debug;
    RegisterTemplates(host->GetEngine().GetTemplates(), settings);
    // Registered after the game's own templates and before the game is prepared, so that Open gets
    // a ContinueScreen under these two names. The lambda copies the pointer to a string literal,
    // which outlives the loop.
    for (const char* tag : {"Retry", "ContinuewVids"})
      host->GetEngine().GetTemplates().Register(tag, [tag](Node& root) {
        root.tag = tag;
        root.AddComponent<ContinueScreen>();
      });
    PrepareWithoutScreens(host->GetEngine(), settings);
    host->Frame();
    data = GameData::instance;
    ads = AdManager::Instance;
  }
  // The provider's two notifications, as a watched (or abandoned) video sends them.
  void Watch(bool to_the_end) {
    // Needed before IsAvailable, which answers no while nothing is loaded.
    host->video.loaded = true;
    ASSERT_TRUE(ads->IsAvailable());
    ads->PlayVideoReward();
    host->video.FinishWatching(to_the_end);
    // The notifications take effect in a frame, not in FinishWatching, so without this a caller
    // would read the state from before the video.
    host->Frame();
  }
  ContinueScreen* Open(const char* name) { return host->GetScene().Instantiate(name)->GetComponent<ContinueScreen>(); }
};

TEST_F(AdManagerTest, RequestsAreNonPersonalisedUntilConsentIsGiven) {
  Start();
  ASSERT_EQ(host->video.loads.size(), 1u) << "the first video is asked for at once";
  // Each entry of loads pairs a request with its ad unit. The npa extra set to 1 is how the
  // request asks for non-personalised ads.
  EXPECT_EQ(host->video.loads[0].first.extras, (std::vector<std::pair<std::string, std::string>>{{"npa", "1"}}));
  // Consent comes after the first request has left, so the change can be seen only in the next
  // one, which IsAvailable itself sends.
  data->RGPD = true;
  EXPECT_FALSE(ads->IsAvailable()) << "none loaded yet: it asks and says no";
  ASSERT_EQ(host->video.loads.size(), 2u);
  EXPECT_TRUE(host->video.loads[1].first.extras.empty());
  EXPECT_EQ(host->video.application_id, settings.AdApplicationId);
}

TEST_F(AdManagerTest, TheUnitFollowsThePlatformAndTestBuildsUseTheTestUnit) {
  struct Case {
    bool debug;
    RuntimePlatform platform;
    std::string unit;
  } cases[] = {{false, RuntimePlatform::Android, settings.AdUnitAndroid},
               {false, RuntimePlatform::IPhonePlayer, settings.AdUnitIOS},
               {false, RuntimePlatform::Desktop, settings.AdUnitTest},
               {true, RuntimePlatform::Android, settings.AdUnitTest},
               {true, RuntimePlatform::IPhonePlayer, settings.AdUnitTest}};
  // The unit is chosen while the game starts, so each case needs a whole new start. A test build
  // wins over the platform: Android with debug on gets AdUnitTest, and so does Desktop without it.
  for (auto& c : cases) {
    Start(c.debug, c.platform);
    EXPECT_EQ(host->video.loads.back().second, c.unit);
  }
}

TEST_F(AdManagerTest, ABoosterVideoAddsToItsReserveAndShowsTheStrip) {
  Start();
  struct Case {
    int kind;
    int GameData::*reserve;
  } cases[] = {{0, &GameData::ReserveLife},
               {1, &GameData::ReserveTime},
               {2, &GameData::ReservePause},
               {3, &GameData::ReserveNext}};
  for (auto c : cases) {
    data->RewardedItemToGive = c.kind;
    const int before = data->*c.reserve;
    Watch(true);
    // The reward amounts are left at their defaults, which give 1 for each of the four kinds.
    EXPECT_EQ(data->*c.reserve, before + 1) << c.kind;
    EXPECT_EQ(data->BonusToGive, 1);
    ASSERT_TRUE(host->IsVisible("BonusStrip"));
    // After a video the picture is the same for the four kinds; only the reserve that grows
    // depends on RewardedItemToGive.
    EXPECT_EQ(host->SpriteOf("BonusStrip/Card/BonusImg"), "ui/booster_video");
    EXPECT_EQ(host->TextOf("BonusStrip/Card/BonusNumber"), "X1");
    host->Tap("BonusStrip/Card/Thx");
    // No frame is run between the tap and this check: the strip closes within the tap.
    EXPECT_FALSE(host->IsVisible("BonusStrip"));
  }
}

TEST_F(AdManagerTest, AVideoClosedEarlyGivesNothing) {
  Start();
  data->RewardedItemToGive = 0;
  Watch(false);
  EXPECT_EQ(data->ReserveLife, 0);
  EXPECT_FALSE(host->IsVisible("BonusStrip"));
  EXPECT_FALSE(ads->Rewarded);
}

TEST_F(AdManagerTest, ContinuesReachTheScreenThatAskedAndThePurposeLastsOneVideo) {
  Start();
  ContinueScreen* retry = Open("Retry");
  ContinueScreen* offer = Open("ContinuewVids");
  // Both flags together send the continue to Retry; ContinuePlay alone, as below, sends it to
  // ContinuewVids.
  ads->ContinuePlay = ads->FromRetry = true;  // the end-of-level screen asks
  Watch(true);
  EXPECT_EQ(retry->continues, 1);
  // The flags must be down again, or the next video would still serve this purpose.
  EXPECT_FALSE(ads->ContinuePlay || ads->FromRetry);

  ads->ContinuePlay = true;  // then the continue offer
  Watch(true);
  EXPECT_EQ(offer->continues, 1);
  EXPECT_EQ(retry->continues, 1);

  ads->ContinuePlay = true;  // a continue video closed early, then a booster video
  Watch(false);
  data->RewardedItemToGive = 3;
  Watch(true);
  // If the abandoned video had left ContinuePlay set, the booster video would have counted here as
  // a second continue.
  EXPECT_EQ(offer->continues, 1);
  EXPECT_EQ(data->ReserveNext, 1);
}

TEST_F(AdManagerTest, NotificationsFromAnotherThreadReachTheHandlersOnTheFrameThread) {
  Start();
  data->RewardedItemToGive = 1;
  host->video.loaded = true;
  ads->PlayVideoReward();
  // Joined at once, so the thread has certainly finished when the reserve is read: the 0 below
  // means the notification is waiting for a frame, not that it has yet to be sent.
  std::thread([&] { host->video.FinishWatching(true); }).join();
  EXPECT_EQ(data->ReserveTime, 0) << "nothing happens off the frame thread";
  host->Frame();
  EXPECT_EQ(data->ReserveTime, 1);
}

}  // namespace
