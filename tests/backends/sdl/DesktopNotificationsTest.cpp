// The desktop's reminders: when they are shown, what replaces and withdraws them, and a desktop
// without a notification service.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "backends/sdl/DesktopNotifications.h"
#include "backends/sdl/LibnotifyDisplay.h"
#include "engine/Log.h"

using namespace plk;
using namespace plk::sdl::testing;
using Reminder = Notifications::Reminder;

namespace {

// Runs the reminders on a clock the test owns, with a display that writes down what it is asked to
// show and when. A table case is a script of schedule, cancel and poll steps played on fresh
// notifications, and its result is a list of short strings. Due reminders come out only when Poll
// is called, so the time in a string is that of the poll. The last two tests use the real display
// without a session bus, first directly and then through the application's frames, and read the
// log instead.
std::string At(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "@%g", seconds);
  return text;
}

// What the display was asked to do, and when: "3 title@21" for a reminder shown.
struct RecordingDisplay : sdl::ReminderDisplay {
  // Borrowed from the test case, because the notifications take ownership of the display itself;
  // both targets have to outlive it.
  const double* now;
  std::vector<std::string>* record;
  RecordingDisplay(const double* now_seconds, std::vector<std::string>* out) : now(now_seconds), record(out) {}
  void Show(const Reminder& r) override {
    // Without a title the space goes too, so reminder 1 at 10 seconds is "1@10".
    record->push_back(std::to_string(r.id) + (r.title.empty() ? "" : " " + r.title) + At(*now));
  }
};

// The kind decides which fields count: only SCHEDULE uses the id, delay and title, while every
// kind moves the clock to its time.
struct Step {
  enum Kind { SCHEDULE, CANCEL, POLL } kind;
  double at;  // [s] on the test's clock
  int id = 0;
  double delay = 0;  // [s]
  std::string title;
};
Step Sched(double at, int id, double delay, std::string title = "") {
  return {Step::SCHEDULE, at, id, delay, std::move(title)};
}
Step Cancel(double at) { return {Step::CANCEL, at, 0, 0, ""}; }
Step Poll(double at) { return {Step::POLL, at, 0, 0, ""}; }

