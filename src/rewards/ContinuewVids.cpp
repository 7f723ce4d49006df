// The continue offer: a video for fresh lives, or the end-of-level screen.
#include "ContinuewVids.h"

#include "engine/Node.h"
#include "game/GamePlay.h"
#include "menus/Info.h"
#include "services/AdManager.h"
#include "services/AnalyticsEvents.h"
#include "state/LoadnSAv.h"
#include "texts/Trad.h"
#include "ui/Names.h"

namespace plk {

void ContinuewVids::Start() {
  Data = GameData::instance;
  adManager = AdManager::Instance;
  Traduction = Trad::instance;
  const std::vector<std::string> t = Traduction->TradContinueVids();
  GlobalTxt->text = t[continue_vids::CONTINUE_OR_ABANDON];
  continueTxt->text = t[continue_vids::CONTINUE];
  quitxt->text = t[continue_vids::QUIT];
}

// The video comes a moment after it is asked for; until it has closed, its end decides what follows
// and a second tap must not leave the offer it would continue from.
bool ContinuewVids::VideoComing() const { return adManager && adManager->ContinuePlay; }

void ContinuewVids::Continue() {
  if (VideoComing()) return;
  if (adManager && adManager->IsAvailable()) {
    adManager->ContinuePlay = true;
    adManager->PlayVideoReward();
    return;
  }
  WarnCon();
  Destroy(&GetNode());
}

void ContinuewVids::WarnCon() {
  Node* notice = Instantiate(Info.name, &GetNode());
  if (!notice) return;
  auto* info = notice->GetComponent<plk::Info>();
  info->TxtTopic = Info::VIDEO_NOT_READY;
  // The offer is gone and the stopped game has no button of its own: the notice leads on to the
  // end-of-level screen, as "Quit" would.
  info->AfterClose = Retry;
}

void ContinuewVids::Quit() {
  if (VideoComing()) return;
  Instantiate(Retry.name, &GetNode());
  Destroy(&GetNode());
}

void ContinuewVids::ContinuePlay() {
  SendContinueAnalytics(*Data);
  if (GamePlay* game = GetScene().FindComponent<GamePlay>(tag::GAME_PLAY)) game->ContinuePlaying(0);
  Destroy(&GetNode());
}

void ContinuewVids::SaveState() { LoadnSAv::instance->SaveGame(); }

}  // namespace plk
