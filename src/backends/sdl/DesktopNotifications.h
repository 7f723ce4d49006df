// Reminders of the desktop: kept in the process until due, then shown by a ReminderDisplay.
#pragma once

#include <functional>
#include <memory>
#include <vector>
#include "backends/shared/BackendSide.h"

#include "ReminderDisplay.h"
#include "engine/Services.h"

namespace plk::sdl {

// A phone's service keeps reminders after the game stops; here they live as long as the process. The
// game schedules them when it goes to the background and withdraws them when it comes back, and a
// minimised window keeps its frames running, so Poll in the frame loop fires them on time. Everything
// runs on the frame thread.
class DesktopNotifications : public Notifications {
 public:
  using Now = std::function<double()>;  // [s] on a clock that never goes back

  // The steady clock and the desktop notification service.
  DesktopNotifications();
  DesktopNotifications(Now now, std::unique_ptr<ReminderDisplay> display);

  // Due `delay_seconds` from now; replaces a pending reminder with the same id.
  void Schedule(const Reminder& reminder) override;
  // Withdraws the pending reminders; those already shown stay on the desktop.
  void CancelAll() override;
  // Shows every reminder that has come due, earliest first, each once.
  void Poll();

 private:
  struct Pending {
    double due;  // [s] on now_
    Reminder reminder;
  };
  Now now_;
  std::unique_ptr<ReminderDisplay> display_;
  std::vector<Pending> pending_;  // by due time; equal times in the order they were scheduled
};

}  // namespace plk::sdl
