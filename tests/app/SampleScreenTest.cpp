// The sample screen through the game's own wiring: boot, tap, read.
#include <gtest/gtest.h>

#include "app/common/Game.h"
#include "backends/headless/Headless.h"
#include "state/GameData.h"

using namespace plk;

namespace {

TEST(SampleScreenTest, TheButtonCountsTaps) {
  headless::Headless host;
  Settings settings;
  RegisterTemplates(host.GetEngine().GetTemplates(), settings);
  host.GetScene().Instantiate("Sample");
  host.Frame();
  EXPECT_EQ(host.TextOf("Sample/Card/Counter"), "Touch the button");
  EXPECT_TRUE(host.Tap("Sample/Touch"));
  EXPECT_EQ(host.TextOf("Sample/Card/Counter"), "1 touch");
  host.Tap("Sample/Touch");
  EXPECT_EQ(host.TextOf("Sample/Card/Counter"), "2 touches");
  EXPECT_TRUE(host.OverflowingTexts().empty());
}

}  // namespace
