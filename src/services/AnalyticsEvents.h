// Custom analytics events by name, through the record's gates.
#pragma once

#include <string>

#include "state/GameData.h"

namespace plk {

// Sent only when analytics are enabled and this is not a test build.
void SendCustomEvent(const GameData& data, const std::string& name);
// The tutorial's end events look at the test-build flag alone.
void SendTutorialEvent(const GameData& data, const std::string& name);

// A single-player mode and sub-mode pair: Normal or Reverse, Classic to Supreme.
bool IsSinglePlayerMode(int game_mode, int sub_mode);
// The name events give a mode and sub-mode: "Normal : Classic" ... "Reverse : Suprem"; "null" for
// any pair that is not a single-player mode.
std::string ModeEventName(int game_mode, int sub_mode);

}  // namespace plk
