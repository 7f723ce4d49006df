// The two-player match on one device: two rows of the same three pictures, one row facing each
// player; the first to touch the odd picture wins the level, a common picture costs tries.
#pragma once

#include <array>
#include <string>

#include "catalogue/PhotoScreen.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "state/GameData.h"

namespace plk {

class MultiPlayer : public PhotoScreen {
 public:
  GameData* Data = nullptr;
  std::array<Node*, 3> FourPicsP1{}, FourPicsP2{};  // the touchable pictures, by place
  std::array<Image*, 3> TreeImagesP1{}, TreeImagesP2{};
  std::array<Node*, 3> TicP1{}, TicP2{};  // the marks over the places
  SpriteRef Ok, Nok, BaseSprite;
  Node* Loose = nullptr;  // the result banner
  Text *PLayer1WInLoose = nullptr, *PLayer2WinLoose = nullptr;
  Text *LevelNumberP1 = nullptr, *LevelNumberP2 = nullptr;
  Text *PointNumberP1 = nullptr, *PointNumberP2 = nullptr;
  Template Retry;

  std::array<std::string, 3> TmpImageName{"Images0", "Images1", "Images2"};
  std::array<std::string, 3> CommonImages{"CommonImg0", "CommonImg1", "CommonImg0"};
  std::array<bool, 3>* TmpANswers = nullptr;         // after the first level, the record's Answer itself
  int LevelDoneInaRowP1 = 0, LevelDoneInaRowP2 = 0;  // levels won in this match
  int ExtraLifeP1 = 0, ExtraLifeP2 = 0;              // tries left
  int P1Lvl = 0, P2Lvl = 0, P1Life = 0, P2Life = 0;  // what the counters show
  bool Player1Win = false, Player2Win = false;
  bool Loosed = false;

  void Start() override;
  void Update() override;

  void ValidTouchPlayerOne(int Touched) { ValidTouch(Touched, 1); }
  void ValidTouchPlayerTwo(int Touched) { ValidTouch(Touched, 2); }
  void ValidTouch(int Touched, int Player);
  void ChangeLevelPoint(int Amount, int Player);
  void PlayerWInLoose(bool PLayer1, bool Player2);
  void LoosingSequence();

  void ChooseImages();
  void ShuffleIMages(int Group, int CommonSubGroupe);
  int GetNewDir(int OddGroup);
  void SetupLevel();
  void ResetGame();
  void retryGame();
  void ButtonGesture(bool Interact);
  void UpdateGuiInfo();
  void PauseMenu();
  void LaunchRetryMenu();
  bool PicturesTouchable() const { return FourPicsP1[0]->button()->interactable; }

  Sequence TurnRepLetterHorizontally(bool reset);
  Sequence TurnTic(bool Result, int what, int Player);
  Sequence Grow();
  Sequence Disapear();
  void LaunchDisapear() { StartSequence(Disapear()); }

 protected:
  std::string PhotoNameOf(int slot) const override { return TmpImageName[static_cast<size_t>(slot)]; }
  // Both rows show the same photograph at a place.
  std::vector<Image*> ImagesOf(int slot) const override {
    return {TreeImagesP1[static_cast<size_t>(slot)], TreeImagesP2[static_cast<size_t>(slot)]};
  }
};

void BuildMultiPlayer(Node& root);

}  // namespace plk
