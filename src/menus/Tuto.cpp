// What the rules and boosters pages do: show the page asked for, fill it, and go back.
#include "Tuto.h"

#include "HowToPlay.h"
#include "engine/Node.h"
#include "texts/Trad.h"

namespace plk {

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
  How->text = t[8];
  GameRulz->text = t[0];
  TryNumber->text = t[1];
  TimeLeft->text = t[2];
  BoosterGive->text = t[3];
  Boosters0->text = t[4];
  Boosters1->text = t[5];
  Boosters2->text = t[6];
  Boosters3->text = t[7];
}

void Tuto::LaunchGamePlay() {
  Node* screen = Instantiate(MenuHowTo.name, &GetNode());
  if (screen && fromMain) screen->GetComponent<HowToPlay>()->fromMain = true;
  Destroy(&GetNode());
}

}  // namespace plk
