// The trophy screen: how each of the eight trophies is won, with a mark on those already won.
#pragma once

#include <array>

#include "engine/Behaviour.h"
#include "engine/Elements.h"
#include "state/GameData.h"

namespace plk {

class MenuMain;

class TrophyPage : public Behaviour {
 public:
  GameData* Data = nullptr;
  MenuMain* MainMenu = nullptr;
  // [mode][sub-mode]: HowTowinTrophy[1][3] is the label of the Reverse Supreme trophy.
  std::array<std::array<Text*, 4>, 2> HowTowinTrophy{};
  Text* BackBTnTxt = nullptr;
  std::array<Image*, 4> NormalTrophys{};
  std::array<Image*, 4> ReversedTrophys{};
  std::array<Node*, 4> NormalTic{};
  std::array<Node*, 4> ReverseTic{};

  void Start() override;
  void Translate();
  void UpdateTrophysAndTic();
  void CloseMenu();
};

void BuildTrophyPage(Node& root);

}  // namespace plk
