// The two-player result and pause panel: its texts and its two buttons.
#include "MultiLoose.h"

#include "MultiPlayer.h"
#include "engine/Node.h"
#include "texts/Trad.h"

namespace plk {

void MultiLoose::FormatText() {
  Traduction = Trad::instance;
  const std::vector<std::string> t = Traduction->TradMultiLoose();
  PlayAgain1->text = PlayAgain2->text = Pause ? t[5] : t[0];
  Quit1->text = Quit2->text = t[1];
  P1Result->text = Pause ? t[4] : P1win ? t[2] : t[3];
  P2Result->text = Pause ? t[4] : P2win ? t[2] : t[3];
}

void MultiLoose::ButtonRetry() {
  if (!Pause)
    if (Node* match = FindWithTag("GamePlay")) match->GetComponent<MultiPlayer>()->retryGame();
  Destroy(&GetNode());  // in the pause form the match simply goes on
}

void MultiLoose::ButtonQuit() {
  if (Node* match = FindWithTag("GamePlay")) Destroy(match);
  Instantiate(MenuMain.name, &GetNode());
  Destroy(&GetNode());
}

}  // namespace plk
