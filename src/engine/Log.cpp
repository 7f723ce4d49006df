// Log sink; see Log.h.
#include "Log.h"

#include <cstdio>
#include <string>

namespace plk::log {
namespace {
// Passes log lines to one process-wide, replaceable sink, dropping debug lines first unless they
// are switched on.
bool debug_lines = false;

// Built on first use, so logging from another static initialiser finds the default sink ready.
Sink& CurrentSink() {
  static Sink sink = [](Level level, std::string_view message) {
    const char* prefix = level == Level::Debug     ? "debug: "
                         : level == Level::Info    ? ""
                         : level == Level::Warning ? "warning: "
                                                   : "error: ";
    // The precision bounds the read, as a string_view need not end in a zero byte.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
  };
  return sink;
}
}  // namespace

void Write(Level level, std::string_view message) {
  if (level == Level::Debug && !debug_lines) return;
  // An empty sink mutes the log; calling an empty std::function would throw.
  if (CurrentSink()) CurrentSink()(level, message);
}

void SetDebugLines(bool on) { debug_lines = on; }

Sink SetSink(Sink sink) {
  Sink previous = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return previous;
}

}  // namespace plk::log
