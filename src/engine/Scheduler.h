// Runs the sequences and delayed calls of components at the right point of each frame.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Sequence.h"

namespace plk {

class Behaviour;
class Clock;

class Scheduler {
 public:
  explicit Scheduler(const Clock& clock) : clock_(clock) {}
  ~Scheduler();

  // Starts `sequence` for `owner`; it runs at once up to its first wait.
  SequenceHandle Start(Behaviour* owner, Sequence sequence);
  void Stop(SequenceHandle handle);
  void StopAll(const Behaviour* owner);
  bool IsRunning(SequenceHandle handle) const;
  size_t RunningCount() const;

  // A call of `action` after `seconds` of game time, named so it can be cancelled.
  void Invoke(Behaviour* owner, std::string name, std::function<void()> action, double seconds);
  void CancelInvoke(const Behaviour* owner, const std::string& name);  // empty name: all of owner's
  bool IsInvoking(const Behaviour* owner, const std::string& name) const;

  // Real seconds from the last frame until a sequence or delayed call falls due, at most `longest`:
  // 0 for one waiting for the next frame or the end of one. Game-time waits stand still while the
  // game is paused; `fixed_updates` counts a fixed step due as a wait of its own.
  double SecondsUntilDue(double longest, bool fixed_updates) const;
  // How many times sequences have been resumed or delayed calls made: a phase that changed it ran some.
  uint64_t Runs() const { return runs_; }

  // Frame phases, called by the engine.
  void AfterFixedStep();  // sequences waiting for a fixed step
  void AfterUpdate();     // delayed calls due, then sequences waiting a frame or some seconds
  void AfterDrawing();    // sequences waiting for the end of the frame

 private:
  struct Entry {
    uint64_t id;
    Behaviour* owner;
    Sequence::Handle coroutine;  // the top of its chain of sub-sequences
    Wait wait;                   // the innermost one's
    double until = 0;            // for timed waits
    long long frame = 0;         // frame in which it last suspended
    uint64_t pass = 0;           // phase pass in which it last suspended
    bool running = false;        // being resumed now
    bool stopped = false;
  };
  struct Delayed {
    Behaviour* owner;
    std::string name;
    std::function<void()> action;
    double due;
    long long frame;
    bool cancelled = false;
  };

  void Resume(Entry& entry);
  void RunPhase(Wait::Kind kind);
  void Compact();
  void Destroy(Entry& entry);

  const Clock& clock_;
  std::vector<std::unique_ptr<Entry>> entries_;
  std::vector<std::unique_ptr<Delayed>> delayed_;
  uint64_t next_id_ = 1;
  uint64_t pass_ = 0;
  uint64_t runs_ = 0;
  int depth_ = 0;  // nested phases or starts in progress; compaction waits for 0
};

}  // namespace plk
