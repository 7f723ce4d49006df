// How long a backend may wait for the next frame: until the nearest wait, delayed call or fixed step.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "backends/headless/Headless.h"
#include "engine/Behaviour.h"
#include "engine/Node.h"

using namespace plk;
using plk::headless::Headless;

namespace {

// The answer when nothing falls due sooner. The cases that expect an exact time rely on that time
// being shorter than this.
constexpr double CAP = Engine::LONGEST_IDLE;

struct Owner : Behaviour {
  // The wait is taken by value, so it lives in the coroutine frame and outlasts the call that
  // started the sequence.
  Sequence Waiting(WaitAwaiter wait) { co_await wait; }
  // Asks for the removal after drawing, when the frame's updates are already over.
  Sequence RemovingAfterDrawing(Node* node) {
    co_await WaitEndOfFrame();
    Destroy(node);
  }
};

struct Stepper : Behaviour {
  int steps = 0;
  void FixedUpdate() override { ++steps; }
};

struct Case {
  std::string name;
  // Runs on a host whose owner has already started, so what it sets up is all that can be due.
  std::function<void(Headless&, Owner&)> arrange;
  double expected;  // [s]
};

TEST(SecondsUntilDueTest, TheNearestWaitOrCallCappedAndPausedGameTimeNeverComes) {
  const double step = Clock::FIXED_STEP;
  const std::vector<Case> cases = {
      {"nothing waits", [](Headless&, Owner&) {}, CAP},
      {"a sequence waiting for the next frame", [](Headless&, Owner& o) { o.StartSequence(o.Waiting(NextFrame())); },
       0},
      {"a sequence waiting for the end of a frame",
       [](Headless&, Owner& o) { o.StartSequence(o.Waiting(WaitEndOfFrame())); }, 0},
      {"only a 2 s real-time wait", [](Headless&, Owner& o) { o.StartSequence(o.Waiting(WaitRealtime(2))); }, CAP},
      {"a 0.06 s real-time wait while paused",
       [](Headless& h, Owner& o) {
         h.GetClock().SetTimeScale(0);
         // Real time ignores the time scale, so the full 0.06 s remains although the clock is
         // paused.
         o.StartSequence(o.Waiting(WaitRealtime(0.06)));
       },
       0.06},
      {"a game-time wait while paused",
       [](Headless& h, Owner& o) {
         h.GetClock().SetTimeScale(0);
         // At scale 0 game time stands still and the wait cannot end, so it must not shorten the
         // idle time.
         o.StartSequence(o.Waiting(WaitGameTime(0.1)));
       },
       CAP},
      {"a 0.03 s game-time wait at half speed",
       [](Headless& h, Owner& o) {
         h.GetClock().SetTimeScale(0.5f);
         // 0.03 s of game time at half speed takes 0.03 / 0.5 = 0.06 s of real time, and the
         // answer is in real seconds.
         o.StartSequence(o.Waiting(WaitGameTime(0.03)));
       },
       0.06},
      {"a delayed call in 0.05 s of game time",
       [](Headless&, Owner& o) {
         o.Invoke(
             "Later", [] {}, 0.05);
       },
       0.05},
      {"a delayed call in 0.5 s of game time",
       [](Headless&, Owner& o) {
         // Half a second is longer than the cap, so the cap is returned.
         o.Invoke(
             "Later", [] {}, 0.5);
       },
       CAP},
      {"a cancelled delayed call",
       [](Headless&, Owner& o) {
         o.Invoke(
             "Later", [] {}, 0.05);
         // A cancelled call must not go on counting as the nearest one.
         o.CancelInvoke("Later");
       },
       CAP},
      {"the nearer of two waits",
       [](Headless&, Owner& o) {
         // The later of the two is added first, so taking the first entry instead of the minimum
         // would give 0.08.
         o.StartSequence(o.Waiting(WaitRealtime(0.08)));
         o.Invoke(
             "Later", [] {}, 0.03);
       },
       0.03},
      {"a sequence waiting for a fixed step", [](Headless&, Owner& o) { o.StartSequence(o.Waiting(WaitFixedStep())); },
       step},
      {"a sequence waiting for a fixed step while paused",
       [](Headless& h, Owner& o) {
         h.GetClock().SetTimeScale(0);
         o.StartSequence(o.Waiting(WaitFixedStep()));
       },
       CAP},
      {"a call posted for the next frame", [](Headless& h, Owner&) { h.GetEngine().Post([] {}); }, 0},
      {"the application in the background with a sequence waiting",
       [](Headless& h, Owner& o) {
         // On its own this wait gives 0, as in the case further up; the paused application must
         // override it.
         o.StartSequence(o.Waiting(NextFrame()));
         h.GetEngine().SetApplicationPaused(true);
       },
       CAP},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh host for each case keeps time scales and pending waits from leaking into the next.
    Headless host;
    Owner& owner = host.GetScene().CreateRoot("Owner").AddComponent<Owner>();
    host.Frames(2);  // started, and through a fixed step
    c.arrange(host, owner);
    // No frame runs between arranging and asking, so the whole length of each wait is still ahead.
    EXPECT_NEAR(host.GetEngine().SecondsUntilDue(), c.expected, 1e-6);
  }
}

TEST(SecondsUntilDueTest, AComponentWithFixedUpdateWantsEveryStepWhileTimeRuns) {
  Headless host;
  Stepper& stepper = host.GetScene().CreateRoot("Stepper").AddComponent<Stepper>();
  host.Frames(2);
  // Makes sure that steps really reached the component; otherwise the checks below would prove
  // little.
  ASSERT_GT(stepper.steps, 0);
  EXPECT_NEAR(host.GetEngine().SecondsUntilDue(), Clock::FIXED_STEP, 1e-6);

  host.GetClock().SetTimeScale(0);
  EXPECT_DOUBLE_EQ(host.GetEngine().SecondsUntilDue(), CAP) << "no fixed steps while paused";

  host.GetClock().SetTimeScale(1);
  // Time runs again here, so the inactive node is the one reason left for the cap.
  stepper.GetNode().SetActive(false);
  EXPECT_DOUBLE_EQ(host.GetEngine().SecondsUntilDue(), CAP) << "an inactive component takes no steps";
}

// What a sequence or delayed call changes may show only in the next frame's updates or drawing, as
// may a screen removed after drawing: that frame comes at once.
TEST(SecondsUntilDueTest, AFrameInWhichSomethingRanIsFollowedAtOnce) {
  const std::vector<Case> cases = {
      {"a delayed call ran",
       [](Headless&, Owner& o) {
         o.Invoke(
             "Now", [] {}, 0);
       },
       0},
      {"a sequence ended after its wait", [](Headless&, Owner& o) { o.StartSequence(o.Waiting(WaitRealtime(0.01))); },
       0},
      {"a screen was removed after drawing",
       [](Headless& h, Owner& o) { o.StartSequence(o.RemovingAfterDrawing(&h.GetScene().CreateRoot("Doomed"))); }, 0},
      {"a call posted earlier ran", [](Headless& h, Owner&) { h.GetEngine().Post([] {}); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Headless host;
    Owner& owner = host.GetScene().CreateRoot("Owner").AddComponent<Owner>();
    host.Frames(2);
    c.arrange(host, owner);
    // Carries out what was arranged. The 0.01 s wait has to end within this single frame for its
    // case to hold.
    host.Frame();
    EXPECT_DOUBLE_EQ(host.GetEngine().SecondsUntilDue(), c.expected);
    // The node must be gone by the end of the frame even though its removal was asked for after
    // drawing. The other cases have no such node and pass trivially.
    EXPECT_EQ(host.GetScene().Find("Doomed"), nullptr);
    host.Frame();
    // The request for an immediate frame must not renew itself, or an idle program would draw
    // without pause.
    EXPECT_DOUBLE_EQ(host.GetEngine().SecondsUntilDue(), CAP) << "a frame later, nothing is left to do";
  }
}

}  // namespace
