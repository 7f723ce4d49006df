// Consent answers and privacy links.
#include "RGPD.h"

#include "catalogue/StartGame.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "texts/Trad.h"

namespace plk {

void RGPD::Start() {
  Data = GameData::instance;
  std::vector<std::string> texts = Trad::instance->TradRGPD();
  MessageText->text = texts[0];
  TxtRelevent->text = texts[1];
  TxtNotRelevent->text = texts[2];
  Links0->text = texts[3];
  Links1->text = texts[4];
  Links2->text = texts[5];
}

void RGPD::ReleventAds() {
  Data->RGPD = true;
  Data->AskForRGPD = true;
  LaunchGame();
}

void RGPD::NoRGPD() {
  Data->RGPD = false;
  Data->AskForRGPD = true;
  LaunchGame();
}

void RGPD::LaunchPrivacyVornholt() { GetEngine().GetDevice().OpenURL(Data->RGPDURL); }
void RGPD::LaunchPrivacyGoogle() { GetEngine().GetDevice().OpenURL(GooglePolicyURL); }
void RGPD::LaunchPrivacyAdcolony() { GetEngine().GetDevice().OpenURL(AdcolonyPrivacyURL); }
void RGPD::LaunchPrivacyEngine() { GetEngine().GetDevice().OpenURL(EnginePrivacyURL); }

void RGPD::LaunchGame() {
  if (answered_) return;
  answered_ = true;
  if (Node* start = FindWithTag("StartGame")) start->GetComponent<StartGame>()->LaunchGame();
  Destroy(&GetNode());
}

}  // namespace plk
