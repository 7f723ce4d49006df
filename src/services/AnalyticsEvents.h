// Custom analytics events by name, through the record's gates.
#pragma once

#include <string>

#include "state/GameData.h"

namespace plk {

// Sent only when analytics are enabled and this is not a test build.
void SendCustomEvent(const GameData& data, const std::string& name);
// The tutorial's end events look at the test-build flag alone.
void SendTutorialEvent(const GameData& data, const std::string& name);

}  // namespace plk
