// Main menu actions.
#include "MenuMain.h"

#include "platform/Engine.h"

namespace plk {

void MenuMain::BtnNormal() {
  Instantiate(Game.name, &GetNode());
  Destroy(&GetNode());
}

void MenuMain::BtnQuit() { GetEngine().GetDevice().Quit(); }

}  // namespace plk
