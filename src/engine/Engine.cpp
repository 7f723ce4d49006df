// The frame loop.
#include "Engine.h"

#include <utility>

#include "Behaviour.h"

namespace plk {
namespace {
// [px] how far inside an opaque quad's edge what it hides must lie: renderers round edges to pixels.
constexpr float COVER_MARGIN = 2;
}  // namespace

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
  const uint64_t runs_before = scheduler_.Runs();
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
  covered_.LeaveOut(draw_list_, COVER_MARGIN / canvas_.ScaleFactor());
  scheduler_.AfterDrawing();
  // What ran may have changed what only the next frame's updates or drawing show.
  ran_something_ = !posted.empty() || scheduler_.Runs() != runs_before || scene_->RemovalsPending();
  scene_->FlushDestroyed();
}

double Engine::SecondsUntilDue() {
  if (in_background_) return LONGEST_IDLE;  // nothing runs until the application is back
  if (ran_something_) return 0;
  {
    std::lock_guard lock(posted_mutex_);
    if (!posted_.empty()) return 0;
  }
  bool fixed_updates = false;
  if (clock_.TimeScale() > 0)
    scene_->ForEachActiveBehaviour([&](Behaviour& b) { fixed_updates = fixed_updates || !b.without_fixed_update_; });
  return scheduler_.SecondsUntilDue(LONGEST_IDLE, fixed_updates);
}

}  // namespace plk
