// The shared animation loops; see Animation.h.
#include "Animation.h"

#include <cmath>

namespace plk::animation {
namespace {
// Alphas move in tenths; counting them as whole tenths keeps the turning points exact.
int Tenths(float alpha) { return static_cast<int>(std::lround(alpha * 10)); }
}  // namespace

Sequence Grow(Node& panel) {
  while (panel.scale.x < 1) {
    panel.scale = {panel.scale.x + PANEL_STEP, 1};
    co_await WaitEndOfFrame();
  }
  panel.scale = {1, 1};
}

Sequence Disappear(Node& panel) {
  while (panel.scale.x > 0) {
    panel.scale = {panel.scale.x - PANEL_STEP, 1};
    co_await WaitEndOfFrame();
  }
}

Sequence PingPong(Image& image, double step_wait, std::function<bool(int turns)> go_on) {
  const Color remembered = image.color;
  int alpha = Tenths(image.color.a), step = -1, turns = 0;
  while (go_on(turns)) {
    if (alpha >= 10) {
      ++turns;
      step = -1;
    } else if (alpha <= 0) {
      ++turns;
      step = 1;
    }
    alpha += step;
    image.color.a = alpha / 10.0f;
    co_await WaitRealtime(step_wait);
  }
  image.color = remembered;
}

}  // namespace plk::animation
