// Sequences, waits, delayed calls and fixed steps against the engine's clock.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "backends/headless/Headless.h"
#include "engine/Behaviour.h"

using namespace plk;
using plk::headless::Headless;

namespace {

// A component whose sequences write what they did into a shared log.
struct Recorder : Behaviour {
  std::vector<std::string> log;
  // Counts from the start of the component, so tests compare differences rather than totals.
  int fixed_updates = 0;
  void FixedUpdate() override { ++fixed_updates; }

  // Adds one to *count after each completed wait, so the count is the number of waits that have
  // ended. The counter belongs to the caller and must outlive the sequence. A large limit makes it
  // run for the whole test.
  Sequence Counting(Wait wait, int* count, int limit) {
    for (int i = 0; i < limit; ++i) {
      // A new awaiter is built from the stored wait in each round, so every wait begins when the
      // previous one has ended.
      co_await WaitAwaiter{wait};
      ++*count;
    }
  }
};

struct Fixture : ::testing::Test {
  Headless host;
  // Belongs to the scene inside host and is valid as long as its node is.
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
  rec->Invoke(
      "Later", [&] { ++delayed; }, 0.05);
  host.GetClock().SetTimeScale(0);
  host.Advance(1.0);
  // At 60 frames a second a 0.02 s wait spans two frames: 30 steps in a second.
  EXPECT_EQ(real, 30);
  EXPECT_EQ(game, 0);
  EXPECT_EQ(delayed, 0);

  host.GetClock().SetTimeScale(1);
  host.Advance(0.1);
  EXPECT_GT(game, 0);
  // The call had all of its 0.05 s left after the paused second, which shows that the pause
  // neither ran it nor used up its time.
  EXPECT_EQ(delayed, 1);
}

TEST_F(SequenceTest, SixtyFixedStepsPerSecondOfGameTimeAndNoneWhilePaused) {
  // The frame in SetUp may already have taken a fixed step, so counting begins here.
  const int before = rec->fixed_updates;
  int steps = 0;
  rec->StartSequence(rec->Counting(WaitFixedStep().wait, &steps, 100000));
  host.Advance(1.0, 1.0 / 60);
  EXPECT_EQ(rec->fixed_updates - before, 60);
  EXPECT_EQ(steps, 60);

  // Thirty frames of two steps each make 60 more, 120 in all. The sequence must resume after each
  // step, not once a frame.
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
  // The lambda captures nothing and takes references as parameters. A coroutine keeps its
  // parameters in its frame but not the captures of its lambda, so this form does not depend on
  // the lambda staying alive.
  auto seq = [](Node& n, Headless& h, std::vector<std::string>& out) -> Sequence {
    co_await WaitEndOfFrame();
    // Reads what the current frame has drawn; the new text set on the next line is too late for
    // it.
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
  // StartSequence has run the body up to its first wait, which lies before the first increment.
  EXPECT_EQ(count, 0);
  host.Frame();
  EXPECT_EQ(count, 1);
  host.Frames(5);
  // Five further frames add just two, because the loop ends at its limit of 3 and the scheduler
  // drops the sequence.
  EXPECT_EQ(count, 3);
  EXPECT_EQ(host.GetEngine().GetScheduler().RunningCount(), 0u);
}

TEST_F(SequenceTest, StoppingByAStaleHandleIsHarmless) {
  int a = 0, b = 0;
  SequenceHandle first = rec->StartSequence(rec->Counting(NextFrame().wait, &a, 1));
  host.Frames(2);  // `first` has ended
  EXPECT_FALSE(rec->IsRunning(first));
  // Started after the first has ended, so the old handle must not match this newer sequence even
  // if its place is used again.
  SequenceHandle second = rec->StartSequence(rec->Counting(NextFrame().wait, &b, 10));
  rec->StopSequence(first);
  rec->StopSequence(first);
  // An empty handle must be accepted as well and stop nothing.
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
  // Empty when the coroutine is created and filled when StartSequence returns. The sequence takes
  // it by reference and reads it after its first wait, by which time it is set.
  SequenceHandle self;
  auto seq = [](Recorder& r, SequenceHandle& me, std::shared_ptr<int> held) -> Sequence {
    co_await NextFrame();
    // The coroutine is running at this moment and its frame cannot be destroyed under it. The stop
    // takes effect at the next wait, so the line below still runs.
    r.StopSequence(me);
    ++*held;
    co_await NextFrame();
    ++*held;  // never reached
  };
  // Moving the token leaves the sequence as its sole owner, so the weak pointer expires when the
  // coroutine frame is destroyed.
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
      // Runs while the scheduler is already stopping the parent, so StopSequence and StartSequence
      // must both cope with being called from inside a stop.
      r->StopSequence(child);
      r->StartSequence([]() -> Sequence { co_await NextFrame(); }());
    }
  };
  int child_steps = 0;
  SequenceHandle child = rec->StartSequence(rec->Counting(NextFrame().wait, &child_steps, 1000));
  auto parent = [](Recorder* r, SequenceHandle c) -> Sequence {
    // A local of the coroutine, so its destructor runs when the suspended frame is destroyed,
    // although the loop below has no exit.
    Guard guard{r, c};
    while (true) co_await NextFrame();
  };
  SequenceHandle p = rec->StartSequence(parent(rec, child));
  host.Frames(3);
  rec->StopSequence(p);
  // Nothing stopped the child directly: the guard did so while the parent was going.
  EXPECT_FALSE(rec->IsRunning(child));
  const int steps = child_steps;
  host.Frames(3);
  EXPECT_EQ(child_steps, steps);
  rec->StopAllSequences();  // the guard's own sequence, and a second stop of everything
  host.Frames(2);
}

