// The engine: owns the scene, clock, input, canvas and scheduler, and runs one frame at a time.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "Canvas.h"
#include "Clock.h"
#include "CoveredCommands.h"
#include "DrawList.h"
#include "DrawListBuilder.h"
#include "Input.h"
#include "Scene.h"
#include "Scheduler.h"
#include "Services.h"
#include "SpriteLibrary.h"

namespace plk {

class Engine {
 public:
  explicit Engine(const Services& services);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // One frame, `real_dt` seconds after the previous one, in this order: posted calls, starts,
  // input, fixed steps due, starts, updates, delayed calls and sequences due, starts, drawing,
  // end-of-frame waits, removals. Nothing in it blocks.
  void Frame(double real_dt);
  const DrawList& Drawn() const { return draw_list_; }

  // The longest a backend may go without a frame while nothing changes: updates that watch for
  // something (a countdown's next second, a video that has loaded) still see it this soon.
  static constexpr double LONGEST_IDLE = 0.1;  // [s]
  // Real seconds from the last frame until the engine has something to do, at most LONGEST_IDLE: a
  // sequence or delayed call due, a fixed step for a component that uses them, or 0 for a posted
  // call and after a frame in which calls or sequences ran or screens went, as only the next frame
  // may show what they changed. Input is not counted: it comes as events, which a backend waits for.
  double SecondsUntilDue();

  // The backend's background/foreground notification: true when the application goes away. Away,
  // the game is suspended as a phone would suspend it: frames change nothing and no time passes, and
  // the first frame back counts no time however long it took to come, so a level's clock goes on
  // where it stopped. Components hear of each change once, however often a backend repeats it.
  void SetApplicationPaused(bool paused);
  bool InBackground() const { return in_background_; }
  // Runs `call` on the frame thread at the start of the next frame; safe from any thread.
  void Post(std::function<void()> call);

  Scene& GetScene() { return *scene_; }
  Clock& GetClock() { return clock_; }
  const Clock& GetClock() const { return clock_; }
  Input& GetInput() { return *input_; }
  Canvas& GetCanvas() { return canvas_; }
  const Canvas& GetCanvas() const { return canvas_; }
  Templates& GetTemplates() { return templates_; }
  Scheduler& GetScheduler() { return scheduler_; }
  const Services& GetServices() const { return services_; }
  Device& GetDevice() const { return *services_.device; }
  SpriteLibrary& GetSprites() { return sprites_; }

 private:
  Services services_;
  Clock clock_;
  Canvas canvas_;
  Templates templates_;
  Scheduler scheduler_;
  SpriteLibrary sprites_{services_};
  DrawListBuilder drawing_;
  CoveredCommands covered_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<Input> input_;
  DrawList draw_list_;
  std::mutex posted_mutex_;
  std::vector<std::function<void()>> posted_;
  bool in_background_ = false;
  bool back_from_background_ = false;  // the next frame's length is the time away
  bool ran_something_ = false;         // in the last frame: posted calls, sequences, delayed calls or removals
};

}  // namespace plk
