// Building a level: category, items, photographs, the place of the odd picture.
#include "GamePlay.h"

#include <algorithm>

#include "Shuffle.h"
#include "engine/Node.h"
#include "engine/Random.h"

namespace plk {

// Builds a level: ChooseImages draws a category, an odd and a common item and the odd picture's
// place, then writes three photograph names to TmpImageName. SetupLevel shuts the pictures and
// starts the turn that reveals them and reopens them at its end. Answer must be all false on
// entry, because the draw sets one flag and shuffles it.
const ItemGrid& GamePlay::GridOf(int category) const {
  return Data->ItemList.at(Data->CategorieList[static_cast<size_t>(category)]);
}

void GamePlay::ChooseImages() {
  const int level = Data->Level[static_cast<size_t>(Data->GameMode)];
  if (Data->SubMode == GameData::CLASSIC) GoalLevel = Data->GoalOf(level);
  const int g = level == 0 ? Data->StartGroup : GetNewRange();
  OLdCat = Data->ItemTrad.at(Data->CategorieList[static_cast<size_t>(g)]);

  const ItemGrid& grid = GridOf(g);
  const int n = static_cast<int>(grid.size());
  const int o = Random::Range(0, n);
  const int c = GetNewDir(o, g);
  const bool reverse = Data->GameMode == GameData::REVERSE;
  // The right item is the odd one in Normal and the common one in Reverse. With o = 2 and c = 5,
  // Reverse gives GoodGroup 5 and WronGroup 2; the loss panel names both.
  GoodGroup = reverse ? c : o;
  WronGroup = reverse ? o : c;
  const int v = Random::Range(0, static_cast<int>(CommonImages.size()));

  const int p = GetgoodPLace(LastGood);
  Data->Answer[static_cast<size_t>(p)] = true;
  Shuffle(Data->Answer, 0);
  // Counts the times the shuffle leaves the flag on the drawn place. At the second, the place is
  // drawn again; LastGood is already p by then, so the new draw leans away from it.
  if (Data->Answer[static_cast<size_t>(p)] && ++OldPlaceTwice == 2) {
    OldPlaceTwice = 0;
    const int p2 = GetgoodPLace(LastGood);
    Data->Answer = {};
    Data->Answer[static_cast<size_t>(p2)] = true;
  }
  const int odd_place =
      static_cast<int>(std::find(Data->Answer.begin(), Data->Answer.end(), true) - Data->Answer.begin());

  // Must be set before ShuffleIMages, which reads the common item's row from it.
  Data->ImageList = grid;
  TmpImageName[static_cast<size_t>(odd_place)] = grid[static_cast<size_t>(o)][static_cast<size_t>(v)];
  ShuffleIMages(c);
  DispatchImages();
  SetupLevel();
}

int GamePlay::GetNewRange() {
  const int categories = static_cast<int>(Data->CategorieList.size());
  int g;
  // Once the list is as long as the category list, it is emptied and any category may come, even
  // the latest one.
  if (static_cast<int>(CatList.size()) == categories) {
    ResetList();
    g = Random::Range(0, categories);
  } else {
    g = Random::Range(0, categories);
    // Gives up after MaxTry redraws and accepts a repeat, so CatList can hold duplicates.
    for (int tries = 0; tries < Data->MaxTry && CheckRange(g); ++tries) g = Random::Range(0, categories);
  }
  CatList.push_back(g);
  return g;
}

bool GamePlay::CheckRange(int comp) const { return std::find(CatList.begin(), CatList.end(), comp) != CatList.end(); }

int GamePlay::GetNewDir(int OddGroup, int GlobalGroup) {
  const int n = static_cast<int>(GridOf(GlobalGroup).size());
  int c;
  // Needs a category of at least two items; with one, the loop would not end.
  do c = Random::Range(0, n);
  while (c == OddGroup);
  return c;
}

int GamePlay::GetgoodPLace(int oldPLace) {
  int place;
  if (firstTime) {
    place = Random::Range(0, 3);
    firstTime = false;
  } else {
    place = Random::Range(0, 3);
    // At most four draws in all, so the old place can still come back.
    for (int draw = 1; draw < 4 && place == oldPLace; ++draw) place = Random::Range(0, 3);
  }
  LastGood = place;
  return place;
}

void GamePlay::ShuffleIMages(int CommonSubGroupe) {
  const auto& row = Data->ImageList[static_cast<size_t>(CommonSubGroupe)];
  // Each item's row must hold at least four photographs.
  for (size_t i = 0; i < CommonImages.size(); ++i) CommonImages[i] = row[i];
  Shuffle(CommonImages, 0);
}

void GamePlay::DispatchImages() {
  size_t next = 0;
  // Needs exactly one true flag. With Answer {false, true, false}, the first two shuffled names go
  // to places 0 and 2, so no photograph shows twice.
  for (size_t place = 0; place < 3; ++place)
    if (!Data->Answer[place]) TmpImageName[place] = CommonImages[next++];
}

bool GamePlay::CheckDistrib(const std::array<int, 3>& Newdistrib) const { return Newdistrib == LastDistrib; }

void GamePlay::SetupLevel() {
  ButtonGesture(false);
  // With no life in reserve, a malus of zero or less ends the game at the first wrong touch.
  if (Data->SubMode == GameData::SUDDEN_DEATH || Data->SubMode == GameData::SUPREME) Data->LifeNumber = 0;
  StartSequence(TurnRepLetterHorizontally(false, false));
}

void GamePlay::ResetGame() {
  Data->Answer = {};
  TmpImageName = {"Images0", "Images1", "Images2"};
  if (Data->GameMode == GameData::REVERSE) ReverseState = {};
}

void GamePlay::ButtonGesture(bool Interact) {
  level_touchable_ = Interact;
  ShowTouchability();
}

void GamePlay::ShowTouchability() {
  for (size_t place = 0; place < 3; ++place) FourPics[place]->button()->interactable = level_touchable_ && !paused_;
}

}  // namespace plk
