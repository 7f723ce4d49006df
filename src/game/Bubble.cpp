// The bubble's glide (eased by elapsed time) and its fade, both in game time.
#include "Bubble.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Node.h"

namespace plk {

void Bubble::Start() {
  BubbuleColor = Bulle->color;
  GetNode().SetLocalPosition(EndPoint);
  StartSequence(Fade());
}

void Bubble::Update() {
  const float dt = static_cast<float>(GetEngine().GetClock().GameDelta());
  if (dt <= 0) return;  // a paused game holds the bubble where it is
  t += dt;
  FinalSpeed = t / Speed;
  GetNode().SetLocalPosition(Vec2::Lerp(GetNode().LocalPosition(), StartPoint, std::clamp(FinalSpeed, 0.0f, 1.0f)));
}

Sequence Bubble::Fade() {
  while (BubbuleColor.a > 0) {
    BubbuleColor.a -= FadeAmount;
    Bulle->color = BubbuleColor;
    co_await WaitGameTime(FadeTiming);
  }
  Destroy(&GetNode());
}

}  // namespace plk
