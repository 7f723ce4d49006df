// Temporary logged reminders; see DesktopNotifications.h.
#include "DesktopNotifications.h"

#include <string>

#include "../Log.h"

namespace plk::sdl {

// Turns a reminder into one log line with its id, delay and title; nothing is stored, so CancelAll
// has no list to clear and just logs too.
void DesktopNotifications::Schedule(const Reminder& reminder) {
  log::Info("reminder " + std::to_string(reminder.id) + " in " + std::to_string(reminder.delay_seconds) + " s: \"" +
            reminder.title + "\" (not delivered: no reminders on the desktop yet)");
}

void DesktopNotifications::CancelAll() { log::Info("reminders: cancel all (none are kept on the desktop yet)"); }

}  // namespace plk::sdl
