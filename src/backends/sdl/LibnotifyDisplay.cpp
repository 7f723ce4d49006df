// Reminders through libnotify; see LibnotifyDisplay.h.
#include "LibnotifyDisplay.h"

#include <libnotify/notify.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"

namespace plk::sdl {
namespace {

// Reminders name their icon as a phone's service does; a desktop server knows freedesktop names. An
// unknown name goes through as it is: it may be a freedesktop name already, and a server shows no
// icon for a name it does not know.
const char* FreedesktopIcon(const std::string& name) {
  struct Alias {
    std::string_view given;
    const char* freedesktop;
  };
  static constexpr Alias ALIASES[] = {
      {"search", "system-search"},
      {"ic_search", "system-search"},
      {"ic_menu_search", "system-search"},
  };
  for (const Alias& alias : ALIASES)
    if (alias.given == name) return alias.freedesktop;
  return name.empty() ? nullptr : name.c_str();
}

std::string Describe(const Notifications::Reminder& reminder) {
  return "reminder " + std::to_string(reminder.id) + " \"" + reminder.title + "\"";
}

class LibnotifyDisplay : public ReminderDisplay {
 public:
  LibnotifyDisplay() = default;
  ~LibnotifyDisplay() override {
    // Those shown stay on the desktop after the game has gone, as a phone's do.
    for (NotifyNotification* shown : shown_) g_object_unref(shown);
  }
  LibnotifyDisplay(const LibnotifyDisplay&) = delete;
  LibnotifyDisplay& operator=(const LibnotifyDisplay&) = delete;

  void Show(const Notifications::Reminder& reminder) override {
    if (!Reachable()) {
      log::Info(Describe(reminder) + " due, not shown: no notification service");
      return;
    }
    NotifyNotification* shown =
        notify_notification_new(reminder.title.c_str(), reminder.message.c_str(), FreedesktopIcon(reminder.small_icon));
    notify_notification_set_urgency(shown, NOTIFY_URGENCY_NORMAL);
    if (reminder.sound)
      notify_notification_set_hint(shown, "sound-name", g_variant_new_string("message-new-instant"));
    else
      notify_notification_set_hint(shown, "suppress-sound", g_variant_new_boolean(TRUE));
    GError* error = nullptr;
    if (!notify_notification_show(shown, &error)) {
      GiveUp(error ? error->message : "the service refused a notification");
      if (error) g_error_free(error);
      g_object_unref(shown);
      log::Info(Describe(reminder) + " due, not shown: no notification service");
      return;
    }
    shown_.push_back(shown);
    // Debug-level detail; the log has no lower level than Info.
    log::Info(Describe(reminder) + " shown" + (reminder.vibrate ? "; vibration ignored: a desktop has none" : ""));
  }

 private:
  enum class State { Untried, Ready, Gone };

  // notify_init only names the application; the bus is first reached by the first notification shown.
  bool Reachable() {
    if (state_ == State::Untried) {
      state_ = State::Ready;
      if (!notify_init("Plinketo")) GiveUp("libnotify did not start");
    }
    return state_ == State::Ready;
  }
  // A missing or silent service can make every call wait for the bus's time-out: it is not asked again.
  void GiveUp(const std::string& reason) {
    state_ = State::Gone;
    log::Warn("desktop notifications unavailable: " + reason + "; reminders are not shown in this run");
  }

  State state_ = State::Untried;
  std::vector<NotifyNotification*> shown_;  // owned references, released at the end
};

}  // namespace

std::unique_ptr<ReminderDisplay> MakeLibnotifyDisplay() { return std::make_unique<LibnotifyDisplay>(); }

}  // namespace plk::sdl
