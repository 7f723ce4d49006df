// What the tutorial step shows for each kind, and the hand's hint.
#include "TutoSTep.h"

#include "engine/Node.h"
#include "state/GameData.h"
#include "rewards/Retry.h"
#include "texts/Trad.h"

namespace plk {

void TutoSTep::UpdateUI() {
  const std::vector<std::string> t = Trad::instance->TutoTrad();
  if (TutoType >= 0 && TutoType <= 3) {
    static constexpr int ENTRY[4] = {4, 3, 6, 5};  // life, time, pause, next
    TutoClick->SetActive(true);
    MsgClick->text = t[static_cast<size_t>(ENTRY[TutoType])];
    if (Node* screen = FindWithTag("Retry")) screen->GetComponent<Retry>()->DisplayHands(TutoType);
    return;
  }
  if (TutoType != 4 && TutoType != 5) return;
  TutoBase->SetActive(true);
  BackBtn->SetActive(true);
  Message->text = t[TutoType == 4 ? 0 : 1];
  Back->text = t[2];
  for (int place = 0; place < 3; ++place) {
    ChangeImage(place);
    const bool odd = answer[static_cast<size_t>(place)];
    const bool to_touch = TutoType == 4 ? odd : !odd;
    ImgTics[static_cast<size_t>(place)]->sprite = tic[to_touch ? 0 : 1];
  }
}

void TutoSTep::DestroyObject() { Destroy(&GetNode()); }

void HandTuts::translateText() {
  GameType = GameData::instance->GameMode;
  if (GameType == GameData::NORMAL || GameType == GameData::REVERSE)
    HandText->text = Trad::instance->TutoTrad()[static_cast<size_t>(GameType)];
}

void NextPLayTuto::TradText() { NextText->text = Trad::instance->TradNext(); }

void MOveDots::Start() {
  Invoke("BlinkDots", [this] { StartSequence(BlinkDots()); }, DotStart);
}

Sequence MOveDots::BlinkDots() {
  for (size_t i = 0; i < Dots.size(); ++i) {
    if (i > 0) co_await WaitGameTime(DotSpeed);
    Dots[i]->SetActive(true);
  }
}

}  // namespace plk
