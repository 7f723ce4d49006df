// Continuing a lost Classic game after a watched video: from the offer and from the end-of-level
// screen, the lives it goes on with, its analytics, and the ways out when no video is ready.
#include <gtest/gtest.h>

#include "app/common/Game.h"
#include "backends/headless/Headless.h"
#include "engine/Random.h"
#include "game/GamePlay.h"
#include "rewards/Retry.h"
#include "services/AnalyticsEvents.h"
#include "state/GameData.h"

using namespace plk;

namespace {

struct ContinueTest : ::testing::Test {
  headless::Headless host{headless::Options::WithGameAssets()};
  Settings settings;
  GameData* data = nullptr;
  GamePlay* game = nullptr;

  void SetUp() override {
    RegisterTemplates(host.GetEngine().GetTemplates(), settings);
    PrepareWithoutScreens(host.GetEngine(), settings);
    data = GameData::instance;
    data->Tuto = {true, true};
    data->GameMode = GameData::NORMAL;
    data->SubMode = GameData::CLASSIC;
    data->Level[0] = 5;  // a goal of 12: one level won does not end the game
    Random::Seed(3);
    host.video.loaded = true;
    game = host.GetScene().Instantiate("GamePlay")->GetComponent<GamePlay>();
    host.Frame();
  }
  void WaitForLevel() {
    for (int i = 0; i < 600 && !game->PicturesTouchable(); ++i) host.Frame();
    host.Frame();
  }
  int Place(bool odd) const {
    for (int i = 0; i < 3; ++i)
      if (data->Answer[static_cast<size_t>(i)] == odd) return i;
    return -1;
  }
  // Plays `won` levels, then loses every life.
  void Lose(int won) {
    for (int i = 0; i < won; ++i) {
      WaitForLevel();
      host.Tap("GamePlay/FourPics/" + std::to_string(Place(true)));
      host.Advance(1.2);
    }
    while (!game->Loosed) {
      WaitForLevel();
      host.Tap("GamePlay/FourPics/" + std::to_string(Place(false)));
      host.Advance(1.2);
    }
    host.Advance(5);
  }
  void Watch() {
    ASSERT_EQ(host.video.shows, 1);
    host.video.FinishWatching(true);
    host.Frames(2);
  }
};

TEST_F(ContinueTest, FromTheEndOfLevelScreenWithTwoLivesLoaded) {
  data->ReserveLife = 2;
  Lose(0);  // nothing won: no offer, the end-of-level screen with its continue
  ASSERT_FALSE(host.Get("ContinuewVids"));
  ASSERT_TRUE(host.IsVisible("Retry/Block/Card/ButtonContinue"));
  host.Tap("Retry/Block/Card/Line0/RowLife/Life");
  host.Tap("Retry/Block/Card/Line0/RowLife/Life");
  ASSERT_TRUE(host.Tap("Retry/Block/Card/ButtonContinue"));
  Watch();
  EXPECT_FALSE(host.Get("Retry"));
  EXPECT_EQ(data->LifeNumber, data->BeginLifeNumber + 2);
  WaitForLevel();
  EXPECT_TRUE(game->PicturesTouchable()) << "the game goes on";
}

TEST_F(ContinueTest, FromTheOfferTheGameGoesOnWithTheBaseLivesAndItsScore) {
  Lose(1);
  ASSERT_TRUE(host.IsVisible("ContinuewVids"));
  EXPECT_FALSE(host.Get("Retry"));
  EXPECT_EQ(host.TextOf("ContinuewVids/Card/Quit/Text"), "Quit");
  ASSERT_TRUE(host.Tap("ContinuewVids/Card/Continue"));
  host.Frame();
  EXPECT_TRUE(host.Get("ContinuewVids")) << "the offer waits while the video shows";
  Watch();
  EXPECT_FALSE(host.Get("ContinuewVids"));
  EXPECT_EQ(data->LifeNumber, data->BeginLifeNumber);
  EXPECT_EQ(game->LevelDoneInaRow, 1) << "the score goes on";
}

TEST_F(ContinueTest, AVideoClosedEarlyLeavesTheOfferAsItWas) {
  Lose(1);
  ASSERT_TRUE(host.Tap("ContinuewVids/Card/Continue"));
  host.video.FinishWatching(false);
  host.Frames(2);
  EXPECT_TRUE(host.IsVisible("ContinuewVids"));
  EXPECT_EQ(data->UseContinueNumber, 0);
}

TEST_F(ContinueTest, QuitLeadsToTheEndOfLevelScreenWhichStillOffersTheContinue) {
  Lose(1);
  ASSERT_TRUE(host.Tap("ContinuewVids/Card/Quit"));
  host.Frames(2);
  EXPECT_FALSE(host.Get("ContinuewVids"));
  ASSERT_TRUE(host.IsVisible("Retry"));
  EXPECT_EQ(host.TextOf("Retry/Block/Card/Loose"), "Try Again ?");
  ASSERT_TRUE(host.IsVisible("Retry/Block/Card/ButtonContinue"));
  ASSERT_TRUE(host.Tap("Retry/Block/Card/ButtonContinue"));
  Watch();
  EXPECT_FALSE(host.Get("Retry"));
  EXPECT_EQ(data->LifeNumber, data->BeginLifeNumber);
}

TEST_F(ContinueTest, WhileItsVideoIsComingTheScreenTakesNoOtherChoice) {
  // A provider shows its video a moment after it is asked for. A second tap in that moment left
  // the screen, or asked again, found no video and left it: the continue the video then earned
  // had no screen to go to, and the player had watched it for nothing.
  struct Case {
    int won;  // one level won: the offer; none: the end-of-level screen
    const char* first;
    const char* second;
  } cases[] = {{1, "ContinuewVids/Card/Continue", "ContinuewVids/Card/Quit"},
               {1, "ContinuewVids/Card/Continue", "ContinuewVids/Card/Continue"},
               {0, "Retry/Block/Card/ButtonContinue", "Retry/Block/Card/Back"},
               {0, "Retry/Block/Card/ButtonContinue", "Retry/Block/Card/ButtonRetry"},
               {0, "Retry/Block/Card/ButtonContinue", "Retry/Block/Card/ButtonContinue"}};
  for (const Case& c : cases) {
    host.GetScene().DestroyScreens();
    host.Frame();
    host.video.loaded = true;
    host.video.shows = 0;
    game = host.GetScene().Instantiate("GamePlay")->GetComponent<GamePlay>();
    host.Frame();
    Lose(c.won);
    ASSERT_TRUE(host.Tap(c.first)) << c.first;
    host.Tap(c.second);
    Watch();
    EXPECT_FALSE(host.Get("ContinuewVids")) << c.second;
    EXPECT_FALSE(host.Get("Retry")) << c.second;
    EXPECT_FALSE(host.Get("MainMenu")) << c.second;
    ASSERT_EQ(host.GetScene().FindWithTag("GamePlay"), &game->GetNode()) << c.second;
    EXPECT_EQ(game->LevelDoneInaRow, c.won) << c.second << ": the lost game goes on";
    WaitForLevel();
    EXPECT_TRUE(game->PicturesTouchable()) << c.second;
  }

  // A video closed early leaves the choices as they were.
  host.GetScene().DestroyScreens();
  host.Frame();
  host.video.loaded = true;
  game = host.GetScene().Instantiate("GamePlay")->GetComponent<GamePlay>();
  host.Frame();
  Lose(1);
  ASSERT_TRUE(host.Tap("ContinuewVids/Card/Continue"));
  host.video.FinishWatching(false);
  host.Frames(2);
  ASSERT_TRUE(host.Tap("ContinuewVids/Card/Quit"));
  host.Frame();
  EXPECT_TRUE(host.IsVisible("Retry"));
}

TEST_F(ContinueTest, WithoutAVideoTheNoticeShowsAndLeadsOn) {
  // The offer: it closes, and closing the notice opens the end-of-level screen.
  Lose(1);
  host.video.loaded = false;
  ASSERT_TRUE(host.Tap("ContinuewVids/Card/Continue"));
  host.Frame();
  EXPECT_FALSE(host.Get("ContinuewVids"));
  ASSERT_TRUE(host.IsVisible("Info"));
  ASSERT_TRUE(host.Tap("Info/Card/Quit"));
  host.Frame();
  EXPECT_TRUE(host.IsVisible("Retry"));

  // The end-of-level screen stays as it is beneath its notice.
  host.Frames(2);
  ASSERT_TRUE(host.IsVisible("Retry/Block/Card/ButtonRetry"));
  host.GetScene().Find("Retry")->GetComponent<Retry>()->BtnContinue();
  host.Frame();
  ASSERT_TRUE(host.IsVisible("Info"));
  ASSERT_TRUE(host.Tap("Info/Card/Quit"));
  host.Frame();
  EXPECT_TRUE(host.IsVisible("Retry"));
  EXPECT_EQ(host.video.shows, 0);
}

TEST_F(ContinueTest, ContinuesAreCountedAndReportedAtTheirMilestones) {
  data->EnableAnalytics = true;
  std::vector<std::string> expected;
  for (int n = 1; n <= 25; ++n) {
    SendContinueAnalytics(*data);
    if (n == 1) expected.push_back("First Continue");
    if (n == 5) expected.push_back("Continue : 5");
    if (n == 25) expected.push_back("Continue : 25");
  }
  EXPECT_EQ(host.analytics.events, expected);
  EXPECT_EQ(data->UseContinueNumber, 25);

  data->EnableAnalytics = false;
  SendContinueAnalytics(*data);
  EXPECT_EQ(data->UseContinueNumber, 25) << "not counted while analytics are off";

  // Through the screen, the same count moves.
  data->EnableAnalytics = true;
  Lose(1);
  ASSERT_TRUE(host.Tap("ContinuewVids/Card/Continue"));
  Watch();
  EXPECT_EQ(data->UseContinueNumber, 26);
}

}  // namespace
