// Sequences, waits, delayed calls and fixed steps against the engine's clock.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "backends/headless/Headless.h"

using namespace plk;
using plk::headless::Headless;

namespace {

// A component whose sequences write what they did into a shared log.
struct Recorder : Behaviour {
  std::vector<std::string> log;
  int fixed_updates = 0;
  void FixedUpdate() override { ++fixed_updates; }

  Sequence Counting(Wait wait, int* count, int limit) {
    for (int i = 0; i < limit; ++i) {
      co_await WaitAwaiter{wait};
      ++*count;
    }
  }
};

struct Fixture : ::testing::Test {
  Headless host;
  Recorder* rec = nullptr;
  void SetUp() override {
    rec = &host.GetScene().CreateRoot("Recorder").AddComponent<Recorder>();
    host.Frame();  // starts it
  }
};

using SequenceTest = Fixture;

TEST_F(SequenceTest, RealTimeWaitsGoOnWhilePausedGameTimeWaitsAndDelayedCallsDoNot) {
  int real = 0, game = 0, delayed = 0;
  rec->StartSequence(rec->Counting(WaitRealtime(0.02).wait, &real, 1000));
  rec->StartSequence(rec->Counting(WaitGameTime(0.02).wait, &game, 1000));
  rec->Invoke("Later", [&] { ++delayed; }, 0.05);
  host.GetClock().SetTimeScale(0);
  host.Advance(1.0);
  // At 60 frames a second a 0.02 s wait spans two frames: 30 steps in a second.
  EXPECT_EQ(real, 30);
  EXPECT_EQ(game, 0);
  EXPECT_EQ(delayed, 0);

  host.GetClock().SetTimeScale(1);
  host.Advance(0.1);
  EXPECT_GT(game, 0);
  EXPECT_EQ(delayed, 1);
}

TEST_F(SequenceTest, SixtyFixedStepsPerSecondOfGameTimeAndNoneWhilePaused) {
  const int before = rec->fixed_updates;
  int steps = 0;
  rec->StartSequence(rec->Counting(WaitFixedStep().wait, &steps, 100000));
  host.Advance(1.0, 1.0 / 60);
  EXPECT_EQ(rec->fixed_updates - before, 60);
  EXPECT_EQ(steps, 60);

  host.Advance(1.0, 1.0 / 30);  // slower frames: two steps each, same count per second
  EXPECT_EQ(steps, 120);

  host.GetClock().SetTimeScale(0);
  host.Advance(2.0);
  EXPECT_EQ(steps, 120);

  host.GetClock().SetTimeScale(0.5f);
  host.Advance(2.0);
  EXPECT_EQ(steps, 180);  // two real seconds at half speed are one second of game time
}

TEST_F(SequenceTest, EndOfFrameWaitsResumeAfterDrawing) {
  // The node's text is drawn before the sequence changes it, within the same frame.
  Node& label = host.GetScene().CreateRoot("Label");
  label.AddText().text = "before";
  std::vector<std::string> seen;
  auto seq = [](Node& n, Headless& h, std::vector<std::string>& out) -> Sequence {
    co_await WaitEndOfFrame();
    out = h.DrawnTexts();
    n.text()->text = "after";
  };
  rec->StartSequence(seq(label, host, seen));
  host.Frame();
  EXPECT_EQ(seen, std::vector<std::string>{"before"});
  EXPECT_EQ(label.text()->text, "after");
}

TEST_F(SequenceTest, SequenceRunsAtOnceToItsFirstWaitAndOneStepPerFrame) {
  int count = 0;
  rec->StartSequence(rec->Counting(NextFrame().wait, &count, 3));
  EXPECT_EQ(count, 0);
  host.Frame();
  EXPECT_EQ(count, 1);
  host.Frames(5);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(host.GetEngine().GetScheduler().RunningCount(), 0u);
}

TEST_F(SequenceTest, StoppingByAStaleHandleIsHarmless) {
  int a = 0, b = 0;
  SequenceHandle first = rec->StartSequence(rec->Counting(NextFrame().wait, &a, 1));
  host.Frames(2);  // `first` has ended
  EXPECT_FALSE(rec->IsRunning(first));
  SequenceHandle second = rec->StartSequence(rec->Counting(NextFrame().wait, &b, 10));
  rec->StopSequence(first);
  rec->StopSequence(first);
  rec->StopSequence(SequenceHandle{});
  host.Frames(3);
  EXPECT_TRUE(rec->IsRunning(second));
  EXPECT_EQ(b, 3);
  rec->StopSequence(second);
  host.Frames(3);
  EXPECT_EQ(b, 3);
}

TEST_F(SequenceTest, ASequenceMayStopItselfAndItsLocalsAreReleased) {
  auto token = std::make_shared<int>(0);
  std::weak_ptr<int> watch = token;
  SequenceHandle self;
  auto seq = [](Recorder& r, SequenceHandle& me, std::shared_ptr<int> held) -> Sequence {
    co_await NextFrame();
    r.StopSequence(me);
    ++*held;
    co_await NextFrame();
    ++*held;  // never reached
  };
  self = rec->StartSequence(seq(*rec, self, std::move(token)));
  host.Frames(3);
  EXPECT_TRUE(watch.expired());
}

TEST_F(SequenceTest, ALocalThatStopsOrStartsSequencesWhenItEndsIsSafe) {
  // A parent sequence whose child ends with it, written as a guard among its locals.
  struct Guard {
    Recorder* r;
    SequenceHandle child;
    ~Guard() {
      r->StopSequence(child);
      r->StartSequence([]() -> Sequence { co_await NextFrame(); }());
    }
  };
  int child_steps = 0;
  SequenceHandle child = rec->StartSequence(rec->Counting(NextFrame().wait, &child_steps, 1000));
  auto parent = [](Recorder* r, SequenceHandle c) -> Sequence {
    Guard guard{r, c};
    while (true) co_await NextFrame();
  };
  SequenceHandle p = rec->StartSequence(parent(rec, child));
  host.Frames(3);
  rec->StopSequence(p);
  EXPECT_FALSE(rec->IsRunning(child));
  const int steps = child_steps;
  host.Frames(3);
  EXPECT_EQ(child_steps, steps);
  rec->StopAllSequences();  // the guard's own sequence, and a second stop of everything
  host.Frames(2);
}

struct Screen : Behaviour {
  std::shared_ptr<int> touched;
  Sequence Touching(std::shared_ptr<int> counter) {
    while (true) {
      co_await WaitRealtime(0.01);
      ++*counter;
    }
  }
};

TEST_F(SequenceTest, RemovingAScreenEndsItsSequencesAndDelayedCalls) {
  host.GetEngine().GetTemplates().Register("Screen", [](Node& root) { root.AddComponent<Screen>(); });
  Node* screen = host.GetScene().Instantiate("Screen");
  auto counter = std::make_shared<int>(0);
  std::weak_ptr<int> watch = counter;
  auto* component = screen->GetComponent<Screen>();
  component->StartSequence(component->Touching(counter));
  bool called = false;
  component->Invoke("Late", [&] { called = true; }, 0.5);
  counter.reset();
  host.Frames(3);
  ASSERT_FALSE(watch.expired());
  const int before = *watch.lock();

  host.GetScene().Destroy(screen);
  EXPECT_TRUE(watch.expired());  // the coroutine frame, and what it held, is gone at once
  host.Advance(1.0);
  EXPECT_FALSE(called);
  EXPECT_GT(before, 0);
  EXPECT_EQ(host.GetScene().Find("Screen"), nullptr);
}

TEST_F(SequenceTest, DelayedCallsRunInGameTimeInTheOrderTheyFallDueAndCanBeCancelled) {
  std::vector<std::string> order;
  rec->Invoke("B", [&] { order.push_back("B"); }, 0.3);
  rec->Invoke("A", [&] { order.push_back("A"); }, 0.1);
  rec->Invoke("C", [&] { order.push_back("C"); }, 0.2);
  EXPECT_TRUE(rec->IsInvoking("C"));
  rec->CancelInvoke("C");
  EXPECT_FALSE(rec->IsInvoking("C"));
  host.Advance(0.05);
  EXPECT_TRUE(order.empty());
  host.Frames(30);  // one frame each: all three fall in one frame
  EXPECT_EQ(order, (std::vector<std::string>{"A", "B"}));
}

TEST_F(SequenceTest, GameTimeWaitFollowsTheTimeScale) {
  int count = 0;
  rec->StartSequence(rec->Counting(WaitGameTime(1.0).wait, &count, 1));
  host.GetClock().SetTimeScale(0.5f);
  host.Advance(1.5);
  EXPECT_EQ(count, 0);
  host.Advance(0.6);
  EXPECT_EQ(count, 1);
}

}  // namespace
