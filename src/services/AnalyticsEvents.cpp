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

}  // namespace plk
