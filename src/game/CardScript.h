// A picture card's tutorial hand: in a mode's first tutorial game it points at the picture to
// touch once the level has been revealed.
#pragma once

#include "engine/Behaviour.h"
#include "state/GameData.h"

namespace plk {

class CardScript : public Behaviour {
 public:
  Node* TutoHand = nullptr;
  int GameType = 0;       // handed to the hand
  int NumberOfLevel = 0;  // declared by the card, not used
  int Place = 0;          // the card's place 0..2
  bool Show = false;
  GameData* Data = nullptr;

  void Start() override;
  void Update() override;
  void ShowHand();
};

}  // namespace plk
