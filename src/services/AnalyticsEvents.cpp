// Analytics gates.
#include "AnalyticsEvents.h"

#include "engine/Engine.h"
#include "state/LoadnSAv.h"

namespace plk {
namespace {
// Sends named events to the analytics service, with the gates in the callers: ordinary events need
// analytics on and debug mode off, tutorial events only the latter. Continues are counted in the
// shared record, which also remembers the milestones already reported.
void Send(const GameData& data, const std::string& name) {
  data.GetEngine().GetServices().analytics->CustomEvent(name);
}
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
  // Checked before the tables are indexed: two-player mode is 2 and the local sub-mode 4, both
  // past their ends.
  if (!IsSinglePlayerMode(game_mode, sub_mode)) return "null";
  return std::string(MODES[game_mode]) + " : " + SUB_MODES[sub_mode];
}

std::optional<int> ReachMilestone(std::array<bool, 4>& reported, const std::array<int, 4>& steps, int count) {
  for (size_t k = 0; k < reported.size(); ++k) {
    if (reported[k]) continue;
    // Steps must ascend, as the search stops at the first unreported one. With 5 reported, a count
    // of 24 gives nothing and 25 gives 25; a count of 60 would give 25 now and 50 on the next
    // call.
    if (count < steps[k]) return std::nullopt;
    reported[k] = true;
    return steps[k];
  }
  return std::nullopt;
}

void SendContinueAnalytics(GameData& data) {
  if (data.DebugMode || !data.EnableAnalytics) return;
  if (!data.UseContinue) {
    data.UseContinue = true;
    SendCustomEvent(data, "First Continue");
    // Counted before the save, so the stored number includes this continue.
    AddSaturating(data.UseContinueNumber, 1);
    LoadnSAv::instance->SaveGame();
    return;
  }
  AddSaturating(data.UseContinueNumber, 1);
  if (const std::optional<int> step = ReachMilestone(data.ContinuePalier, data.Steps, data.UseContinueNumber)) {
    SendCustomEvent(data, "Continue : " + std::to_string(*step));
    LoadnSAv::instance->SaveGame();
  }
}

}  // namespace plk
