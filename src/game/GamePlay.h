// The single-player game screen: builds and reveals levels, judges touches, counts lives and levels
// won in a row, runs the clock and ends a game on its result panel.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "catalogue/PhotoScreen.h"
#include "engine/Scene.h"
#include "state/GameData.h"

namespace plk {

class AdManager;
class BtnBottom;
class TimeBar;

class GamePlay : public PhotoScreen {
 public:
  GameData* Data = nullptr;
  AdManager* adManager = nullptr;
  TimeBar* TimeBarSCript = nullptr;
  int LevelDoneInaRow = 0;
  int ExtraLife = 0;
  bool FirstLaunchTimer = true;
  int MultiWin = 0;
  int LifeDisplayed = 0;
  int LevelNumberDisplayed = 0;
  bool RepVibs = false;
  float decreaseFactor = 1.0f;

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
  std::array<Node*, 4> FourPics{};     // the picture buttons, turned by scaling; then the pause button
  std::array<Image*, 3> TreeImages{};  // the images that receive the photographs
  std::array<Node*, 3> Tic{};          // the marks over the pictures
  std::array<Node*, 3> HandsList{};    // the tutorial's pointing hands
  SpriteRef Ok, Nok, BaseSprite;       // right mark, wrong mark, card back
  Node* Loose = nullptr;               // the result panel
  Text* YouLoose = nullptr;
  Node* Answer = nullptr;  // the panel that names the two items after a lost game
  Text* GoodAnswer = nullptr;
  Text* BadAnswer = nullptr;
  Text* LevelNumber = nullptr;
  Text* PointNumber = nullptr;
  Node* hand = nullptr;        // the lives icon
  Node* lifeNumber = nullptr;  // the lives counter
  Node* TimerIcon = nullptr;
  Node* FndTimebar = nullptr;
  Node* Rep = nullptr;  // what a wrong touch shakes
  Template Tuto, Retry, continueVids;
  bool Loosed = false;

  void Start() override;
  void Update() override;

  // Touches, lives, the end of a game.
  void ValidTouch(int Touched);
  void ManageLifeNumber(int Extralife);
  void ChangeLevelPoint(int Amount);
  void FinaliseTIc(bool win);
  void LoosingSequence();
  void WinSequence();
  void EndSequence();
  void LaunchDisapear();
  void LaunchRetryMenu();
  void LaunchContinueVidsMenu();
  void retryGame(int Extralife, int ExtraPause, int ExtraNext);
  void ContinuePlaying(int Extralife);
  void UpdateGuiInfo();

  // The boosters of the bottom bar.
  void LockOnPause(bool Interact);
  void ButtonNextLevel();
  bool PicturesTouchable() const { return FourPics[0]->button()->interactable; }

  // The clock of a level.
  float GetGoodTimer() const;
  void TimeGesture();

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

  // Animations: the pictures turning one after the other, the mark over a touched picture, the
  // result panel growing and shrinking, the shake of a wrong touch.
  Sequence TurnRepLetterHorizontally(bool reset, bool win);
  Sequence TurnTic(bool Result, int what, bool win);
  Sequence Grow(bool win);
  Sequence Disapear();
  Sequence ShakeIt();
  void Reset() { RepVibs = false; }
  // The reveal order of a turn; every turn draws it the same way.
  std::array<int, 3> ChooseRevealOrder();

 protected:
  std::string PhotoNameOf(int slot) const override { return TmpImageName[static_cast<size_t>(slot)]; }
  std::vector<Image*> ImagesOf(int slot) const override { return {TreeImages[static_cast<size_t>(slot)]}; }

 private:
  const ItemGrid& GridOf(int category) const;
  bool TutorialDone() const { return Data->Tuto[static_cast<size_t>(Data->GameMode)]; }
  int Goal() const;
  BtnBottom* BottomBar() const;
  void RefreshBottomBar();
  void OpenNextScreen();
  void ShowTouchability();

  // The pictures' touchability as the level sets it, and whether a pause hides it: a pause keeps
  // the level's own state, so resuming gives back what the level had, and a level that opens
  // during a pause stays shut until the game resumes. The pause button is not among them: the
  // bottom bar arms and disarms it by the pause reserve alone.
  bool level_touchable_ = false;
  bool paused_ = false;
};

void BuildGamePlay(Node& root);

}  // namespace plk
