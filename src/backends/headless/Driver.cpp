// Frames and touches for tests and tools; see Driver.h.
#include "Driver.h"

#include "engine/Node.h"

namespace plk::headless {

// Drives the game by frames and touches. A press finds its node by path, maps the middle of its
// rect through the canvas to window pixels, queues a Down there and runs one frame; a release
// queues the Up and runs another.
void Driver::Frames(int count, double real_dt) {
  for (int i = 0; i < count; ++i) Frame(real_dt);
}

// Counted here, not on the engine's clock, which stands still in the background.
void Driver::Advance(double seconds, double real_dt) {
  // A step of zero would never bring the loop below to its end.
  if (real_dt <= 0) return;
  // The slack absorbs rounding in the sum: 0.05 s at 1/60 runs three frames, not a fourth.
  for (double passed = 0; passed < seconds - 1e-9; passed += real_dt) Frame(real_dt);
}

Vec2 Driver::ScreenPointOf(const Node& node) const {
  Rect r = node.LocalRect();
  Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
  return engine_.GetCanvas().CanvasToScreen(node.LocalToCanvas().Apply(centre));
}

void Driver::PointerAt(PointerEvent::Type type, Vec2 window_px, int finger) {
  engine_.GetInput().Queue({type, finger, window_px});
}

bool Driver::Press(std::string_view path, int finger) {
  Node* node = Get(path);
  if (!node || !IsVisible(path)) return false;
  last_press_ = ScreenPointOf(*node);
  PointerAt(PointerEvent::Type::Down, last_press_, finger);
  Frame();
  return true;
}

void Driver::Release(int finger) {
  // The Up goes where the latest press went, even if the node has moved since.
  PointerAt(PointerEvent::Type::Up, last_press_, finger);
  Frame();
}

bool Driver::Tap(std::string_view path, int finger) {
  if (!Press(path, finger)) return false;
  Release(finger);
  return true;
}

bool Driver::IsVisible(std::string_view path) const {
  Node* n = Get(path);
  return n && !n->IsDestroyed() && n->ActiveInHierarchy();
}

}  // namespace plk::headless
