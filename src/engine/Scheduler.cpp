// Sequence and delayed-call scheduling; see Scheduler.h.
#include "Scheduler.h"

#include <algorithm>

#include "Clock.h"

namespace plk {
namespace {
// Ten frames of 0.1 sum to 0.9999999999999999; without this margin a wait of 1 second would run
// one frame late.
constexpr double TIME_EPSILON = 1e-9;  // [s] absorbs rounding of summed frame times

// While the depth is above zero Compact does nothing, so entries and coroutine frames stay alive
// under the loops and calls using them. The destructor lowers it even when a sequence throws.
struct DepthGuard {
  int& depth;
  explicit DepthGuard(int& d) : depth(d) { ++depth; }
  ~DepthGuard() { --depth; }
};
}  // namespace

Scheduler::~Scheduler() {
  for (auto& e : entries_) e->stopped = true;
  Compact();
}

// Runs the sequence up to its first wait before returning, so the handle may name one that has
// already ended. An empty sequence gives an empty handle.
SequenceHandle Scheduler::Start(Behaviour* owner, Sequence sequence) {
  Sequence::Handle coroutine = sequence.Release();
  if (!coroutine) return {};
  auto entry = std::make_unique<Entry>();
  entry->id = next_id_++;
  entry->owner = owner;
  entry->coroutine = coroutine;
  // Refers to the entry itself, not its slot in entries_: the sequence may start others and make
  // the vector reallocate.
  Entry& ref = *entry;
  entries_.push_back(std::move(entry));
  SequenceHandle handle{ref.id};
  {
    DepthGuard guard(depth_);
    Resume(ref);
  }
  Compact();
  return handle;
}

void Scheduler::Resume(Entry& entry) {
  ++runs_;
  entry.running = true;
  Sequence::RunChain(entry.coroutine);
  entry.running = false;
  auto& promise = entry.coroutine.promise();
  // The error is copied out and the entry marked stopped before rethrowing, so a failed sequence
  // is not resumed again. The exception reaches the caller of Start or of the current phase.
  if (promise.error) {
    std::exception_ptr error = promise.error;
    Destroy(entry);
    std::rethrow_exception(error);
  }
  if (entry.stopped || entry.coroutine.done()) {
    Destroy(entry);
    return;
  }
  // With nested sequences the innermost one is suspended at the wait, so its promise says what to
  // wait for.
  entry.wait = Sequence::Innermost(entry.coroutine).promise().wait;
  // Frame and pass mark when the wait began, which keeps RunPhase from resuming the entry again
  // too early.
  entry.frame = clock_.FrameCount();
  entry.pass = pass_;
  if (entry.wait.kind == Wait::Kind::Realtime) entry.until = clock_.RealTime() + entry.wait.seconds;
  if (entry.wait.kind == Wait::Kind::GameTime) entry.until = clock_.GameTime() + entry.wait.seconds;
}

// Frames are destroyed in Compact, never here: a local's destructor may stop or start sequences.
void Scheduler::Destroy(Entry& entry) { entry.stopped = true; }

void Scheduler::Stop(SequenceHandle handle) {
  if (!handle) return;
  for (auto& e : entries_)
    if (e->id == handle.id) e->stopped = true;  // a running one ends when it next waits
  Compact();
}

void Scheduler::StopAll(const Behaviour* owner) {
  for (auto& e : entries_)
    if (e->owner == owner) e->stopped = true;
  Compact();
}

bool Scheduler::IsRunning(SequenceHandle handle) const {
  for (auto& e : entries_)
    if (e->id == handle.id) return !e->stopped;
  return false;
}

size_t Scheduler::RunningCount() const {
  return std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return !e->stopped; });
}

// Counts in game time, so it stands still while paused. Even with 0 seconds the call waits for a
// later frame.
void Scheduler::Invoke(Behaviour* owner, std::string name, std::function<void()> action, double seconds) {
  auto d = std::make_unique<Delayed>();
  d->owner = owner;
  d->name = std::move(name);
  d->action = std::move(action);
  d->due = clock_.GameTime() + seconds;
  d->frame = clock_.FrameCount();
  delayed_.push_back(std::move(d));
}

// Calls are only marked here, since AfterUpdate may be holding pointers to them. An empty name
// cancels all calls of the owner.
void Scheduler::CancelInvoke(const Behaviour* owner, const std::string& name) {
  for (auto& d : delayed_)
    if (d->owner == owner && (name.empty() || d->name == name)) d->cancelled = true;
  Compact();
}

bool Scheduler::IsInvoking(const Behaviour* owner, const std::string& name) const {
  return std::any_of(delayed_.begin(), delayed_.end(),
                     [&](auto& d) { return !d->cancelled && d->owner == owner && d->name == name; });
}

