// The desktop's per-user folder and its language, from the environment SDL reads.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "SdlTestSupport.h"
#include "backends/sdl/DesktopDevice.h"
#include "backends/sdl/PrefPath.h"
#include "support/ExpectLog.h"

using namespace plk;
using namespace plk::sdl::testing;

namespace {

// Checks what the data folder and the language become for given environment variables. Each case
// sets its variables through ScopedEnv before it asks, and the answers are compared with fixed
// expectations, with the disk and with the environment afterwards. The home folders are scratch
// folders, so nothing is made in the real one.
TEST(PrefPathTest, TheFolderIsUnderHomeOrXdgDataHomeAndAnEmptyXdgDataHomeCountsAsUnset) {
  ScratchDir home, xdg;
  ScopedEnv home_env("HOME", home.Path());
  struct Case {
    const char* name;
    std::optional<std::string> xdg_data_home;
    std::string expected;
  };
  // HOME is set in all three rows, so the last one also shows that XDG_DATA_HOME wins over it.
  const Case cases[] = {
      {"unset", std::nullopt, home.Path() + "/.local/share/Vornholt/Plinketo"},
      {"empty", "", home.Path() + "/.local/share/Vornholt/Plinketo"},
      {"set", xdg.Path(), xdg.Path() + "/Vornholt/Plinketo"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedEnv xdg_env("XDG_DATA_HOME", c.xdg_data_home);
    const std::string folder = sdl::PersistentFolder();
    EXPECT_EQ(folder, c.expected);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    // The environment is as the player left it.
    const char* after = std::getenv("XDG_DATA_HOME");
    // Comparing optionals keeps unset and empty apart: turning an unset variable into an empty one
    // would fail the first row.
    EXPECT_EQ(after ? std::optional<std::string>(after) : std::nullopt, c.xdg_data_home);
  }
}

TEST(PrefPathTest, AGivenFolderIsMadeAndUsedAsItIs) {
  ScratchDir scratch;
  const std::string wanted = scratch.Path() + "/saves/run1";
  // Nothing is appended to a given folder, unlike the ones derived from the environment. The
  // missing parent "saves" is made too, and the final slash is dropped.
  EXPECT_EQ(sdl::PersistentFolder(wanted + "/"), wanted);
  EXPECT_TRUE(std::filesystem::is_directory(wanted));
}

TEST(DesktopDeviceTest, LanguageIsTheTwoLetterCodeOfTheFirstPreferredLocaleAskedAnewEachTime) {
  // Both variables take precedence over LANG, so a value from the machine running the test would
  // decide the cases below.
  ScopedEnv language("LANGUAGE", std::nullopt), lc_all("LC_ALL", std::nullopt);
  struct Case {
    const char* lang;
    const char* forced;
    const char* expected;
    bool refused = false;  // the forced code is not a language: a warning, and the system's language stays
  };
  // The region and encoding are cut off, so "pt_BR" gives "pt", and "C", which names no language,
  // gives "en". A forced code wins over LANG and is reduced the same way: "IT" gives "it" and
  // "es-MX" gives "es". "fra" has three letters and is refused, so "de" stays.
  const Case cases[] = {
      {"fr_FR.UTF-8", "", "fr"}, {"pt_BR", "", "pt"},          {"de", "", "de"}, {"C", "", "en"}, {"fr_FR", "IT", "it"},
      {"fr_FR", "es-MX", "es"},  {"de_DE", "fra", "de", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lang) + " forced " + c.forced);
    ScopedEnv lang("LANG", c.lang);
    std::optional<test::ExpectLog> refused;
    // In place before the device is built, so the warning is expected whether the constructor or
    // Language() gives it.
    if (c.refused) refused.emplace(log::Level::Warning, "is not a language code");
    sdl::DesktopDevice device(c.forced, nullptr);
    EXPECT_EQ(device.Language(), c.expected);
  }
  // One device lives through both changes of LANG, so an answer kept from its construction would
  // fail here.
  sdl::DesktopDevice device("", nullptr);
  ScopedEnv german("LANG", "de_DE.UTF-8");
  EXPECT_EQ(device.Language(), "de");
  // The two LANG overrides end in reverse order, which brings the variable back to what it was
  // before the test.
  ScopedEnv spanish("LANG", "es_ES.UTF-8");
  EXPECT_EQ(device.Language(), "es");
}

}  // namespace
