// Records the game's warnings and errors during a test and matches them with the test's expectations.
#include "support/ExpectLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <utility>

namespace plk::test {
namespace {

// A line can come from any thread: a service answering from its own, or a test's helper thread.
struct Watch {
  std::mutex mutex;
  bool watching = false;
  std::vector<ExpectLog*> expectations;  // the newest last; it claims first
  std::vector<std::string> unexpected;
  log::Sink printer;  // where lines went before the test: standard error
};

Watch& TheWatch() {
  static Watch watch;
  return watch;
}

void Record(log::Level level, std::string_view line) {
  Watch& watch = TheWatch();
  if (level == log::Level::Warning || level == log::Level::Error) {
    std::lock_guard lock(watch.mutex);
    const bool claimed = std::any_of(watch.expectations.rbegin(), watch.expectations.rend(),
                                     [&](ExpectLog* e) { return e->Claims(level, line); });
    if (!claimed)
      watch.unexpected.push_back((level == log::Level::Error ? "error: " : "warning: ") + std::string(line));
  }
  if (watch.printer) watch.printer(level, line);
}

}  // namespace

ExpectLog::ExpectLog(log::Level level, std::string words, std::source_location where)
    : level_(level), words_(std::move(words)), where_(where) {
  Watch& watch = TheWatch();
  std::lock_guard lock(watch.mutex);
  watch.expectations.push_back(this);
}

ExpectLog::~ExpectLog() {
  Watch& watch = TheWatch();
  {
    std::lock_guard lock(watch.mutex);
    std::erase(watch.expectations, this);
  }
  if (seen_ == 0)
    ADD_FAILURE_AT(where_.file_name(), static_cast<int>(where_.line()))
        << "expected " << (level_ == log::Level::Error ? "an error" : "a warning") << " line containing \"" << words_
        << "\", and none came";
}

bool ExpectLog::Claims(log::Level level, std::string_view line) {
  if (level != level_ || line.find(words_) == std::string_view::npos) return false;
  ++seen_;
  return true;
}

void StartWatchingLog() {
  Watch& watch = TheWatch();
  log::Sink printer = log::SetSink(Record);
  std::lock_guard lock(watch.mutex);
  watch.printer = std::move(printer);
  watch.unexpected.clear();
  watch.watching = true;
}

std::vector<std::string> StopWatchingLog() {
  Watch& watch = TheWatch();
  std::lock_guard lock(watch.mutex);
  if (!watch.watching) return {};
  watch.watching = false;
  // Also puts back the printer over any sink a test installed and did not take away.
  log::SetSink(std::move(watch.printer));
  watch.printer = nullptr;
  return std::exchange(watch.unexpected, {});
}

}  // namespace plk::test
