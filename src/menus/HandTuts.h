// The hint text on the game screen's pointing hand.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Elements.h"

namespace plk {

class HandTuts : public Behaviour {
 public:
  Text* HandText = nullptr;
  int GameType = 0;
  void Start() override { translateText(); }
  void translateText();
};

}  // namespace plk
