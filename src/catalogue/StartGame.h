// The start-up screen: loads the progress, builds the catalogue, asks for consent the first time,
// then hands over to the first game (while the Normal tutorial is not done) or the main menu.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Elements.h"
#include "engine/Scene.h"
#include "state/GameData.h"

namespace plk {

class StartGame : public Behaviour {
 public:
  GameData* Data = nullptr;
  Template Mainmenu;
  Template Game;
  Template RGPD;
  float waitToLaunchGame = 0.6f;  // [s] set by the template
  Text* Loading = nullptr;
  ItemGrid FruitList, LegumeList, Plats, DrinkList, EpicesList, VehiculesList, AnimalList, LieuList, ObjetsList,
      ColorsList, ColorsListbis;

  void Start() override;
  void LoadState();
  void CreateGame();
  void CheckImages();
  void LaunchRGPD();
  void LaunchGame();
  std::string Translate();

 private:
  // The grids in the order of the category list.
  std::array<const ItemGrid*, 11> Grids() const;
};

void BuildStartGame(Node& root);

}  // namespace plk
