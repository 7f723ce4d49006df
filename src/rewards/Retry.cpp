// Actions of the screen between games.
#include "Retry.h"

#include "game/GamePlay.h"
#include "menus/MenuMain.h"
#include "platform/Node.h"
#include "texts/Trad.h"

namespace plk {

void Retry::Start() {
  const std::vector<std::string> t = Trad::instance->TradLoose();
  BackText->text = t[4];
  if (FromStart) {
    Title->text = t[0];
    RetryText->text = t[6];
    Score->text.clear();
    return;
  }
  Title->text = t[2];
  RetryText->text = t[7];
  int score = 0;
  if (Node* game = FindWithTag("GamePlay")) score = game->GetComponent<plk::GamePlay>()->LevelDoneInaRow;
  Score->text = t[10] + std::to_string(score);
}

void Retry::BtnBegin() {
  if (Node* menu = FindWithTag("BeginMenu")) menu->GetComponent<MenuMain>()->DestroyMainMenu();
  Instantiate(GamePlay.name, &GetNode());
  Destroy(&GetNode());
}

void Retry::BtnRetry() {
  if (Node* game = FindWithTag("GamePlay")) game->GetComponent<plk::GamePlay>()->retryGame(0, 0, 0);
  Destroy(&GetNode());
}

void Retry::BtnBackToMain() {
  if (!FromStart) {  // before a game the main menu is still there beneath
    if (Node* game = FindWithTag("GamePlay")) Destroy(game);
    Instantiate(Mainmenu.name, &GetNode());
  }
  Destroy(&GetNode());
}

}  // namespace plk
