// The frame loop.
#include "Engine.h"

#include <utility>

#include "Behaviour.h"

namespace plk {

Engine::Engine(const Services& services)
    : services_(services),
      scheduler_(clock_),
      drawing_(*services_.pictures, *services_.fonts),
      scene_(std::make_unique<Scene>(*this)),
      input_(std::make_unique<Input>(*scene_, canvas_)) {}

Engine::~Engine() {
  scene_.reset();  // components may still reach the input and the scheduler while they go
  input_.reset();
}

void Engine::Post(std::function<void()> call) {
  std::lock_guard lock(posted_mutex_);
  posted_.push_back(std::move(call));
}

void Engine::SetApplicationPaused(bool paused) {
  if (paused == in_background_) return;  // a minimised window is often hidden too
  in_background_ = paused;
  if (!paused) back_from_background_ = true;
  scene_->ForEachActiveBehaviour([&](Behaviour& b) { b.OnApplicationPause(paused); });
}

void Engine::Frame(double real_dt) {
  // A desktop goes on calling frames behind a minimised window and a browser calls a hidden page's
  // now and then, or once with the whole time away when it comes back: none of them may run a clock.
  if (in_background_) return;
  if (std::exchange(back_from_background_, false)) real_dt = 0;
  clock_.BeginFrame(real_dt);
  std::vector<std::function<void()>> posted;
  {
    std::lock_guard lock(posted_mutex_);
    posted.swap(posted_);
  }
  for (auto& call : posted) call();

  scene_->RunPendingStarts();
  input_->Process();
  while (clock_.FixedStepDue()) {
    clock_.AdvanceFixed();
    scene_->ForEachActiveBehaviour([](Behaviour& b) { b.FixedUpdate(); });
    scheduler_.AfterFixedStep();
  }
  scene_->RunPendingStarts();
  scene_->ForEachActiveBehaviour([](Behaviour& b) { b.Update(); });
  scheduler_.AfterUpdate();
  scene_->RunPendingStarts();  // a screen opened by a sequence is never drawn before its start
  drawing_.Build(scene_->Roots(), draw_list_);
  scheduler_.AfterDrawing();
  scene_->FlushDestroyed();
}

}  // namespace plk
