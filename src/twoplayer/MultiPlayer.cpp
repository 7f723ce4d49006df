// The two-player match: building a level from the first items of a category, judging both rows'
// touches, tries and levels, the end of a match.
#include "MultiPlayer.h"

#include <algorithm>

#include "MultiLoose.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "game/Shuffle.h"

namespace plk {
namespace {
// Runs the match as a loop with the animation sequences. ChooseImages deals a level and SetupLevel
// turns it up with the pictures locked; ValidTouch books a touch and starts TurnTic, which after a
// right one deals the next level or ends the match. When a player runs out of tries,
// ChangeLevelPoint ends it directly. Dealing and judging share Data->Answer, which marks the odd
// picture's place and must be all false before ChooseImages.
constexpr int ITEMS_IN_PLAY = 4;   // only the first items of a category take part
constexpr int PHOTOS_IN_PLAY = 3;  // and only their first photographs
}  // namespace

void MultiPlayer::Start() {
  Data = GameData::instance;
  ExtraLifeP1 = Data->MultiPLayerLife[0];
  ExtraLifeP2 = Data->MultiPLayerLife[1];
  Data->Answer = {};
  ChooseImages();
  UpdateGuiInfo();
}

void MultiPlayer::Update() {
  LevelNumberP1->text = std::to_string(P1Lvl) + "/" + std::to_string(Data->MultiLevelToWin[0]);
  LevelNumberP2->text = std::to_string(P2Lvl) + "/" + std::to_string(Data->MultiLevelToWin[1]);
  PointNumberP1->text = "X" + std::to_string(P1Life);
  PointNumberP2->text = "X" + std::to_string(P2Life);
}

// Indexing is unchecked: a category needs at least four items, each with at least three
// photographs.
void MultiPlayer::ChooseImages() {
  const int g = Random::Range(0, static_cast<int>(Data->CategorieList.size()));
  const int b = Random::Range(0, ITEMS_IN_PLAY);
  const int c = GetNewDir(b);
  const int v = Random::Range(0, PHOTOS_IN_PLAY);

  // One flag is raised and then shuffled to its place, so the search below finds it.
  Data->Answer[static_cast<size_t>(Random::Range(0, 2))] = true;
  TmpANswers = &Data->Answer;
  Shuffle(Data->Answer, 0);
  const auto p = static_cast<size_t>(std::find(Data->Answer.begin(), Data->Answer.end(), true) - Data->Answer.begin());

  // Must be set before ShuffleIMages, which reads the common photographs from it.
  Data->ImageList = Data->ItemList.at(Data->CategorieList[static_cast<size_t>(g)]);
  TmpImageName[p] = Data->ImageList[static_cast<size_t>(b)][static_cast<size_t>(v)];
  ShuffleIMages(g, c);
  // With the odd picture at place 1, places 0 and 2 take CommonImages[0] and [1]; the third goes
  // unshown.
  size_t next = 0;
  for (size_t place = 0; place < 3; ++place)
    if (!Data->Answer[place]) TmpImageName[place] = CommonImages[next++];
  SetupLevel();
}

void MultiPlayer::ShuffleIMages(int /*Group*/, int CommonSubGroupe) {
  const auto& row = Data->ImageList[static_cast<size_t>(CommonSubGroupe)];
  for (size_t i = 0; i < CommonImages.size(); ++i) CommonImages[i] = row[i];
  Shuffle(CommonImages, 0);
}

int MultiPlayer::GetNewDir(int OddGroup) {
  // Redraws until the item differs from the odd one, which needs ITEMS_IN_PLAY to be at least 2.
  int c = Random::Range(0, ITEMS_IN_PLAY);
  while (c == OddGroup) c = Random::Range(0, ITEMS_IN_PLAY);
  return c;
}

void MultiPlayer::SetupLevel() {
  ButtonGesture(false);
  StartSequence(TurnRepLetterHorizontally(false));
}

void MultiPlayer::ResetGame() {
  Data->Answer = {};
  if (TmpANswers) *TmpANswers = {};
  TmpImageName = {"Images0", "Images1", "Images2"};
}

void MultiPlayer::ValidTouch(int Touched, int Player) {
  if (Data->Answer[static_cast<size_t>(Touched)]) {
    ++(Player == 1 ? LevelDoneInaRowP1 : LevelDoneInaRowP2);
    // In the same frame: a second finger on the odd picture finds it untouchable.
    ButtonGesture(false);
    StartSequence(TurnTic(true, Touched, Player));
    return;
  }
  ChangeLevelPoint(Data->MalusFalseImage, Player);
  StartSequence(TurnTic(false, Touched, Player));
  if (Data->Options[GameData::VIBRATION]) GetEngine().GetDevice().Vibrate();
}

// Amount is added, so a cost must be negative: with 1 try left and -1, player 1 reaches 0 and
// player 2 is named the winner.
void MultiPlayer::ChangeLevelPoint(int Amount, int Player) {
  if (Player == 1) ExtraLifeP1 += Amount;
  if (Player == 2) ExtraLifeP2 += Amount;
  if (ExtraLifeP1 <= 0) {
    PlayerWInLoose(false, true);
  } else if (ExtraLifeP2 > 0) {
    return;  // the match goes on
  }
  if (ExtraLifeP2 <= 0) PlayerWInLoose(true, false);
  ButtonGesture(false);
  ExtraLifeP1 = ExtraLifeP2 = 0;
  LoosingSequence();
}

void MultiPlayer::PlayerWInLoose(bool PLayer1, bool Player2) {
  Player1Win = PLayer1;
  Player2Win = Player2;
}

void MultiPlayer::LoosingSequence() {
  // Keeps a second call from starting the banner and the closing turn again; the flag drops once a
  // new level has turned up.
  if (Loosed) return;
  Loosed = true;
  StartSequence(Grow());
  ButtonGesture(false);
  StartSequence(TurnRepLetterHorizontally(true));
}

void MultiPlayer::retryGame() {
  LevelDoneInaRowP1 = LevelDoneInaRowP2 = 0;
  ExtraLifeP1 = Data->MultiPLayerLife[0];
  ExtraLifeP2 = Data->MultiPLayerLife[1];
  ResetGame();
  ChooseImages();
  UpdateGuiInfo();
}

void MultiPlayer::ButtonGesture(bool Interact) {
  for (auto* row : {&FourPicsP1, &FourPicsP2})
    for (Node* picture : *row) picture->button()->interactable = Interact;
}

// The counters show these copies, not the live counts, so the effect of a touch appears only when
// TurnTic calls this after its mark.
void MultiPlayer::UpdateGuiInfo() {
  P1Life = ExtraLifeP1;
  P2Life = ExtraLifeP2;
  P1Lvl = LevelDoneInaRowP1;
  P2Lvl = LevelDoneInaRowP2;
}

void MultiPlayer::PauseMenu() {
  if (Node* panel = Instantiate(Retry.name, &GetNode())) panel->GetComponent<MultiLoose>()->Pause = true;
}

void MultiPlayer::LaunchRetryMenu() {
  if (Node* panel = Instantiate(Retry.name, &GetNode())) {
    auto* result = panel->GetComponent<MultiLoose>();
    result->P1win = Player1Win;
    result->P2win = Player2Win;
  }
}

}  // namespace plk
