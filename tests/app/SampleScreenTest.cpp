// The sample screen through the engine's wiring: register, open, tap, read.
#include <gtest/gtest.h>

#include "backends/headless/Headless.h"
#include "support/SampleScreen.h"

using namespace plk;

namespace {

// Registers a template by name, instantiates it and runs one frame before reading texts by node
// path, then taps twice, so that both the singular "1 touch" and the plural "2 touches" are seen.
TEST(SampleScreenTest, TheButtonCountsTaps) {
  headless::Headless host;
  host.GetEngine().GetTemplates().Register("Sample", test::BuildSampleScreen);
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