// The answer is in real seconds, between 0 and longest. A game-time wait with 1 second left at
// scale 0.5 gives 2.
double Scheduler::SecondsUntilDue(double longest, bool fixed_updates) const {
  const double scale = clock_.TimeScale();
  const double now = clock_.GameTime();
  // Game time passes `scale` times as fast as real time, and not at all while paused.
  auto in_real_time = [&](double game_seconds) { return scale > 0 ? game_seconds / scale : longest; };
  const double next_fixed_step = in_real_time(clock_.FixedTime() + Clock::FIXED_STEP - now);
  double soonest = fixed_updates ? next_fixed_step : longest;
  for (auto& e : entries_) {
    if (e->stopped) continue;
    switch (e->wait.kind) {
      case Wait::Kind::NextFrame:
      case Wait::Kind::EndOfFrame:
        return 0;
      case Wait::Kind::FixedStep:
        soonest = std::min(soonest, next_fixed_step);
        break;
      case Wait::Kind::Realtime:
        soonest = std::min(soonest, e->until - clock_.RealTime());
        break;
      case Wait::Kind::GameTime:
        soonest = std::min(soonest, in_real_time(e->until - now));
        break;
    }
  }
  for (auto& d : delayed_)
    if (!d->cancelled) soonest = std::min(soonest, in_real_time(d->due - now));
  return std::clamp(soonest, 0.0, longest);
}

// Resumes the entries due in this phase, in list order. Waits for time or for the next frame are
// tested only in the NextFrame phase, and not in the frame they began.
void Scheduler::RunPhase(Wait::Kind kind) {
  DepthGuard guard(depth_);
  ++pass_;
  const long long frame = clock_.FrameCount();
  const bool after_update = kind == Wait::Kind::NextFrame;
  // Entries started during this pass are appended and wait for a later pass.
  for (size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = *entries_[i];
    // Skips a sequence that is still executing further up the call stack, and one that already ran
    // in this pass.
    if (e.stopped || e.running || e.pass == pass_) continue;
    bool due = false;
    switch (e.wait.kind) {
      case Wait::Kind::NextFrame:
        due = after_update && frame > e.frame;
        break;
      case Wait::Kind::Realtime:
        due = after_update && frame > e.frame && clock_.RealTime() + TIME_EPSILON >= e.until;
        break;
      case Wait::Kind::GameTime:
        due = after_update && frame > e.frame && clock_.GameTime() + TIME_EPSILON >= e.until;
        break;
      case Wait::Kind::EndOfFrame:
        due = kind == Wait::Kind::EndOfFrame;
        break;
      case Wait::Kind::FixedStep:
        due = kind == Wait::Kind::FixedStep;
        break;
    }
    if (due) Resume(e);
  }
}

void Scheduler::AfterFixedStep() {
  RunPhase(Wait::Kind::FixedStep);
  Compact();
}

void Scheduler::AfterUpdate() {
  {
    // The guard keeps Compact from freeing delayed calls while due holds raw pointers to them,
    // even if an action cancels others.
    DepthGuard guard(depth_);
    const long long frame = clock_.FrameCount();
    // Calls due now run in the order they fall due; a call made by one of them waits a frame.
    std::vector<Delayed*> due;
    for (auto& d : delayed_)
      if (!d->cancelled && frame > d->frame && clock_.GameTime() + TIME_EPSILON >= d->due) due.push_back(d.get());
    std::stable_sort(due.begin(), due.end(), [](Delayed* a, Delayed* b) { return a->due < b->due; });
    for (Delayed* d : due) {
      if (d->cancelled) continue;  // cancelled by an earlier call of this frame
      // Marked before the action runs, so IsInvoking no longer counts this call and the action may
      // schedule the same name again.
      d->cancelled = true;
      ++runs_;
      auto action = std::move(d->action);
      action();
    }
  }
  RunPhase(Wait::Kind::NextFrame);
  Compact();
}

void Scheduler::AfterDrawing() {
  RunPhase(Wait::Kind::EndOfFrame);
  Compact();
}

void Scheduler::Compact() {
  if (depth_ != 0) return;
  DepthGuard guard(depth_);  // what the destroyed frames do meanwhile waits for the next round
  // Destroying frames runs destructors that may stop further sequences, so this repeats until none
  // is left to remove. The stable partition keeps the survivors in starting order.
  for (;;) {
    auto alive_end =
        std::stable_partition(entries_.begin(), entries_.end(), [](auto& e) { return !(e->stopped && !e->running); });
    if (alive_end == entries_.end()) break;
    // Dead entries leave entries_ before their frames are destroyed, so a destructor that starts
    // or stops a sequence finds the list intact.
    std::vector<std::unique_ptr<Entry>> dead(std::make_move_iterator(alive_end),
                                             std::make_move_iterator(entries_.end()));
    entries_.erase(alive_end, entries_.end());
    for (auto& e : dead) Sequence::DestroyFrames(std::exchange(e->coroutine, {}));
  }
  std::erase_if(delayed_, [](auto& d) { return d->cancelled; });
}

}  // namespace plk
