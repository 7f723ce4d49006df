// The shop's offers: the free life for the coming game, and boosters for watched videos.
#include "Shop.h"

#include "Retry.h"
#include "engine/Node.h"
#include "game/BonusStrip.h"
#include "menus/Info.h"
#include "services/AdManager.h"
#include "texts/Trad.h"
#include "ui/Names.h"

namespace plk {

// Fills the labels once, redraws the reserve counters every frame and handles the offers. The free
// life goes straight to the Retry screen's count, while a booster only starts a video here:
// WatchFor leaves its kind in the shared record, and AdManager adds to the matching reserve when a
// watched video closes. Update re-reads the record, so the new count appears without a call back
// to the shop. Start must run first, as it sets the pointers the offers use.
void Shop::Start() {
  admanager = AdManager::Instance;
  Traduction = Trad::instance;
  Data = GameData::instance;
  const std::vector<std::string> t = Traduction->TradShop();
  FreeLife->text = t[shop::FREE_EXTRA_LIFE];
  RewardLife->text = t[shop::GET_A_LIFE_BOOSTER];
  TimeReward->text = t[shop::GET_A_TIME_BOOSTER];
  PauseReward->text = t[shop::GET_A_PAUSE_BOOSTER];
  NextReward->text = t[shop::GET_A_NEXT_BOOSTER];
  Back->text = t[shop::BACK];
  TitleShop->text = t[shop::SHOP];
  ExtraLifeNum->text = "X" + std::to_string(Data->FreeLifeAmount);
  RewardLifeNum->text = "X" + std::to_string(Data->RewardLifeAmount);
  TimeRewardNum->text = "X" + std::to_string(Data->RewardTimeAmount);
  PauseRewardNum->text = "X" + std::to_string(Data->RewardPauseAmount);
  NextRewardNum->text = "X" + std::to_string(Data->RewardNextAmount);
  // GetFreeLife clears BonusLife, so a shop opened again after the gift starts with this button
  // off.
  if (!Data->BonusLife) ExtraLife->interactable = false;
}

void Shop::Update() {
  LifeNum->text = "X" + std::to_string(Data->ReserveLife);
  TimeNum->text = "X" + std::to_string(Data->ReserveTime);
  PauseNum->text = "X" + std::to_string(Data->ReserveNext);
  NextNum->text = "X" + std::to_string(Data->ReservePause);
}

void Shop::GetFreeLife() {
  Data->BonusShop = 0;
  if (Retry* retry = GetScene().FindComponent<Retry>(tag::RETRY)) {
    retry->HideRed();
    ++retry->Extralife;  // for the coming game, not the reserve
  }
  Data->BonusLife = false;
  if (Node* node = Instantiate(Message.name, &GetNode())) {
    auto* strip = node->GetComponent<BonusStrip>();
    strip->Trophy = false;
    strip->bonusType = GameData::LIFE;
  }
  Data->BonusToGive = 1;
  ExtraLife->interactable = false;
}

void Shop::RewardExtraLife() { WatchFor(GameData::LIFE); }
void Shop::RewardTime() { WatchFor(GameData::TIME); }
void Shop::RewardNext() { WatchFor(GameData::PAUSE); }
void Shop::RewardPause() { WatchFor(GameData::NEXT); }

void Shop::WatchFor(int kind) {
  // IsAvailable also asks for a new video when none is loaded, so a tap that ends in the notice
  // can still prepare a later one.
  if (admanager && admanager->IsAvailable()) {
    admanager->PlayVideoReward();
    Data->RewardedItemToGive = kind;  // the controller gives it when the video has been watched
    return;
  }
  if (Node* notice = Instantiate(Info.name, &GetNode()))
    notice->GetComponent<plk::Info>()->TxtTopic = Info::VIDEO_NOT_READY;
}

void Shop::BackFromHere() { Destroy(&GetNode()); }

}  // namespace plk
