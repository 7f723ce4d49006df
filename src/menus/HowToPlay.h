// The rules screen laid over others: two pages to choose from, and back.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Elements.h"
#include "engine/Scene.h"

namespace plk {

class HowToPlay : public Behaviour {
 public:
  Text* Title = nullptr;
  Text* Back = nullptr;
  Text* Rules = nullptr;
  Text* Bonus = nullptr;
  bool fromMain = false;  // opened from the main menu: closing shows its side menus again
  Template TutoHowto;

  void Start() override { Translate(); }
  void Translate();
  void LaunchRules() { LaunchTutoInstance(1); }
  void LaunchBonusExplaination() { LaunchTutoInstance(2); }
  void LaunchTutoInstance(int what);
  void BtnBack();
};

void BuildHowToPlay(Node& root);

}  // namespace plk
