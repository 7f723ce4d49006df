// What the screen between games hands out: the tutorial's reward and its hand hint, a random booster
// after a won Classic game, the automatic rating prompt, the shop's free life.
#include "Retry.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "game/BonusStrip.h"
#include "game/Bubble.h"
#include "menus/TutoSTep.h"
#include "services/AnalyticsEvents.h"
#include "ui/Animation.h"
#include "ui/Names.h"

namespace plk {
namespace {
constexpr double BLINK_STEP = 0.09;    // [s] between two alpha steps of a blink
constexpr double BUBBLE_TIME = 1.8;    // [s] the bubble sequence lasts
constexpr int OPTION_BLINK_TURNS = 3;  // ends of the fade the option reaches before the hint moves on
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
  if (TutoSTep* step = GetScene().FindComponent<TutoSTep>(tag::TUTO_STEP)) step->DestroyObject();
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
  co_await animation::PingPong(*Hands[static_cast<size_t>(what)]->image(), BLINK_STEP, [this](int) { return Tuto; });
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
  co_await animation::PingPong(*BonusStripImages[static_cast<size_t>(optionToBlink)], BLINK_STEP,
                               [](int turns) { return turns <= OPTION_BLINK_TURNS; });
  HandNext->SetActive(true);
}

}  // namespace plk
