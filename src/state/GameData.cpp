// Goal lookup of the game-state record.
#include "GameData.h"

#include <algorithm>

namespace plk {

int GameData::GoalOf(int player_level) const {
  const int last = static_cast<int>(LevelToWin.size()) - 1;
  return LevelToWin[std::clamp(player_level, 0, last)];
}

}  // namespace plk
