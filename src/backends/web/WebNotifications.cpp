// Browser reminders; see WebNotifications.h.
#include "WebNotifications.h"

#include "WebBridge.h"

namespace plk::web {

// Passes reminders on to the page, which keeps their timers; `sound` is turned round because the
// bridge takes a `silent` flag.
void WebNotifications::Schedule(const Reminder& reminder) {
  plk_js_notify(reminder.id, reminder.delay_seconds, reminder.title.c_str(), reminder.message.c_str(),
                reminder.sound ? 0 : 1);
}

void WebNotifications::CancelAll() { plk_js_notify_cancel_all(); }

}  // namespace plk::web
