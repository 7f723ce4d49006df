// What the rules screen and the notice screen do: their texts, the two pages and closing.
#include "HowToPlay.h"

#include "MenuMain.h"
#include "Tuto.h"
#include "engine/Node.h"
#include "texts/Trad.h"

namespace plk {

void HowToPlay::Translate() {
  const std::vector<std::string> t = Trad::instance->TradHowTo();
  Title->text = t[0];
  Back->text = t[1];
  Rules->text = t[2];
  Bonus->text = t[3];
}

void HowToPlay::LaunchTutoInstance(int what) {
  if (Node* screen = Instantiate(TutoHowto.name, &GetNode())) {
    Tuto* pages = screen->GetComponent<Tuto>();
    pages->fromMain = fromMain;
    pages->Tutostep = what;
  }
  // The pages' back button opens a fresh rules screen; this one would only lie beneath.
  Destroy(&GetNode());
}

void HowToPlay::BtnBack() {
  if (fromMain) ShowMainMenuSides(*this);
  Destroy(&GetNode());
}

void Info::translate() {
  const std::vector<std::string> t = Trad::instance->TradInfo();
  MainTxt->text = t[static_cast<size_t>(TxtTopic)];
  QuitTxt->text = t[2];
}

void Info::Quit() {
  if (fromMain) ShowMainMenuSides(*this);
  if (!AfterClose.name.empty()) Instantiate(AfterClose.name, &GetNode());
  Destroy(&GetNode());
}

}  // namespace plk
