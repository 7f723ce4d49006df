// Log lines a test expects: every other warning or error the game logs during a test fails that test.
#pragma once

#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"

namespace plk::test {

// While it lives, lines of `level` (a warning or an error) that contain `words` are expected, any number of
// them; at least one must come before it goes, or the test fails where it was declared. Info and debug lines
// are always free.
class ExpectLog {
 public:
  ExpectLog(log::Level level, std::string words, std::source_location where = std::source_location::current());
  ~ExpectLog();
  ExpectLog(const ExpectLog&) = delete;
  ExpectLog& operator=(const ExpectLog&) = delete;

  // Whether the line is one of those this expectation declared; counts it if so.
  bool Claims(log::Level level, std::string_view line);

 private:
  log::Level level_;
  std::string words_;
  std::source_location where_;
  int seen_ = 0;
};

// The test main's side: from the start of a test, warnings and errors are recorded (and still printed
// as before); at its end, the lines no expectation claimed are handed back.
void StartWatchingLog();
std::vector<std::string> StopWatchingLog();

}  // namespace plk::test
