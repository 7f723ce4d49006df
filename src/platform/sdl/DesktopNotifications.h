// Temporary reminders of the desktop: logs what would be scheduled or withdrawn; to be replaced.
#pragma once

#include "../Services.h"

namespace plk::sdl {

// The in-process scheduler that shows reminders through the desktop's notification service takes
// this one's place.
class DesktopNotifications : public Notifications {
 public:
  void Schedule(const Reminder& reminder) override;
  void CancelAll() override;
};

}  // namespace plk::sdl
