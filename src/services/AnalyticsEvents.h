// Custom analytics events by name, through the record's gates.
#pragma once

#include <array>
#include <optional>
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

// Counters are reported at a few milestones (5, 25, 50, 100 by default), each once. The next one is the
// first step not yet reported; when `count` has reached it, it is marked and its value returned.
std::optional<int> ReachMilestone(std::array<bool, 4>& reported, const std::array<int, 4>& steps, int count);

// A continue after a watched video: "First Continue", then "Continue : 5" and the later milestones.
// Saves when it reports; outside a test build with analytics on only (nothing is counted otherwise).
void SendContinueAnalytics(GameData& data);

}  // namespace plk
