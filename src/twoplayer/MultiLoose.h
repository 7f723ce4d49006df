// The two-player result panel, each player's half facing them: who won and "Play again" / "Quit",
// or, as the pause panel, "Pause" and "Continue" / "Quit".
#pragma once

#include "engine/Behaviour.h"
#include "engine/Elements.h"
#include "engine/Scene.h"

namespace plk {

class Trad;

class MultiLoose : public Behaviour {
 public:
  Trad* Traduction = nullptr;
  Text *PlayAgain1 = nullptr, *Quit1 = nullptr, *P1Result = nullptr;
  Text *PlayAgain2 = nullptr, *Quit2 = nullptr, *P2Result = nullptr;
  bool P1win = false, P2win = false;  // set by the match before the panel starts
  bool Pause = false;                 // the pause form
  Template MenuMain;

  void Start() override { FormatText(); }
  void FormatText();
  void ButtonRetry();
  void ButtonQuit();
};

void BuildMultiLoose(Node& root);

}  // namespace plk
