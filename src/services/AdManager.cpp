// Rewarded videos: requests by consent and platform, and what a watched video gives.
#include "AdManager.h"

#include "ContinuesAfterVideo.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/BonusStrip.h"
#include "ui/Names.h"

namespace plk {

// Loads rewarded videos and turns a watched one into a gift. Registered sets the record and the
// provider before the first request, which needs both. The provider reports the reward and the
// closing separately: the first only sets Rewarded, and the second acts on it, going to
// ContinueGame if ContinuePlay is set and to GiveRewardBonus otherwise.
void AdManager::Registered() {
  Data = GameData::instance;
  Engine& engine = GetEngine();
  rewardBasedVideo = engine.GetServices().rewarded_video;
  rewardBasedVideo->Initialize(ApplicationId);
  // A provider may call from any thread; the handlers create screens, so they run on the frame thread.
  rewardBasedVideo->SetListener({
      [&engine] {
        // Instance is read again when the posted call runs, because the controller may be gone by
        // then.
        engine.Post([] {
          if (Instance) Instance->HandleRewardBasedVideoRewarded();
        });
      },
      [&engine] {
        engine.Post([] {
          if (Instance) Instance->HandleRewardBasedVideoClosed();
        });
      },
  });
  RequestRewardBasededVideo();
}

void AdManager::RequestRewardBasededVideo() {
  // The test unit stays in use in debug mode and on any platform other than the two below.
  std::string unit = UnitTest;
  if (!Data->DebugMode) {
    RuntimePlatform platform = GetEngine().GetDevice().Platform();
    if (platform == RuntimePlatform::Android) unit = UnitAndroid;
    if (platform == RuntimePlatform::IPhonePlayer) unit = UnitIOS;
  }
  RewardedVideo::Request request;
  if (!Data->RGPD) request.extras.emplace_back("npa", "1");  // non-personalised ads only
  rewardBasedVideo->Load(request, unit);
}

bool AdManager::IsAvailable() {
  // The state is read again after the request, so the answer is true only if the load has already
  // finished; otherwise a later call finds the video.
  if (!rewardBasedVideo->IsLoaded()) RequestRewardBasededVideo();
  return rewardBasedVideo->IsLoaded();
}

void AdManager::PlayVideoReward() { rewardBasedVideo->Show(); }

void AdManager::HandleRewardBasedVideoRewarded() { Rewarded = true; }

void AdManager::HandleRewardBasedVideoClosed() {
  if (Rewarded) {
    if (ContinuePlay)
      ContinueGame();
    else
      GiveRewardBonus();
  }
  // Cleared after every closing, watched or not, so that a video closed early gives nothing and
  // leaves no flag to the next one. ContinueGame reads FromRetry, so this has to come after it.
  Rewarded = false;
  ContinuePlay = false;
  FromRetry = false;
}

void AdManager::GiveRewardBonus() {
  int amount = 0;
  switch (Data->RewardedItemToGive) {
    case GameData::LIFE:
      // The assignment inside the call keeps the configured gift for the strip, whatever the
      // saturating add does to the reserve.
      AddSaturating(Data->ReserveLife, amount = Data->RewardLifeAmount);
      break;
    case GameData::TIME:
      AddSaturating(Data->ReserveTime, amount = Data->RewardTimeAmount);
      break;
    case GameData::PAUSE:
      AddSaturating(Data->ReservePause, amount = Data->RewardPauseAmount);
      break;
    case GameData::NEXT:
      AddSaturating(Data->ReserveNext, amount = Data->RewardNextAmount);
      break;
    default:
      break;
  }
  Node* strip_node = Instantiate(Message.name, &GetNode());
  if (!strip_node) return;
  auto* strip = strip_node->GetComponent<BonusStrip>();
  strip->bonusType = BonusStrip::VIDEO_REWARD;
  strip->Trophy = false;
  Data->BonusToGive = amount;
}

void AdManager::ContinueGame() {
  Node* screen = FindWithTag(FromRetry ? tag::RETRY : tag::CONTINUE_VIDS);
  ContinuesAfterVideo* target = screen ? screen->GetComponentInChildren<ContinuesAfterVideo>() : nullptr;
  if (!target) {
    log::Warn("a continue was earned but no screen waits for it");
    return;
  }
  target->ContinuePlay();
}

}  // namespace plk
