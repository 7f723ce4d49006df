// The trophy screen's filling: how each trophy is won, marks on the won ones, the others dimmed.
#include "TrophyPage.h"

#include <string>

#include "MenuMain.h"
#include "engine/Node.h"
#include "texts/Trad.h"
#include "ui/Names.h"

namespace plk {

void TrophyPage::Start() {
  Translate();
  UpdateTrophysAndTic();
  // The side menus would show through beside the card; they come back when the page closes. A page
  // shown on its own (a screenshot of one screen) has no menu beneath.
  if (Node* menu = FindWithTag(tag::BEGIN_MENU)) MainMenu = menu->GetComponent<MenuMain>();
  if (MainMenu) MainMenu->ShowHideSideMenu(false);
}

void TrophyPage::Translate() {
  Data = GameData::instance;
  const std::vector<std::string> t = Trad::instance->TradTrophyMenu();
  BackBTnTxt->text = t[trophy_menu::BACK];
  for (size_t m = 0; m < HowTowinTrophy.size(); ++m)
    for (size_t s = 0; s < HowTowinTrophy[m].size(); ++s)
      // The pieces are joined by a bare comma, as the texts were written.
      HowTowinTrophy[m][s]->text = Substitute(t[trophy_menu::IN_MODE], t[trophy_menu::NORMAL + m]) + "," +
                                   Substitute(t[trophy_menu::WHEN_PLAYING], t[trophy_menu::CLASSIC + s]) + "," +
                                   Substitute(t[trophy_menu::WIN_LEVELS], std::to_string(Data->UnlockTrophy[m][s]));
}

void TrophyPage::UpdateTrophysAndTic() {
  for (size_t s = 0; s < NormalTrophys.size(); ++s) {
    if (Data->TrophyWon[0][s])
      NormalTic[s]->SetActive(true);
    else
      NormalTrophys[s]->color = NormalTrophys[s]->color.WithAlpha(0.25f);
    if (Data->TrophyWon[1][s])
      ReverseTic[s]->SetActive(true);
    else
      ReversedTrophys[s]->color = ReversedTrophys[s]->color.WithAlpha(0.25f);
  }
}

void TrophyPage::CloseMenu() {
  if (MainMenu) MainMenu->ShowHideSideMenu(true);
  Destroy(&GetNode());
}

}  // namespace plk
