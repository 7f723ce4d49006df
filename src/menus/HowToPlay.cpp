// What the rules screen does: its texts, the two pages and closing.
#include "HowToPlay.h"

#include "MenuMain.h"
#include "Tuto.h"
#include "engine/Node.h"
#include "texts/Trad.h"

namespace plk {

void HowToPlay::Translate() {
  const std::vector<std::string> t = Trad::instance->TradHowTo();
  Title->text = t[how_to::HOW_TO_PLAY];
  Back->text = t[how_to::BACK];
  Rules->text = t[how_to::RULES];
  Bonus->text = t[how_to::USE_BONUS];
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

}  // namespace plk
