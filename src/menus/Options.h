// The options panel over the main menu: music, sound and vibration switches, and each player's
// levels to win and tries for the two-player game; saved when closed.
#pragma once

#include <array>

#include "engine/Behaviour.h"
#include "engine/Elements.h"
#include "engine/Sprite.h"
#include "state/GameData.h"

namespace plk {

class Trad;

class Options : public Behaviour {
 public:
  GameData* Data = nullptr;
  Trad* Traduction = nullptr;
  Text* Music = nullptr;
  Text* Sound = nullptr;
  Text* Vibs = nullptr;
  Text* Player1Win = nullptr;
  Text* Player2Win = nullptr;
  Text* Player1TouchCount = nullptr;
  Text* Player2TouchCount = nullptr;
  Text* Player1WinTxt = nullptr;
  Text* Player2WinTxt = nullptr;
  Text* Player1TouchCountTxt = nullptr;
  Text* Player2TouchCountTxt = nullptr;
  std::array<Image*, 3> OptionIMG{};  // 0 music, 1 sound, 2 vibration
  SpriteRef On, Off;
  // By player: entry 0 player 1, entry 1 player 2. "Life" buttons change the tries, "Touch" buttons
  // the levels to win.
  std::array<Node*, 2> ButtonIncrLife{};
  std::array<Node*, 2> ButtonDecrLIfe{};
  std::array<Node*, 2> ButtonIncrTouch{};
  std::array<Node*, 2> ButtonDecrTouch{};
  bool fromMain = false;

  void Start() override;
  void Update() override;

  void OptionSwitch(int what);
  void IncreaseLife(int Who);
  void DecreaseLife(int Who);
  void IncreaseTouch(int Who);
  void DecreaseTouch(int Who);
  void QuitOPtion();
  void SaveState();
  void Translate();
  void UpdateUI();
};

void BuildOptions(Node& root);

}  // namespace plk
