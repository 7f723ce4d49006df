// Reminders shown through the desktop notification service (freedesktop, by libnotify over D-Bus).
#pragma once

#include <memory>
#include "backends/shared/BackendSide.h"

#include "ReminderDisplay.h"

namespace plk::sdl {

// Reaches the service at the first Show, not before. Where none answers, that is logged once and every
// later call does nothing: a call to a missing bus can block, and must not be tried again each frame.
std::unique_ptr<ReminderDisplay> MakeLibnotifyDisplay();

}  // namespace plk::sdl
