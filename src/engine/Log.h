// Diagnostic log lines: the platform's debug log; they never change what the game does.
#pragma once

#include <functional>
#include <string_view>

namespace plk::log {

enum class Level { Debug, Info, Warning, Error };

void Write(Level level, std::string_view message);
// The game's step-by-step trace; dropped unless debug lines are switched on.
inline void Debug(std::string_view message) { Write(Level::Debug, message); }
inline void Info(std::string_view message) { Write(Level::Info, message); }
inline void Warn(std::string_view message) { Write(Level::Warning, message); }
inline void Error(std::string_view message) { Write(Level::Error, message); }

// Debug lines are off by default: they would bury everything else in the output of a run.
void SetDebugLines(bool on);

// Replaces where lines go (standard error by default); returns the previous sink.
using Sink = std::function<void(Level, std::string_view)>;
Sink SetSink(Sink sink);

}  // namespace plk::log
