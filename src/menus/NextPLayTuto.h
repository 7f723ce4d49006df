// The hint beside the hand that points to the next game, on the end-of-level screen.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Elements.h"

namespace plk {

class NextPLayTuto : public Behaviour {
 public:
  Text* NextText = nullptr;
  void Start() override { TradText(); }
  void TradText();
};

}  // namespace plk
