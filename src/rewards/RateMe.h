// The rating prompt: one to five stars; a rating is remembered, the fifth star leads to the store's
// page, and a rating asked for by the player earns boosters.
#pragma once

#include <array>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Elements.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "state/GameData.h"

namespace plk {

class Trad;

class RateMe : public Behaviour {
 public:
  std::array<Node*, 5> ButtonStar{};
  SpriteRef StarOn, StarOff;
  Text *RateText = nullptr, *RateUs = nullptr, *Later = nullptr, *NoThanks = nullptr;
  Node* RateTextNode = nullptr;  // what the warning blinks
  Template Bonus;
  int RateAmount = 0;
  bool Rated = false;
  bool RedText = false;
  std::string falseTxt;
  bool GiveBonus = true;  // set by the opener
  GameData* Data = nullptr;
  Trad* Traduction = nullptr;

  void Start() override;
  void UpdateStars(int StarNumber);
  void ValidRate();
  void RateLater() { Destroy(&GetNode()); }
  void IDontWantToRateThisApp() { Destroy(&GetNode()); }
  void GiveBonusRate();
  Sequence FlashText();
};

void BuildRateMe(Node& root);

}  // namespace plk
