// The desktop's reminder scheduler; see DesktopNotifications.h.
#include "DesktopNotifications.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "LibnotifyDisplay.h"
#include "engine/Log.h"

namespace plk::sdl {
namespace {

double SteadySeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

DesktopNotifications::DesktopNotifications() : DesktopNotifications(SteadySeconds, MakeLibnotifyDisplay()) {}

DesktopNotifications::DesktopNotifications(Now now, std::unique_ptr<ReminderDisplay> display)
    : now_(std::move(now)), display_(std::move(display)) {}

void DesktopNotifications::Schedule(const Reminder& reminder) {
  std::erase_if(pending_, [&](const Pending& p) { return p.reminder.id == reminder.id; });
  // A NaN would break the ordering of the list; a delay already past means now, as on the phones.
  const double delay = std::isnan(reminder.delay_seconds) ? 0.0 : std::max(reminder.delay_seconds, 0.0);  // [s]
  const double due = now_() + delay;
  // After every equal time: reminders due together come in the order they were asked for.
  const auto at =
      std::upper_bound(pending_.begin(), pending_.end(), due, [](double d, const Pending& p) { return d < p.due; });
  pending_.insert(at, Pending{due, reminder});
  char text[160];
  std::snprintf(text, sizeof text, "reminder %d due in %g s", reminder.id, delay);
  log::Info(text);
}

// Only what has not fired yet is withdrawn: one already shown stays where the desktop put it.
void DesktopNotifications::CancelAll() { pending_.clear(); }

void DesktopNotifications::Poll() {
  if (pending_.empty()) return;
  const double now = now_();
  const auto end = std::find_if(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.due > now; });
  if (end == pending_.begin()) return;
  // Taken off the list before they are shown, so that each is shown once whatever the display does.
  std::vector<Pending> due(std::make_move_iterator(pending_.begin()), std::make_move_iterator(end));
  pending_.erase(pending_.begin(), end);
  for (const Pending& p : due) display_->Show(p.reminder);
}

}  // namespace plk::sdl
