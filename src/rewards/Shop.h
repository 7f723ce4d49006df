// The rewards shop over the screen between games: the free life waiting for the coming game, and
// four boosters, each for a watched video, with the reserves they fill.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Elements.h"
#include "engine/Scene.h"
#include "state/GameData.h"

namespace plk {

class AdManager;
class Trad;

class Shop : public Behaviour {
 public:
  Text *FreeLife = nullptr, *RewardLife = nullptr, *TimeReward = nullptr, *PauseReward = nullptr, *NextReward = nullptr;
  Text *ExtraLifeNum = nullptr, *RewardLifeNum = nullptr, *TimeRewardNum = nullptr, *PauseRewardNum = nullptr,
       *NextRewardNum = nullptr;
  // Reserve counters. PauseNum shows the next reserve and NextNum the pause reserve; the template
  // puts each in the row of the booster it counts.
  Text *LifeNum = nullptr, *TimeNum = nullptr, *PauseNum = nullptr, *NextNum = nullptr;
  Text *Back = nullptr, *TitleShop = nullptr;
  Button* ExtraLife = nullptr;
  Template Message, Info;
  GameData* Data = nullptr;
  AdManager* admanager = nullptr;
  Trad* Traduction = nullptr;

  void Start() override;
  void Update() override;

  void GetFreeLife();
  void RewardExtraLife();
  void RewardTime();
  void RewardNext();   // a pause booster
  void RewardPause();  // a next booster
  void BackFromHere();

 private:
  void WatchFor(int kind);
};

void BuildShop(Node& root);

}  // namespace plk
