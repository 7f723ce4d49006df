// The small window that announces a booster, the reward of a video or of a rating, or a trophy won.
#pragma once

#include <array>

#include "engine/Behaviour.h"
#include "engine/Elements.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "state/GameData.h"

namespace plk {

class Trad;

class BonusStrip : public Behaviour {
 public:
  static constexpr int VIDEO_REWARD = 5;  // bonusType of a video's or a rating's reward

  GameData* Data = nullptr;
  Trad* Traduction = nullptr;
  Image* BonusImg = nullptr;
  Text* YouWinBonus = nullptr;
  Text* Thx = nullptr;
  Text* BonusNumber = nullptr;
  std::array<SpriteRef, 6> BonusSprite;    // by bonusType: 0 life, 1 time, 2 pause, 3 next, 5 reward
  std::array<SpriteRef, 4> TrophySprite;   // Normal, by sub-mode
  std::array<SpriteRef, 4> TrophyReverse;  // Reverse, by sub-mode
  int bonusType = 0;
  int TrophyType = 0;
  bool Trophy = false;
  bool RateBonus = false;
  Template Tuto;
  bool DisplayTuto = false;

  void Start() override { UpdateUI(); }
  void UpdateUI();
  void CloseWindow();
};

void BuildBonusStrip(Node& root);

}  // namespace plk
