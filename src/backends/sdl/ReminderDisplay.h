// Where the desktop's reminders appear once due: the notification service, or a test's record.
#pragma once

#include "backends/shared/BackendSide.h"
#include "engine/Services.h"

namespace plk::sdl {

class ReminderDisplay {
 public:
  virtual ~ReminderDisplay() = default;
  virtual void Show(const Notifications::Reminder& reminder) = 0;
};

}  // namespace plk::sdl