TEST(DesktopNotificationsTest, ShowsEachReminderOnceWhenDueEarliestFirstAndAsReplacedOrWithdrawn) {
  struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> displayed;
  };
  // In the first case reminder 2 is due at 20 but shown by the poll at 25, hence "2@25", and
  // reminder 0, due at 30, waits for the poll at 100. In the second, 3 and 2 are both due at 20
  // and keep the order they were scheduled in. Later polls in a case show that nothing comes
  // twice.
  const std::vector<Case> cases = {
      {"in due order, not in the order scheduled, never before due",
       {Sched(0, 0, 30), Sched(0, 1, 10), Sched(0, 2, 20), Poll(9.99), Poll(10), Poll(25), Poll(100), Poll(200)},
       {"1@10", "2@25", "0@100"}},
      {"several due in one frame come earliest first, equal times as scheduled",
       {Sched(0, 0, 50), Sched(0, 1, 5), Sched(0, 3, 20), Sched(0, 2, 20), Poll(60), Poll(61)},
       {"1@60", "3@60", "2@60", "0@60"}},
      {"the delay counts from the moment it is scheduled",
       {Sched(0, 0, 10), Sched(8, 1, 1), Poll(8.5), Poll(9), Poll(10)},
       {"1@9", "0@10"}},
      {"the same id replaces the pending one, with a later time",
       {Sched(0, 3, 5, "first"), Sched(1, 3, 20, "second"), Poll(10), Poll(21), Poll(50)},
       {"3 second@21"}},
      {"the same id replaces the pending one, with an earlier time",
       {Sched(0, 3, 50, "first"), Sched(0, 3, 5, "second"), Poll(5), Poll(60)},
       {"3 second@5"}},
      {"an id already shown can be scheduled again",
       {Sched(0, 1, 5), Poll(5), Sched(6, 1, 5), Poll(11), Poll(12)},
       {"1@5", "1@11"}},
      {"no delay, or one already past, is due at once", {Sched(0, 0, 0), Sched(0, 1, -5), Poll(0)}, {"0@0", "1@0"}},
      {"cancelling leaves what is shown and nothing more to show",
       {Sched(0, 0, 5), Sched(0, 1, 10), Sched(0, 2, 3600), Poll(5), Cancel(6), Poll(10), Poll(1e6)},
       {"0@5"}},
      {"reminders scheduled after a cancel come as usual",
       {Sched(0, 0, 5), Cancel(1), Sched(2, 0, 5), Sched(2, 1, 1), Poll(7)},
       {"1@7", "0@7"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared before the notifications, whose clock and display refer to these two, so they are
    // destroyed after them.
    double now = 0;  // [s]
    std::vector<std::string> displayed;
    sdl::DesktopNotifications notifications([&now] { return now; },
                                            std::make_unique<RecordingDisplay>(&now, &displayed));
    for (const Step& step : c.steps) {
      // The clock moves before the step is taken, since a delay counts from the time Schedule
      // reads.
      now = step.at;
      switch (step.kind) {
        case Step::SCHEDULE: {
          Reminder reminder;
          reminder.id = step.id;
          reminder.delay_seconds = step.delay;
          reminder.title = step.title;
          notifications.Schedule(reminder);
          break;
        }
        case Step::CANCEL:
          notifications.CancelAll();
          break;
        case Step::POLL:
          notifications.Poll();
          break;
      }
    }
    // The whole list is compared, so a reminder shown twice, too early or after a cancel fails as
    // surely as a missing one.
    EXPECT_EQ(displayed, c.displayed);
  }
}

// Log lines while alive, the previous sink back afterwards.
struct LogCapture {
  struct Line {
    log::Level level;
    std::string text;
  };
  std::vector<Line> lines;
  // Declared after lines, so the vector already exists when the sink is installed and a message
  // can arrive at once. The sink holds this object's address, so a capture must stay where it was
  // made.
  log::Sink previous = log::SetSink([this](log::Level level, std::string_view text) {
    lines.push_back({level, std::string(text)});
  });
  // Captures that overlap have to end in reverse order, or an older sink would be put back over a
  // newer one.
  ~LogCapture() { log::SetSink(previous); }
  std::vector<Line> Containing(const std::string& part) const {
    std::vector<Line> found;
    for (const Line& line : lines)
      if (line.text.find(part) != std::string::npos) found.push_back(line);
    return found;
  }
};

// A bus address that cannot answer stands for a desktop without a session bus, here and on any
// developer's machine alike.
ScopedEnv NoSessionBus() { return {"DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/plinketo-test-bus"}; }

TEST(DesktopNotificationsTest, WithoutANotificationServiceRemindersComeAndGoQuietlyAndThatIsSaidOnce) {
  // Set before the display is made, so no real notification service can be reached.
  ScopedEnv bus = NoSessionBus();
  LogCapture log;
  double now = 0;  // [s]
  sdl::DesktopNotifications notifications([&now] { return now; }, sdl::MakeLibnotifyDisplay());
  for (int round = 0; round < 3; ++round) {
    for (int id = 0; id < 6; ++id) {
      Reminder reminder;
      reminder.id = id;
      // The delays run from 5 to 30 seconds and the loop below covers 120 × 0.5 = 60, so all six
      // reminders come due before CancelAll ends the round.
      reminder.delay_seconds = 5.0 * (id + 1);
      reminder.title = "Plinketo";
      reminder.message = "You are level: 3\nTo go to the next level you have to succeed 5 levels in a row";
      reminder.sound = id % 2 == 0;
      reminder.vibrate = id % 3 == 0;
      reminder.small_icon = id == 0 ? "search" : id == 1 ? "" : "no-such-icon";
      notifications.Schedule(reminder);
    }
    for (int frame = 0; frame < 120; ++frame) {
      now += 0.5;
      notifications.Poll();
    }
    notifications.CancelAll();
  }
  const auto unavailable = log.Containing("desktop notifications unavailable: ");
  // The missing service is reported once for all three rounds, while each of the 3 × 6 = 18
  // reminders gets its own line.
  ASSERT_EQ(unavailable.size(), 1u);
  EXPECT_EQ(unavailable[0].level, log::Level::Warning);
  EXPECT_EQ(log.Containing("not shown: no notification service").size(), 18u);
}

TEST(DesktopNotificationsTest, TheDesktopAppFiresDueRemindersFromItsFramesWhileMinimised) {
  ScopedEnv bus = NoSessionBus();
  OffscreenApp shot;
  // Installed after the application has started, so only messages from here on are captured.
  LogCapture log;
  SDL_Event minimised{};
  minimised.type = SDL_WINDOWEVENT;
  minimised.window.event = SDL_WINDOWEVENT_MINIMIZED;
  shot.app->HandleEvent(minimised);
  Reminder reminder;
  reminder.id = 4;
  reminder.title = "Plinketo";
  shot.GetEngine().GetServices().notifications->Schedule(reminder);
  // Scheduling alone shows nothing, even for a reminder given no delay of its own; it waits for a
  // poll.
  EXPECT_TRUE(log.Containing("reminder 4 \"Plinketo\" due").empty());
  // The frame has to poll the reminders although the window is minimised. Nothing is presented
  // here, so firing cannot depend on drawing.
  shot.app->Frame(1.0 / 60);
  EXPECT_EQ(log.Containing("reminder 4 \"Plinketo\" due").size(), 1u);
}

}  // namespace
