// Dots that appear one after the other, as if something were being typed.
#pragma once

#include <vector>

#include "engine/Behaviour.h"

namespace plk {

class MOveDots : public Behaviour {
 public:
  std::vector<Node*> Dots;  // hidden at first, shown in this order
  float DotStart = 1;       // [s] before the first dot
  float DotSpeed = 0.5f;    // [s] between dots
  void Start() override;
  Sequence BlinkDots();
};

}  // namespace plk
