// The two-player result and pause panel: its texts and its two buttons.
#include "MultiLoose.h"

#include "MultiPlayer.h"
#include "engine/Node.h"
#include "texts/Trad.h"
#include "ui/Names.h"

namespace plk {

void MultiLoose::FormatText() {
  Traduction = Trad::instance;
  const std::vector<std::string> t = Traduction->TradMultiLoose();
  PlayAgain1->text = PlayAgain2->text = Pause ? t[multi_loose::CONTINUE] : t[multi_loose::PLAY_AGAIN];
  Quit1->text = Quit2->text = t[multi_loose::QUIT];
  P1Result->text = Pause ? t[multi_loose::PAUSE] : P1win ? t[multi_loose::YOU_WIN] : t[multi_loose::YOU_LOSE];
  P2Result->text = Pause ? t[multi_loose::PAUSE] : P2win ? t[multi_loose::YOU_WIN] : t[multi_loose::YOU_LOSE];
}

void MultiLoose::ButtonRetry() {
  if (!Pause)
    if (auto* match = GetScene().FindComponent<MultiPlayer>(tag::GAME_PLAY)) match->retryGame();
  Destroy(&GetNode());  // in the pause form the match simply goes on
}

void MultiLoose::ButtonQuit() {
  if (Node* match = FindWithTag(tag::GAME_PLAY)) Destroy(match);
  Instantiate(MenuMain.name, &GetNode());
  Destroy(&GetNode());
}

}  // namespace plk
