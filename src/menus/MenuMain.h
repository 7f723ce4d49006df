// The main menu. For now: the title, a way into a game, and quitting; modes, records and panels come
// with the menu itself.
#pragma once

#include "platform/Behaviour.h"
#include "platform/Scene.h"

namespace plk {

class MenuMain : public Behaviour {
 public:
  Template Game;

  void BtnNormal();
  void BtnQuit();
};

void BuildMenuMain(Node& root);

}  // namespace plk
