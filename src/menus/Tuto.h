// The rules and boosters pages, opened from the rules screen and closing back to it.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Elements.h"
#include "engine/Scene.h"

namespace plk {

class Trad;

class Tuto : public Behaviour {
 public:
  static constexpr int RULES = 1, BOOSTERS = 2;  // Tutostep

  Trad* Traduction = nullptr;
  int Tutostep = RULES;
  bool fromMain = false;  // handed over from the rules screen and back
  Node* Tuto0 = nullptr;  // the rules page
  Node* Tuto1 = nullptr;  // the boosters page
  Text* How = nullptr;
  Text* GameRulz = nullptr;
  Text* TryNumber = nullptr;
  Text* TimeLeft = nullptr;
  Text* BoosterGive = nullptr;
  Text* Boosters0 = nullptr;
  Text* Boosters1 = nullptr;
  Text* Boosters2 = nullptr;
  Text* Boosters3 = nullptr;
  Template MenuHowTo;

  void Start() override;
  void UpdateUI();
  void TranslateTuto();
  void LaunchGamePlay();
};

void BuildTuto(Node& root);

}  // namespace plk