struct Screen : Behaviour {
  std::shared_ptr<int> touched;
  // Holding the counter by value ties its lifetime to the coroutine frame, so a test can see
  // through a weak pointer when that frame is gone.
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
  component->Invoke(
      "Late", [&] { called = true; }, 0.5);
  // Gives up the test's own share; from here on the sequence alone keeps the counter alive.
  counter.reset();
  host.Frames(3);
  // Must be an ASSERT: the next line dereferences the locked pointer.
  ASSERT_FALSE(watch.expired());
  const int before = *watch.lock();

  host.GetScene().Destroy(screen);
  EXPECT_TRUE(watch.expired());  // the coroutine frame, and what it held, is gone at once
  // Goes well past the 0.5 s of the delayed call, which would have run by now had it outlived its
  // screen.
  host.Advance(1.0);
  EXPECT_FALSE(called);
  // Shows that the sequence had really been running before the removal.
  EXPECT_GT(before, 0);
  EXPECT_EQ(host.GetScene().Find("Screen"), nullptr);
}

TEST_F(SequenceTest, DelayedCallsRunInGameTimeInTheOrderTheyFallDueAndCanBeCancelled) {
  std::vector<std::string> order;
  // The calls are added in an order other than the one they fall due in, so running them in the
  // order they were added would fail.
  rec->Invoke(
      "B", [&] { order.push_back("B"); }, 0.3);
  rec->Invoke(
      "A", [&] { order.push_back("A"); }, 0.1);
  rec->Invoke(
      "C", [&] { order.push_back("C"); }, 0.2);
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
  // 1.5 real seconds at half speed are 0.75 s of game time, short of 1. The next 0.6 s bring it to
  // 1.05. The scale was set after the wait began, so it must apply to waits already under way.
  host.Advance(1.5);
  EXPECT_EQ(count, 0);
  host.Advance(0.6);
  EXPECT_EQ(count, 1);
}

// --- Sub-sequences --------------------------------------------------------------------------------

// Writes "name@frame" for each step, so a test sees what ran and in which frame.
struct Steps {
  const Clock& clock;
  std::vector<std::string> log;
  void Note(const std::string& what) { log.push_back(what + "@" + std::to_string(clock.FrameCount())); }
};

// The name is taken by value, since a reference to a temporary would be dead after the first wait.
// The Steps object is held by reference and must outlive the sequence. With frames at 0 it writes
// its note without waiting.
Sequence FramesThenNote(Steps& steps, std::string name, int frames) {
  for (int i = 0; i < frames; ++i) co_await NextFrame();
  steps.Note(name);
}

// A chain `depth` deep: each level notes its start, waits a frame, awaits the next level, notes its end.
Sequence Nested(Steps& steps, int depth) {
  steps.Note("in" + std::to_string(depth));
  co_await NextFrame();
  if (depth > 1) co_await Nested(steps, depth - 1);
  steps.Note("out" + std::to_string(depth));
}

// Notes when the frame holding it goes, in the order frames are destroyed.
struct Farewell {
  // Points to a log owned by the test, which must still exist when the coroutine frame is
  // destroyed.
  std::vector<std::string>* log;
  std::string name;
  ~Farewell() { log->push_back(name); }
};

