// Main menu template: the title and the large rounded buttons of the menu's style.
#include "MenuMain.h"
#include "platform/Node.h"
#include "ui/Look.h"
#include "ui/Widgets.h"

namespace plk {

void BuildMenuMain(Node& root) {
  root.rect.Stretch();
  root.tag = "BeginMenu";
  auto& menu = root.AddComponent<MenuMain>();
  menu.Game = {"GamePlay"};
  widgets::Background(root, look::MENU_TOP, look::MENU_BOTTOM);
  Node& title = root.AddChild("Title");
  title.rect.Place({0.5f, 1}, {0, -300}, {960, 240});
  widgets::Label(title, "Plinketo", look::TEXT_TITLE, look::TITLE, true);
  Node& normal = widgets::PillButton(root, "Normal", "Normal", look::NORMAL, [&menu] { menu.BtnNormal(); });
  normal.rect.Place({0.5f, 0.5f}, {0, 120}, {720, 170});
  Node& quit = widgets::PillButton(root, "Quit", "Quit", look::NEUTRAL, [&menu] { menu.BtnQuit(); });
  quit.rect.Place({0.5f, 0.5f}, {0, -120}, {720, 170});
}

}  // namespace plk
