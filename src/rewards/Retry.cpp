// End-of-level screen actions.
#include "Retry.h"

#include "game/GamePlay.h"
#include "platform/Node.h"
#include "texts/Trad.h"

namespace plk {

void Retry::Start() {
  const std::vector<std::string> t = Trad::instance->TradLoose();
  Title->text = t[2];
  RetryText->text = t[7];
  BackText->text = t[4];
  int score = 0;
  if (Node* game = FindWithTag("GamePlay")) score = game->GetComponent<GamePlay>()->LevelDoneInaRow;
  Score->text = t[10] + std::to_string(score);
}

void Retry::BtnRetry() {
  if (Node* game = FindWithTag("GamePlay")) game->GetComponent<GamePlay>()->retryGame(0, 0, 0);
  Destroy(&GetNode());
}

void Retry::BtnBack() {
  if (Node* game = FindWithTag("GamePlay")) Destroy(game);
  Instantiate(Mainmenu.name, &GetNode());
  Destroy(&GetNode());
}

}  // namespace plk
