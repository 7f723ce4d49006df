// The screen between single-player games, in its first form: before a Classic game ("Play"), or after
// a game with its score, a new game, or back to the menu. Boosters, records, trophies and the rest
// come with the screen itself.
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
  Template Mainmenu, GamePlay;

  void Start() override;
  void BtnBegin();
  void BtnRetry();
  void BtnBackToMain();
};

void BuildRetry(Node& root);

}  // namespace plk
