// The analytics gates: events leave only from a build that allows them.
#include <gtest/gtest.h>

#include "app/common/Game.h"
#include "backends/headless/Headless.h"
#include "services/AnalyticsEvents.h"
#include "state/GameData.h"

using namespace plk;

namespace {

// Tries the four combinations of the two flags and compares the whole list of recorded events, so
// an extra event fails as surely as a missing one.
TEST(AnalyticsEventsTest, EventsNeedAnalyticsOnAndNoTestBuildTutorialEventsOnlyNoTestBuild) {
  struct Case {
    bool enabled, debug;
    std::vector<std::string> sent;
  } cases[] = {
      {true, false, {"Normal : Classic", "Tuto"}}, {false, false, {"Tuto"}}, {true, true, {}}, {false, true, {}}};
  for (auto& c : cases) {
    // A new host for each case, so its event list starts empty.
    headless::Headless host;
    Settings settings;
    RegisterTemplates(host.GetEngine().GetTemplates(), settings);
    host.GetScene().Instantiate("GameData");
    GameData& data = *GameData::instance;
    // Set on the record after it is created, in place of the values it took from the settings.
    data.EnableAnalytics = c.enabled;
    data.DebugMode = c.debug;
    SendCustomEvent(data, "Normal : Classic");
    SendTutorialEvent(data, "Tuto");
    EXPECT_EQ(host.analytics.events, c.sent) << c.enabled << c.debug;
  }
}

}  // namespace
