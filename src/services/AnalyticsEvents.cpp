// Analytics gates.
#include "AnalyticsEvents.h"

#include "platform/Engine.h"

namespace plk {
namespace {
void Send(const GameData& data, const std::string& name) { data.GetEngine().GetServices().analytics->CustomEvent(name); }
}  // namespace

void SendCustomEvent(const GameData& data, const std::string& name) {
  if (data.EnableAnalytics && !data.DebugMode) Send(data, name);
}

void SendTutorialEvent(const GameData& data, const std::string& name) {
  if (!data.DebugMode) Send(data, name);
}

bool IsSinglePlayerMode(int game_mode, int sub_mode) {
  return game_mode >= 0 && game_mode <= 1 && sub_mode >= 0 && sub_mode <= 3;
}

std::string ModeEventName(int game_mode, int sub_mode) {
  static const char* const MODES[2] = {"Normal", "Reverse"};
  static const char* const SUB_MODES[4] = {"Classic", "Time Attack", "Sudden Death", "Suprem"};
  if (!IsSinglePlayerMode(game_mode, sub_mode)) return "null";
  return std::string(MODES[game_mode]) + " : " + SUB_MODES[sub_mode];
}

}  // namespace plk
