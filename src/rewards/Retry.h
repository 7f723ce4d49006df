// The end-of-level screen, in its first form: the score of the game that ended, a new game, or back
// to the menu. Boosters, records, trophies and the rest come with the screen itself.
#pragma once

#include "platform/Behaviour.h"
#include "platform/Elements.h"
#include "platform/Scene.h"

namespace plk {

class Retry : public Behaviour {
 public:
  bool FromStart = false;
  Text* Title = nullptr;
  Text* Score = nullptr;
  Text* RetryText = nullptr;
  Text* BackText = nullptr;
  Template Mainmenu;

  void Start() override;
  void BtnRetry();
  void BtnBack();
};

void BuildRetry(Node& root);

}  // namespace plk
