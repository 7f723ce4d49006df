// The player's progress as JSON, under the record's field names: for support and for tests.
#pragma once

#include <string>

#include "GameData.h"

namespace plk {

std::string ProgressJson(const GameData& data);

}  // namespace plk
