// What the screen between games hands out: the tutorial's reward and its hand hint, a random booster
// after a won Classic game, the automatic rating prompt, the shop's free life.
#include <cmath>

#include "Retry.h"
#include "game/BonusStrip.h"
#include "game/Bubble.h"
#include "menus/TutoSTep.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "services/AnalyticsEvents.h"

namespace plk {
namespace {
constexpr double BLINK_STEP = 0.09;  // [s] between two alpha steps of a blink
constexpr double BUBBLE_TIME = 1.8;  // [s] the bubble sequence lasts

// Alphas move in tenths; counting them as whole tenths keeps the turning points exact.
int Tenths(float alpha) { return static_cast<int>(std::lround(alpha * 10)); }
}  // namespace

void Retry::TutorialEndAndBonuses() {
  if (!Data->Tuto[GameData::NORMAL] && !FromStart) {  // the very first game has just ended
    Data->Tuto[GameData::NORMAL] = true;
    GiveTUtoBonus();
    ManageExtraLife();
    SendTutorialEvent(*Data, "End Of Tuto Normal");
    return;
  }
  if (!Data->Tuto[GameData::REVERSE] && Data->GameMode == GameData::REVERSE) {
    Data->Tuto[GameData::REVERSE] = true;
    SendTutorialEvent(*Data, "End Of Tuto Reverse");
    SaveState();
  }
  if (Data->Tuto[GameData::NORMAL] && !FromStart && Data->SubMode == GameData::CLASSIC && Data->WinState) GiveBonus();
  ExtraPause = Data->ItemPause;
  ExtraNext = Data->ItemNext;
  ManageExtraLife();
}

void Retry::GiveTUtoBonus() {
  if (!NewTrophy) {
    Data->BonusToGive = Data->TutoBonusToGive;
    if (Node* strip = OpenStrip(LIFE, false, 0)) strip->GetComponent<plk::BonusStrip>()->DisplayTuto = true;
    AddSaturating(Data->ReserveLife, Data->BonusToGive);
  }
  SaveState();
}

void Retry::GiveBonus() {
  if (NewTrophy) return;  // the trophy's strip is showing
  if (Random::Range(0, 10) == 3) {
    const int kind = Random::Range(0, 4);
    const int amount = Random::Range(1, 5);
    OpenStrip(kind, false, 0);
    Data->BonusToGive = amount;
    int* reserves[4] = {&Data->ReserveLife, &Data->ReserveTime, &Data->ReservePause, &Data->ReserveNext};
    AddSaturating(*reserves[kind], amount);
  } else if (!Data->AldreaDyLaunchRate && !Data->Rate &&
             Data->Level[static_cast<size_t>(Data->GameMode)] > Data->minLvlToLaunchRate) {
    GiveRateBonus = false;  // a rating asked for by the game earns nothing
    BtnRateMe();
    Data->AldreaDyLaunchRate = true;
  }
  SaveState();
}

void Retry::ManageExtraLife() {
  if (Data->SubMode == GameData::CLASSIC && !Data->BonusLife) {
    Data->BonusShop = 1;
    Data->BonusLife = true;
  }
  if (Data->BonusShop == 1) Red->SetActive(true);
}

void Retry::DisplayHands(int what) {
  Tuto = true;
  ManageAllButton(false);
  Hands[static_cast<size_t>(what)]->SetActive(true);
  optionToBlink = what;
  StartSequence(BlinkHand(what));
  WholeBtn[static_cast<size_t>(what)]->interactable = true;
}

void Retry::ENdUpTuto() {
  if (!Tuto) return;
  ManageAllButton(true);
  if (Node* step = FindWithTag("TutoStep")) step->GetComponent<TutoSTep>()->DestroyObject();
  for (Node* hand : Hands) hand->SetActive(false);
  StartSequence(BubblePop(LIFE));
  StartSequence(blinkOption());
  SaveState();
}

void Retry::LockButton() {
  for (Button* b : ButtonToLock) b->interactable = false;
}

void Retry::ManageAllButton(bool interact) {
  for (Button* b : WholeBtn) b->interactable = interact;
}

Sequence Retry::BlinkHand(int what) {
  Image& image = *Hands[static_cast<size_t>(what)]->image();
  const Color remembered = image.color;
  int alpha = Tenths(image.color.a), step = -1;
  while (Tuto) {
    if (alpha >= 10) step = -1;
    if (alpha <= 0) step = 1;
    alpha += step;
    image.color.a = alpha / 10.0f;
    co_await WaitRealtime(BLINK_STEP);
  }
  image.color = remembered;
}

Sequence Retry::BubblePop(int what) {
  Node* from = StripPos[static_cast<size_t>(what)];
  if (Node* node = Instantiate(Bubble.name, from, &GetNode())) {
    auto* bubble = node->GetComponent<plk::Bubble>();
    bubble->StartPoint = from->LocalPosition();
    bubble->EndPoint = BtnPos[static_cast<size_t>(what)]->LocalPosition();
  }
  co_await WaitRealtime(BUBBLE_TIME);
}

Sequence Retry::blinkOption() {
  Image& image = *BonusStripImages[static_cast<size_t>(optionToBlink)];
  const Color remembered = image.color;
  int alpha = Tenths(image.color.a), step = -1, count = 0;
  while (true) {
    if (alpha >= 10) {
      ++count;
      step = -1;
    } else if (alpha <= 0) {
      ++count;
      step = 1;
    }
    alpha += step;
    image.color.a = alpha / 10.0f;
    co_await WaitRealtime(BLINK_STEP);
    if (count > 3) break;
  }
  image.color = remembered;
  HandNext->SetActive(true);
}

}  // namespace plk
