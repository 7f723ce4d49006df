// Return reminders: six of them when the game goes away, none once it is back.
#include <gtest/gtest.h>

#include "app/common/Game.h"
#include "backends/headless/Headless.h"
#include "state/GameData.h"

using namespace plk;

namespace {

// Pauses and resumes the engine on a headless host and reads the list of scheduled notifications.
// Start runs the game to its first frame, as a test build or a normal one; pausing then fills the
// list and resuming empties it. Delays reduces the list to its times in seconds.
struct ReminderTest : ::testing::Test {
  std::unique_ptr<headless::Headless> host;
  void Start(bool debug) {
    host = std::make_unique<headless::Headless>();
    Settings settings;
    settings.DebugMode = debug;
    RegisterTemplates(host->GetEngine().GetTemplates(), settings);
    PrepareWithoutScreens(host->GetEngine(), settings);
    host->Frame();
  }
  std::vector<double> Delays() const {
    std::vector<double> d;
    for (auto& r : host->notifications.scheduled) d.push_back(r.delay_seconds);
    return d;
  }
};

TEST_F(ReminderTest, LeavingSchedulesSixRemindersWithTheLevelAndTheGoal) {
  Start(false);
  EXPECT_GE(host->notifications.cancel_all_calls, 1) << "the start withdraws what an earlier run left";
  host->GetEngine().SetApplicationPaused(true);
  ASSERT_EQ(host->notifications.scheduled.size(), 6u);
  // Seconds in an hour. The first two reminders come an hour short of one and two days, 23 * 3600
  // = 82800 s for the first; the others fall on full days, from 72 h on.
  const double H = 3600;
  EXPECT_EQ(Delays(), (std::vector<double>{23 * H, 47 * H, 72 * H, 96 * H, 120 * H, 144 * H}));
  for (int id = 0; id < 6; ++id) {
    const auto& r = host->notifications.scheduled[static_cast<size_t>(id)];
    // Ids run from 0 in the order of the delays.
    EXPECT_EQ(r.id, id);
    EXPECT_EQ(r.title, "Plinketo");
    // The 1 is the goal of level 0, as GoalOf gives it.
    EXPECT_EQ(r.message, "You are level: 0\nTo go to the next level you have to succeed 1 levels in a row");
    EXPECT_TRUE(r.sound && r.vibrate);
  }
}

TEST_F(ReminderTest, ComingBackWithdrawsThemAll) {
  Start(false);
  host->GetEngine().SetApplicationPaused(true);
  host->Advance(30);
  host->GetEngine().SetApplicationPaused(false);
  EXPECT_TRUE(host->notifications.scheduled.empty());
}

TEST_F(ReminderTest, TestBuildsRemindWithinSeconds) {
  Start(true);
  host->GetEngine().SetApplicationPaused(true);
  // A test build changes the delays but still schedules six.
  EXPECT_EQ(Delays(), (std::vector<double>{5, 10, 20, 30, 40, 50}));
}

TEST_F(ReminderTest, TextsFollowTheLanguageAtTheMomentOfLeavingAndTheNormalLevel) {
  Start(false);
  // The two levels differ, so the text shows which one it takes: 17, the first.
  GameData::instance->Level = {17, 3};
  // Changed after the start, so a text prepared earlier would still be in English.
  host->device.language = "de";
  host->GetEngine().SetApplicationPaused(true);
  EXPECT_EQ(host->notifications.scheduled[0].message.substr(0, 20), "Du bist Level: 17\nUm");
  EXPECT_NE(host->notifications.scheduled[0].message.find("300"), std::string::npos) << "the goal of level 17";
}

}  // namespace
