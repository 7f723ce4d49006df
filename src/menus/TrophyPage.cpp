// The trophy screen's filling: how each trophy is won, marks on the won ones, the others dimmed.
#include "TrophyPage.h"

#include <string>

#include "MenuMain.h"
#include "engine/Node.h"
#include "texts/Trad.h"

namespace plk {

void TrophyPage::Start() {
  Translate();
  UpdateTrophysAndTic();
  // The side menus would show through beside the card; they come back when the page closes.
  if (Node* menu = FindWithTag("BeginMenu")) MainMenu = menu->GetComponent<MenuMain>();
  if (MainMenu) MainMenu->ShowHideSideMenu(false);
}

void TrophyPage::Translate() {
  Data = GameData::instance;
  const std::vector<std::string> t = Trad::instance->TradTrophyMenu();
  BackBTnTxt->text = t[0];
  for (size_t m = 0; m < HowTowinTrophy.size(); ++m)
    for (size_t s = 0; s < HowTowinTrophy[m].size(); ++s)
      // The pieces are joined by a bare comma, as the texts were written.
      HowTowinTrophy[m][s]->text = Substitute(t[7], t[1 + m]) + "," + Substitute(t[8], t[3 + s]) + "," +
                                   Substitute(t[9], std::to_string(Data->UnlockTrophy[m][s]));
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
