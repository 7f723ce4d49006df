// The test program's entry: GoogleTest, plus a check that each test logs no warning or error it did not expect.
#include <gtest/gtest.h>

#include "support/ExpectLog.h"

namespace {

// At most this many unexpected lines are quoted in a failure; a runaway loop would print thousands.
constexpr size_t LINES_QUOTED = 20;

class UnexpectedLogLines : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { plk::test::StartWatchingLog(); }

  // Listeners hear the end of a test before the result printer does, so this failure is the test's own.
  void OnTestEnd(const testing::TestInfo& test) override {
    const std::vector<std::string> lines = plk::test::StopWatchingLog();
    if (lines.empty()) return;
    std::string quoted;
    for (size_t i = 0; i < lines.size() && i < LINES_QUOTED; ++i) quoted += "\n  " + lines[i];
    if (lines.size() > LINES_QUOTED) quoted += "\n  ... and " + std::to_string(lines.size() - LINES_QUOTED) + " more";
    ADD_FAILURE_AT(test.file(), test.line())
        << "the game logged " << lines.size() << " line(s) this test does not expect (declare them with "
        << "plk::test::ExpectLog):" << quoted;
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new UnexpectedLogLines);
  return RUN_ALL_TESTS();
}
