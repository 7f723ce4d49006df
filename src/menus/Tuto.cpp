// What the rules and boosters pages do: show the page asked for, fill it, and go back.
#include "Tuto.h"

#include "HowToPlay.h"
#include "engine/Node.h"
#include "texts/Trad.h"

namespace plk {

// Start makes the page named by Tutostep visible and then fills the captions of both pages, hidden
// one included. Tutostep must be set before that, since UpdateUI only switches pages on and hides
// none.
void Tuto::Start() {
  if (!Traduction) Traduction = Trad::instance;
  UpdateUI();
  TranslateTuto();
}

void Tuto::UpdateUI() {
  if (Tutostep == RULES) Tuto0->SetActive(true);
  if (Tutostep == BOOSTERS) Tuto1->SetActive(true);
}

void Tuto::TranslateTuto() {
  const std::vector<std::string> t = Traduction->TradTuto();
  How->text = t[tuto::HOW_TO_PLAY];
  GameRulz->text = t[tuto::GAME_RULES];
  TryNumber->text = t[tuto::TOUCHES_ARE_LIMITED];
  TimeLeft->text = t[tuto::TIME_IS_LIMITED];
  BoosterGive->text = t[tuto::BOOSTERS_GIFT];
  Boosters0->text = t[tuto::LIFE_BOOSTER];
  Boosters1->text = t[tuto::TIME_BOOSTER];
  Boosters2->text = t[tuto::PAUSE_BOOSTER];
  Boosters3->text = t[tuto::NEXT_BOOSTER];
}

// The rules screen is created before this node is destroyed, and fromMain is handed on only if a
// screen came back.
void Tuto::LaunchGamePlay() {
  Node* screen = Instantiate(MenuHowTo.name, &GetNode());
  if (screen && fromMain) screen->GetComponent<HowToPlay>()->fromMain = true;
  Destroy(&GetNode());
}

}  // namespace plk
