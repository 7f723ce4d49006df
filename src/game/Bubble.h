// A fading bubble that glides across the end-of-level screen, then goes.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Elements.h"
#include "engine/Math.h"

namespace plk {

class Bubble : public Behaviour {
 public:
  Vec2 StartPoint, EndPoint;  // where it glides to, and where it appears
  float FadeAmount = 0.05f;   // alpha lost per fade step; set by the template
  float FadeTiming = 0.1f;    // [s] game time between fade steps
  float Speed = 2;            // [s] game time to reach StartPoint
  Color BubbuleColor;
  float FinalSpeed = 0;
  Image* Bulle = nullptr;
  float t = 0;  // [s] since creation

  void Start() override;  // the creator sets the two points first
  void Update() override;

 private:
  Sequence Fade();
};

void BuildBubble(Node& root);

}  // namespace plk
