// The offer to continue a lost Classic game after watching a video, or to give up.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Elements.h"
#include "engine/Scene.h"
#include "services/ContinuesAfterVideo.h"
#include "state/GameData.h"

namespace plk {

class AdManager;
class Trad;

class ContinuewVids : public Behaviour, public ContinuesAfterVideo {
 public:
  Template Retry, Info;
  GameData* Data = nullptr;
  AdManager* adManager = nullptr;
  Trad* Traduction = nullptr;
  Text* GlobalTxt = nullptr;
  Text* continueTxt = nullptr;
  Text* quitxt = nullptr;

  void Start() override;
  void Continue();
  void Quit();
  void ContinuePlay() override;
  void WarnCon();
  void SaveState();

 private:
  bool VideoComing() const;
};

void BuildContinuewVids(Node& root);

}  // namespace plk
