// Timed sequences as C++20 coroutines: the five waits, the coroutine type and weak handles.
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

class Sequence {
 public:
  struct promise_type {
    Wait wait;
    std::exception_ptr error;

    Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
    // A sequence does nothing until the scheduler starts it; it then runs at once to its first wait.
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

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

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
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
