// Command-line flags over the build settings.
#include <gtest/gtest.h>

#include "app/common/Settings.h"

using namespace plk;

namespace {

// Feeds argument lists to ParseSettings and checks the parts of its result: the settings, the
// arguments it did not take, and an error text that stays empty on success.
TEST(SettingsTest, FlagsOverrideDefaultsAndTheRestIsHandedBack) {
  ParsedArgs a = ParseSettings({"--debug", "--lang", "fr", "--data-dir=/tmp/x", "--seed", "42", "--size", "9x9",
                                "--video-load=0.5", "--no-videos"});
  EXPECT_TRUE(a.error.empty());
  EXPECT_TRUE(a.settings.DebugMode);
  EXPECT_EQ(a.settings.language, "fr");
  EXPECT_EQ(a.settings.data_dir, "/tmp/x");
  EXPECT_EQ(a.settings.seed, 42u);
  // The unknown flag comes back together with its value, in the order given.
  EXPECT_EQ(a.rest, (std::vector<std::string>{"--size", "9x9"}));
  EXPECT_EQ(a.settings.MalusFalseImage, -1);
  EXPECT_EQ(a.settings.HouseVideoLoadSeconds, 0.5);
  EXPECT_TRUE(a.settings.HouseVideoFails);

  ParsedArgs none = ParseSettings({});
  EXPECT_FALSE(none.settings.DebugMode);
  EXPECT_FALSE(none.settings.seed.has_value());
}

TEST(SettingsTest, MalformedFlagsAreReported) {
  // In turn: a value missing, not a number, negative for the seed, and not a number again.
  for (auto args : {std::vector<std::string>{"--lang"}, {"--seed", "abc"}, {"--seed=-3"}, {"--video-load", "soon"}})
    EXPECT_FALSE(ParseSettings(args).error.empty()) << args[0];
}

}  // namespace
