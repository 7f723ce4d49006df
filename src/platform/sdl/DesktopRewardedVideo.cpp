// Temporary no-video provider; see DesktopRewardedVideo.h.
#include "DesktopRewardedVideo.h"

#include "../Log.h"

namespace plk::sdl {

// Answers each request with a log line alone: Load does not call the listener and IsLoaded stays
// false, so Show has nothing to play and just logs a warning.
void DesktopRewardedVideo::Initialize(const std::string& application_id) {
  log::Info("rewarded video: initialise " + application_id + " (no provider on the desktop yet)");
}

void DesktopRewardedVideo::Load(const Request& /*request*/, const std::string& unit_id) {
  log::Info("rewarded video: load " + unit_id + " (no provider on the desktop yet; nothing loads)");
}

void DesktopRewardedVideo::Show() { log::Warn("rewarded video: show while nothing is loaded; ignored"); }

}  // namespace plk::sdl
