// The tests' own check on the log: undeclared warnings and errors are caught, declared ones must come.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <thread>

#include "support/ExpectLog.h"

using namespace plk;

namespace {

TEST(ExpectLogTest, AnExpectationClaimsLinesOfItsLevelWhileItLivesAndTheRestIsHandedBack) {
  {
    test::ExpectLog expected(log::Level::Warning, "expected");
    log::Warn("an expected warning");
    log::Warn("an expected warning again");
    log::Error("an expected error");  // the level is part of the expectation
    log::Warn("another warning");
    log::Info("an info line");
    std::thread([] { log::Warn("an expected warning from another thread"); }).join();
  }
  log::Warn("an expected warning, too late");
  EXPECT_EQ(test::StopWatchingLog(), (std::vector<std::string>{"error: an expected error", "warning: another warning",
                                                               "warning: an expected warning, too late"}));
  test::StartWatchingLog();  // the rest of this test is watched as usual
}

TEST(ExpectLogTest, ADeclaredLineThatNeverComesFailsTheTest) {
  EXPECT_NONFATAL_FAILURE({ test::ExpectLog never(log::Level::Error, "never logged"); },
                          "expected an error line containing \"never logged\", and none came");
  EXPECT_NONFATAL_FAILURE(
      {
        test::ExpectLog wrong_level(log::Level::Error, "disk full");
        test::ExpectLog claims(log::Level::Warning, "disk full");
        log::Warn("disk full");
      },
      "expected an error line containing \"disk full\"");
}

}  // namespace
