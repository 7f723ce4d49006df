// When a card's hand shows: the first tutorial level of a mode, over the picture to touch.
#include "CardScript.h"

#include "engine/Node.h"

namespace plk {

// Runs after the game screen has built its first level, so the answer pattern is known.
void CardScript::Start() {
  Data = GameData::instance;
  const bool odd = Data->Answer[static_cast<size_t>(Place)];
  if (Data->GameMode == GameData::NORMAL)
    Show = !Data->Tuto[GameData::NORMAL] && Data->Level[GameData::NORMAL] == 0 && odd;
  else if (Data->GameMode == GameData::REVERSE)
    Show = !Data->Tuto[GameData::REVERSE] && Data->Level[GameData::REVERSE] == 0 && !odd;
}

void CardScript::Update() {
  if (Data->SHowHands && Show) {
    Show = false;
    ShowHand();
  }
}

void CardScript::ShowHand() { TutoHand->SetActive(true); }

}  // namespace plk
