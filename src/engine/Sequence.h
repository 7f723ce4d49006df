// Timed sequences as C++20 coroutines: the five waits, the coroutine type, sub-sequences and weak handles.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace plk {

// What a suspended sequence waits for. The scheduler checks it without resuming the coroutine.
struct Wait {
  enum class Kind : uint8_t { NextFrame, EndOfFrame, FixedStep, Realtime, GameTime };
  Kind kind = Kind::NextFrame;
  double seconds = 0;  // for Realtime and GameTime
};

// A sequence may `co_await` another: the sub-sequence starts at once, runs in its parent's turn of the
// scheduler (the wait of a chain is its innermost sequence's) and hands control back the moment it ends.
// Its frame belongs to the parent, so whatever ends the parent ends it too.
class Sequence {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    Wait wait;
    std::exception_ptr error;
    Handle parent;  // the sequence awaiting this one, if any
    Handle child;   // the sub-sequence this one awaits, owned by it

    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    // A sequence does nothing until the scheduler starts it; it then runs at once to its first wait.
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  // What `co_await Child()` waits on: the child's end, and its exception rethrown in the parent. The
  // parent only links the child here; RunChain starts it (no coroutine resumes another directly, as the
  // web build's compiler cannot turn that into a tail call).
  struct SubSequenceAwaiter {
    Handle child;
    Handle parent;
    bool await_ready() const noexcept { return !child; }
    void await_suspend(Handle awaiting) noexcept {
      parent = awaiting;
      parent.promise().child = child;
      child.promise().parent = parent;
    }
    void await_resume() {
      if (!parent) return;
      std::exception_ptr error = std::exchange(child.promise().error, {});
      DestroyFrames(std::exchange(parent.promise().child, {}));
      if (error) std::rethrow_exception(error);
    }
  };

  Sequence() = default;
  explicit Sequence(Handle h) : handle_(h) {}
  Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() { Reset(); }

  Handle Release() { return std::exchange(handle_, {}); }
  SubSequenceAwaiter operator co_await() && noexcept { return {Release(), {}}; }

  // The sequence a chain of sub-sequences is waiting in now.
  static Handle Innermost(Handle h) {
    while (h.promise().child) h = h.promise().child;
    return h;
  }
  // Resumes the chain under `top` where it waits and runs it until its innermost sequence waits again
  // or `top` has ended: a sub-sequence just awaited starts now, a parent goes on when its child ends.
  static void RunChain(Handle top) {
    Handle h = Innermost(top);
    for (;;) {
      h.resume();
      const Handle now = Innermost(top);
      if (now != h)
        h = now;  // h has just awaited it
      else if (now.done() && now != top)
        h = now.promise().parent;
      else
        return;
    }
  }
  // Innermost first: a sub-sequence may still use what its parent holds while its own locals go.
  static void DestroyFrames(Handle h) {
    if (!h) return;
    DestroyFrames(std::exchange(h.promise().child, {}));
    h.destroy();
  }

 private:
  void Reset() { DestroyFrames(std::exchange(handle_, {})); }
  Handle handle_;
};

// The awaitable behind every wait: it records the wait in the promise and suspends.
struct WaitAwaiter {
  Wait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept { h.promise().wait = wait; }
  void await_resume() const noexcept {}
};

// Seconds of real time: goes on while the time scale is 0.
inline WaitAwaiter WaitRealtime(double seconds) { return {{Wait::Kind::Realtime, seconds}}; }
// Seconds of game time: stands still while the time scale is 0.
inline WaitAwaiter WaitGameTime(double seconds) { return {{Wait::Kind::GameTime, seconds}}; }
// After this frame has been drawn.
inline WaitAwaiter WaitEndOfFrame() { return {{Wait::Kind::EndOfFrame, 0}}; }
// After the next fixed step (none while paused).
inline WaitAwaiter WaitFixedStep() { return {{Wait::Kind::FixedStep, 0}}; }
// The next frame, after its updates.
inline WaitAwaiter NextFrame() { return {{Wait::Kind::NextFrame, 0}}; }

// Weak handle on a running sequence: stopping through a handle whose sequence has ended is harmless.
struct SequenceHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const SequenceHandle&) const = default;
};

}  // namespace plk
