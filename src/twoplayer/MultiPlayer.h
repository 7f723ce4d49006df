// The two-player match, in its first form: a screen that names the mode and leads back to the main
// menu. The match itself comes with the two-player game.
#pragma once

#include "platform/Behaviour.h"
#include "platform/Elements.h"
#include "platform/Scene.h"

namespace plk {

class MultiPlayer : public Behaviour {
 public:
  Text* Title = nullptr;
  Text* BackText = nullptr;
  Template MainMenu;

  void Start() override;
  void BtnBack();
};

void BuildMultiPlayer(Node& root);

}  // namespace plk
