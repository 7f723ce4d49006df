// Reminders in a browser: the Notification API while the page lives. The page keeps one timer per
// reminder and shows it only when it comes due while the game is out of sight; closing the tab
// forgets them all (a page has no service that outlives it).
#pragma once

#include "backends/shared/BackendSide.h"
#include "engine/Services.h"

namespace plk::web {

class WebNotifications : public Notifications {
 public:
  // Replaces a pending reminder with the same id. Where the player has not answered the browser's
  // question yet, the page asks it at the next touch: browsers only ask on a gesture.
  void Schedule(const Reminder& reminder) override;
  // Withdraws the pending reminders and closes those shown.
  void CancelAll() override;
};

}  // namespace plk::web
