// The bottom bar of the game screen: the pause and next boosters of a Classic game, with the
// number left of each.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Elements.h"
#include "engine/Sprite.h"
#include "state/GameData.h"

namespace plk {

class BtnBottom : public Behaviour {
 public:
  bool Pause = false;  // armed: made touchable because pause boosters were there
  bool Next = false;
  Node* BtnPause = nullptr;
  Node* BtnNext = nullptr;
  Image* PauseImage = nullptr;  // what the pause button shows
  SpriteRef PauseSprite, Playsprite;
  Text* PauseNumber = nullptr;
  Text* NextNumber = nullptr;
  bool OnPause = false;
  GameData* Data = nullptr;

  void Start() override;
  void Update() override;
  void CheckBtnState();
  void PauseGame();
  void NexLevel();
};

void BuildBtnBottom(Node& parent);

}  // namespace plk