Sequence CountForever(std::shared_ptr<int> counter) {
  while (true) {
    co_await NextFrame();
    ++*counter;
  }
}

// Moves the counter on into the child, so the weak pointer in a test reports when the child's
// frame goes, not the parent's.
Sequence AwaitingForever(std::shared_ptr<int> counter) { co_await CountForever(std::move(counter)); }

TEST_F(SequenceTest, AChildsWaitsTakeTimeAndItsParentGoesOnInTheSameStepItEnds) {
  Steps steps{host.GetClock(), {}};
  const long long f0 = host.GetClock().FrameCount();
  auto parent = [](Steps& st) -> Sequence {
    st.Note("parent");
    // The child waits three frames, so both its note and the parent's next one carry frame 3. One
    // more wait puts the last note in frame 4.
    co_await FramesThenNote(st, "child", 3);
    st.Note("parent again");
    co_await NextFrame();
    st.Note("parent end");
  };
  rec->StartSequence(parent(steps));
  host.Frames(5);
  const auto at = [&](const char* what, long long frame) {
    return std::string(what) + "@" + std::to_string(f0 + frame);
  };
  EXPECT_EQ(steps.log,
            (std::vector<std::string>{at("parent", 0), at("child", 3), at("parent again", 3), at("parent end", 4)}));
  EXPECT_EQ(host.GetEngine().GetScheduler().RunningCount(), 0u);
}

TEST_F(SequenceTest, AChildsGameTimeWaitStandsStillWhilePausedAndItsParentWithIt) {
  bool after = false;
  auto child = []() -> Sequence { co_await WaitGameTime(0.5); };
  // This lambda captures, so its coroutine reaches child through the lambda object. That works
  // because the lambda is a named local that lives to the end of the test; a temporary would be
  // gone at the first resume.
  auto parent = [&](bool& done) -> Sequence {
    co_await child();
    done = true;
  };
  rec->StartSequence(parent(after));
  host.Advance(0.3);
  host.GetClock().SetTimeScale(0);
  host.Advance(1.0);
  EXPECT_FALSE(after);
  host.GetClock().SetTimeScale(1);
  // Game time used so far is 0.3 + 0.15 = 0.45 s of 0.5, so nothing may have ended yet. The last
  // 0.1 s bring it to 0.55.
  host.Advance(0.15);
  EXPECT_FALSE(after);
  host.Advance(0.1);
  EXPECT_TRUE(after);
}

TEST_F(SequenceTest, AChildThatNeverWaitsAndAnEmptyOneHandBackAtOnce) {
  Steps steps{host.GetClock(), {}};
  auto parent = [](Steps& st) -> Sequence {
    co_await FramesThenNote(st, "child", 0);
    // A default-made Sequence has no coroutine behind it; awaiting it must count as already
    // finished.
    co_await Sequence();
    st.Note("parent");
  };
  rec->StartSequence(parent(steps));
  const std::string now = "@" + std::to_string(host.GetClock().FrameCount());
  // No frame has run, so both notes must have been written inside StartSequence.
  EXPECT_EQ(steps.log, (std::vector<std::string>{"child" + now, "parent" + now}));
}

TEST_F(SequenceTest, NestedChainsUnwindInOrderOneFrameALevelEachWay) {
  for (int depth : {1, 2, 3}) {
    SCOPED_TRACE(depth);
    Steps steps{host.GetClock(), {}};
    const long long f0 = host.GetClock().FrameCount();
    rec->StartSequence(Nested(steps, depth));
    // For depth 3 the starts fall in frames 0, 1 and 2, and all three ends in frame 3. One frame
    // more than the depth covers that.
    host.Frames(depth + 1);
    std::vector<std::string> expected;
    const auto at = [&](const std::string& what, int level, long long frame) {
      return what + std::to_string(level) + "@" + std::to_string(f0 + frame);
    };
    for (int d = depth; d >= 1; --d) expected.push_back(at("in", d, depth - d));
    // The ends share a single frame: each parent goes on in the step in which its child finishes,
    // innermost first.
    for (int d = 1; d <= depth; ++d) expected.push_back(at("out", d, depth));
    EXPECT_EQ(steps.log, expected);
    EXPECT_EQ(host.GetEngine().GetScheduler().RunningCount(), 0u);
  }
}

