// The single-player game screen. Levels are built and revealed as the game's rules say; judging
// the touches, lives, the clock and the boosters come with the rest of the game.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "catalogue/PhotoScreen.h"
#include "state/GameData.h"

namespace plk {

class GamePlay : public PhotoScreen {
 public:
  GameData* Data = nullptr;

  // Level building.
  std::array<std::string, 3> TmpImageName{"Images0", "Images1", "Images2"};
  std::array<std::string, 4> CommonImages{"CommonImg0", "CommonImg1", "CommonImg2", "CommonImg3"};
  std::array<bool, 3> ReverseState{};
  int GoalLevel = 0;
  int OLdCat = 0;
  int GoodGroup = 0;
  int WronGroup = 0;
  int LastGood = 0;
  int OldPlaceTwice = 0;
  const std::array<int, 3> LastDistrib{0, 1, 2};
  int distribtwice = 0;
  bool firstTime = true;
  std::vector<int> CatList;

  // Elements.
  std::array<Node*, 3> FourPics{};     // the picture buttons, turned by scaling
  std::array<Image*, 3> TreeImages{};  // the images that receive the photographs
  SpriteRef BaseSprite;                // the card back
  bool Loosed = false;

  void Start() override;
  void BtnPicture(int place);

  void ChooseImages();
  int GetNewRange();
  bool CheckRange(int comp) const;
  int GetNewDir(int OddGroup, int GlobalGroup);
  int GetgoodPLace(int oldPLace);
  void ShuffleIMages(int CommonSubGroupe);
  void DispatchImages();
  bool CheckDistrib(const std::array<int, 3>& Newdistrib) const;
  void SetupLevel();
  void ResetGame();
  void ResetList() { CatList.clear(); }
  void ButtonGesture(bool Interact);

  // The turning of the three pictures, one after the other.
  Sequence TurnRepLetterHorizontally(bool reset, bool win);
  // The reveal order of a turn; every turn draws it the same way.
  std::array<int, 3> ChooseRevealOrder();

 protected:
  std::string PhotoNameOf(int slot) const override { return TmpImageName[static_cast<size_t>(slot)]; }
  std::vector<Image*> ImagesOf(int slot) const override { return {TreeImages[static_cast<size_t>(slot)]}; }

 private:
  const ItemGrid& GridOf(int category) const;
};

void BuildGamePlay(Node& root);

}  // namespace plk
