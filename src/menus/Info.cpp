// What the notice screen does: its message and closing.
#include "Info.h"

#include "MenuMain.h"
#include "engine/Node.h"
#include "texts/Trad.h"

namespace plk {

void Info::translate() {
  const std::vector<std::string> t = Trad::instance->TradInfo();
  MainTxt->text = t[static_cast<size_t>(TxtTopic)];
  QuitTxt->text = t[info::BACK];
}

void Info::Quit() {
  if (fromMain) ShowMainMenuSides(*this);
  if (!AfterClose.name.empty()) Instantiate(AfterClose.name, &GetNode());
  Destroy(&GetNode());
}

}  // namespace plk