TEST_F(SequenceTest, StoppingTheParentEndsItsChildAndGrandchildInnermostFirst) {
  std::vector<std::string> gone;
  auto counter = std::make_shared<int>(0);
  std::weak_ptr<int> watch = counter;
  auto middle = [](std::vector<std::string>& log, std::shared_ptr<int> c) -> Sequence {
    Farewell farewell{&log, "middle"};
    co_await CountForever(std::move(c));
  };
  auto top = [&](std::vector<std::string>& log, std::shared_ptr<int> c) -> Sequence {
    Farewell farewell{&log, "top"};
    co_await middle(log, std::move(c));
  };
  // The counter is moved down through both levels, so the innermost coroutine is its sole owner.
  SequenceHandle handle = rec->StartSequence(top(gone, std::move(counter)));
  host.Frames(3);
  ASSERT_FALSE(watch.expired());
  EXPECT_EQ(*watch.lock(), 3);

  rec->StopSequence(handle);
  EXPECT_TRUE(watch.expired());  // the innermost frame, and what it held, is gone at once
  // CountForever has no Farewell, so its release shows in the weak pointer. These two entries
  // prove that the child's frame goes before the frame awaiting it.
  EXPECT_EQ(gone, (std::vector<std::string>{"middle", "top"}));
  EXPECT_FALSE(rec->IsRunning(handle));
  rec->StopSequence(handle);  // still a harmless weak handle
  host.Frames(2);
}

TEST_F(SequenceTest, AChildThatStopsItsOwnChainEndsAtItsNextWait) {
  Steps steps{host.GetClock(), {}};
  SequenceHandle handle;
  auto child = [](Recorder& r, SequenceHandle& me, Steps& st) -> Sequence {
    co_await NextFrame();
    // The handle names the whole chain, so this stops the parent too while its child is the part
    // that is running.
    r.StopSequence(me);
    st.Note("child goes on to its wait");
    co_await NextFrame();
    st.Note("never");
  };
  auto parent = [&](Steps& st) -> Sequence {
    co_await child(*rec, handle, st);
    st.Note("never");
  };
  // Fills the handle that the child holds by reference. The child reads it after its first wait,
  // so this assignment comes in time.
  handle = rec->StartSequence(parent(steps));
  host.Frames(3);
  ASSERT_EQ(steps.log.size(), 1u);
  // rfind with position 0 tests for a prefix, which leaves the "@frame" ending out of the
  // comparison.
  EXPECT_EQ(steps.log[0].rfind("child goes on to its wait", 0), 0u);
  EXPECT_EQ(host.GetEngine().GetScheduler().RunningCount(), 0u);
}

TEST_F(SequenceTest, RemovingAScreenEndsAParentAndTheChildItAwaits) {
  host.GetEngine().GetTemplates().Register("Screen", [](Node& root) { root.AddComponent<Screen>(); });
  Node* screen = host.GetScene().Instantiate("Screen");
  auto* component = screen->GetComponent<Screen>();
  auto counter = std::make_shared<int>(0);
  std::weak_ptr<int> watch = counter;
  component->StartSequence(AwaitingForever(std::move(counter)));
  host.Frames(3);
  ASSERT_FALSE(watch.expired());

  // Destroying the node must end the chain at once: both checks below come before another frame
  // runs.
  host.GetScene().Destroy(screen);
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(host.GetEngine().GetScheduler().RunningCount(), 0u);
  host.Frames(2);
}

TEST_F(SequenceTest, AChildsExceptionReachesItsParentAndUncaughtLeavesTheFrame) {
  auto failing = []() -> Sequence {
    co_await NextFrame();
    throw std::runtime_error("child failed");
  };
  std::string caught;
  auto catching = [&](std::string& what) -> Sequence {
    try {
      // The exception leaves the child after its wait and comes out of this expression, so an
      // ordinary try block catches it.
      co_await failing();
    } catch (const std::runtime_error& e) {
      what = e.what();
    }
    // A further wait shows that a parent which caught the exception carries on as a normal
    // sequence. It is still pending when the next one throws.
    co_await NextFrame();
  };
  rec->StartSequence(catching(caught));
  host.Frame();
  EXPECT_EQ(caught, "child failed");

  auto passing_on = [&]() -> Sequence { co_await failing(); };
  rec->StartSequence(passing_on());
  // Nobody in the chain catches it, so it passes out through the scheduler to whoever runs the
  // frame.
  EXPECT_THROW(host.Frame(), std::runtime_error);
  // The scheduler must stay usable after the throw: the sequence that failed is dropped and the
  // earlier one gets to finish.
  host.Frames(2);
  EXPECT_EQ(host.GetEngine().GetScheduler().RunningCount(), 0u);
}

}  // namespace
