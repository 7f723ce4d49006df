// Sets how far a touch must move before it is a drag, scaled with the canvas so it feels the same
// on every screen density.
#pragma once

#include "engine/Behaviour.h"

namespace plk {

class Canvas;

class ScrollGesture : public Behaviour {
 public:
  static constexpr float THRESHOLD = 5;  // [canvas units]
  const Canvas* myCanvas = nullptr;      // null: the engine's canvas

  void Start() override;
};

}  // namespace plk
