// Consent answers and privacy links.
#include "RGPD.h"

#include "catalogue/StartGame.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "texts/Trad.h"
#include "ui/Names.h"

namespace plk {

// Shows the consent question and records the answer. Both answers write the shared record first
// and then go through LaunchGame, which resumes start-up and removes the screen; the links only
// open a page and leave the question standing.
void RGPD::Start() {
  Data = GameData::instance;
  std::vector<std::string> texts = Trad::instance->TradRGPD();
  MessageText->text = texts[rgpd::CONSENT_QUESTION];
  TxtRelevent->text = texts[rgpd::YES_RELEVANT_ADS];
  TxtNotRelevent->text = texts[rgpd::NO_IRRELEVANT_ADS];
  Links0->text = texts[rgpd::MAKER_LINK];
  Links1->text = texts[rgpd::ANALYTICS_LINK];
  Links2->text = texts[rgpd::AD_NETWORK_LINK];
}

void RGPD::ReleventAds() {
  Data->RGPD = true;
  // Set for a refusal as well: it records that the question was answered, while RGPD holds the
  // answer that ad requests read.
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
  // Without a start screen in the scene, the consent screen still closes.
  if (StartGame* start = GetScene().FindComponent<StartGame>(tag::START_GAME)) start->LaunchGame();
  Destroy(&GetNode());
}

}  // namespace plk
