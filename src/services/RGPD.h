// The consent screen: asks once whether the ads may be tailored to the player, links to the privacy
// pages, then lets start-up go on.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Elements.h"
#include "state/GameData.h"

namespace plk {

class RGPD : public Behaviour {
 public:
  Text* MessageText = nullptr;
  Text* TxtRelevent = nullptr;
  Text* TxtNotRelevent = nullptr;
  Text* Links0 = nullptr;
  Text* Links1 = nullptr;
  Text* Links2 = nullptr;
  GameData* Data = nullptr;
  // Privacy pages (settings), handed over by the template.
  std::string GooglePolicyURL;
  std::string AdcolonyPrivacyURL;
  std::string EnginePrivacyURL;

  void Start() override;
  void ReleventAds();
  void NoRGPD();
  void LaunchPrivacyVornholt();
  void LaunchPrivacyGoogle();
  void LaunchPrivacyAdcolony();
  void LaunchPrivacyEngine();
  void LaunchGame();

 private:
  bool answered_ = false;  // a second tap in the same frame must not hand over twice
};

void BuildRGPD(Node& root);

}  // namespace plk
