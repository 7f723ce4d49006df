// The advertising controller: loads and shows rewarded videos and turns a watched one into a
// continue or a booster. Lives for the whole run.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Scene.h"
#include "engine/Services.h"
#include "state/GameData.h"

namespace plk {

class AdManager : public LongLived<AdManager> {
 public:
  static inline AdManager*& Instance = LongLived<AdManager>::instance;

  RewardedVideo* rewardBasedVideo = nullptr;
  GameData* Data = nullptr;
  bool Rewarded = false;
  Template Message;  // the bonus strip shown after a booster video
  bool ContinuePlay = false;
  bool FromRetry = false;

  // Settings, handed over by the template.
  std::string ApplicationId;
  std::string UnitAndroid;
  std::string UnitIOS;
  std::string UnitTest;

  bool IsAvailable();
  void PlayVideoReward();
  void RequestRewardBasededVideo();
  void HandleRewardBasedVideoRewarded();
  void HandleRewardBasedVideoClosed();
  void GiveRewardBonus();
  void ContinueGame();

 protected:
  void Registered() override;
};

}  // namespace plk
