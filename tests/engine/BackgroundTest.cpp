// The application in the background: the engine's time stands still, whatever frames the backend
// calls meanwhile, and goes on where it stopped without catching up.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

#include "backends/headless/Headless.h"
#include "engine/Behaviour.h"

using namespace plk;
using plk::headless::Headless;

namespace {

// Counts everything that time drives: steps, updates, waits in both times and a delayed call.
struct TimeWatcher : Behaviour {
  int fixed_updates = 0, updates = 0, game_waits = 0, real_waits = 0, delayed_calls = 0;
  std::vector<bool> pauses;

  void Start() override {
    StartSequence(Every(WaitGameTime(0.25), &game_waits));
    StartSequence(Every(WaitRealtime(0.25), &real_waits));
    Invoke(
        "Once", [this] { ++delayed_calls; }, 1.5);
  }
  void FixedUpdate() override { ++fixed_updates; }
  void Update() override { ++updates; }
  void OnApplicationPause(bool paused) override { pauses.push_back(paused); }

  Sequence Every(WaitAwaiter wait, int* count) {
    for (;;) {
      co_await wait;
      ++*count;
    }
  }
};

struct Seen {
  double game_time, real_time;
  long long frames;
  int fixed_updates, updates, game_waits, real_waits, delayed_calls;
  bool operator==(const Seen&) const = default;
};

void PrintTo(const Seen& s, std::ostream* os) {
  *os << "game time " << s.game_time << " s, real time " << s.real_time << " s, " << s.frames << " frames, "
      << s.fixed_updates << " fixed steps, " << s.updates << " updates, " << s.game_waits << " game-time and "
      << s.real_waits << " real-time waits, " << s.delayed_calls << " delayed calls";
}

Seen SeenBy(Headless& host, const TimeWatcher& w) {
  const Clock& clock = host.GetClock();
  return {.game_time = clock.GameTime(),
          .real_time = clock.RealTime(),
          .frames = clock.FrameCount(),
          .fixed_updates = w.fixed_updates,
          .updates = w.updates,
          .game_waits = w.game_waits,
          .real_waits = w.real_waits,
          .delayed_calls = w.delayed_calls};
}

TEST(BackgroundTest, NothingMovesWhileAwayAndTimeGoesOnFromWhereItStoppedWithoutCatchingUp) {
  // What backends do while the application is away, and the first frame they call once it is back.
  struct Case {
    const char* name;
    std::function<void(Headless&)> away;
    double first_frame_back;  // [s] as long as the backend measured it
  };
  const std::vector<Case> cases = {
      {"a desktop goes on calling frames behind the minimised window", [](Headless& h) { h.Advance(10); },
       Headless::FRAME},
      {"a hidden browser tab gets a slow frame now and then", [](Headless& h) { h.Frames(10, 1.0); }, 1.0},
      {"a frozen page gets none, and then one as long as the time away", [](Headless&) {}, 600.0},
  };
  // The same start and end, never away: its first frame after the pause counts no time either.
  Headless stayed;
  auto& stayed_watcher = stayed.GetScene().CreateRoot("Watcher").AddComponent<TimeWatcher>();
  stayed.Advance(1);
  stayed.Frame(0);
  stayed.Advance(1);
  const Seen at_end = SeenBy(stayed, stayed_watcher);
  ASSERT_EQ(at_end.fixed_updates, 120);
  ASSERT_EQ(at_end.delayed_calls, 1);

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Headless host;
    auto& watcher = host.GetScene().CreateRoot("Watcher").AddComponent<TimeWatcher>();
    host.Advance(1);
    const Seen before = SeenBy(host, watcher);
    ASSERT_EQ(before.delayed_calls, 0);

    int posted_runs = 0;
    host.EnterBackground();
    host.GetEngine().Post([&] { ++posted_runs; });
    c.away(host);
    EXPECT_EQ(SeenBy(host, watcher), before);
    EXPECT_EQ(posted_runs, 0) << "it waits for the game to be back";

    host.LeaveBackground();
    host.Frame(c.first_frame_back);
    const Seen back = SeenBy(host, watcher);
    EXPECT_EQ(back.game_time, before.game_time) << "the first frame back counts no time";
    EXPECT_EQ(back.real_time, before.real_time);
    EXPECT_EQ(back.fixed_updates, before.fixed_updates);
    EXPECT_EQ(back.updates, before.updates + 1);
    EXPECT_EQ(posted_runs, 1);

    host.Advance(1);
    EXPECT_EQ(SeenBy(host, watcher), at_end) << "as if it had never gone";
    EXPECT_EQ(watcher.pauses, (std::vector<bool>{true, false}));
  }
}

TEST(BackgroundTest, ComponentsHearOfEachChangeOnceHoweverOftenTheBackendSaysIt) {
  Headless host;
  auto& watcher = host.GetScene().CreateRoot("Watcher").AddComponent<TimeWatcher>();
  host.Frame();
  host.LeaveBackground();  // already there
  host.EnterBackground();
  host.EnterBackground();  // a minimised window is hidden too
  EXPECT_TRUE(host.GetEngine().InBackground());
  host.LeaveBackground();
  host.LeaveBackground();
  EXPECT_FALSE(host.GetEngine().InBackground());
  EXPECT_EQ(watcher.pauses, (std::vector<bool>{true, false}));
}

TEST(BackgroundTest, AwayBeforeTheFirstFrameNothingStartsUntilTheGameIsBack) {
  Headless host;
  auto& watcher = host.GetScene().CreateRoot("Watcher").AddComponent<TimeWatcher>();
  host.EnterBackground();  // a page opened behind other tabs
  host.Frames(5);
  EXPECT_EQ(watcher.updates, 0);
  EXPECT_EQ(host.GetClock().FrameCount(), 0);
  host.LeaveBackground();
  host.Advance(1);
  EXPECT_EQ(watcher.fixed_updates, 59) << "the first frame back counts no time";
  EXPECT_EQ(watcher.updates, 60);
}

}  // namespace
