// A small screen for tests of the engine's wiring: a title and one touchable button that counts its taps.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Elements.h"

namespace plk::test {

class SampleScreen : public Behaviour {
 public:
  Text* Counter = nullptr;
  Node* TitleNode = nullptr;
  int Taps = 0;

  void Start() override;
  void BtnTouch();

 private:
  Sequence Bounce();
};

void BuildSampleScreen(Node& root);

}  // namespace plk::test
