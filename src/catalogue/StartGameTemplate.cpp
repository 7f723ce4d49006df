// Start-up screen template: the title, a turning ring and the loading text on the menu's colours.
#include "Catalogue.h"
#include "StartGame.h"
#include "engine/Node.h"
#include "ui/Look.h"
#include "ui/Names.h"
#include "ui/Widgets.h"

namespace plk {

// Turns an empty root node into the start-up screen: it adds the StartGame component, names the
// templates of the screens that can follow, copies in the catalogue's grids and then builds the
// visible parts. All of this must be in place before StartGame::Start runs, because Start files
// the grids under their categories and writes to `Loading`.
void BuildStartGame(Node& root) {
  root.rect.Stretch();
  root.tag = tag::START_GAME;
  auto& start = root.AddComponent<StartGame>();
  start.Mainmenu = {tmpl::MAIN_MENU};
  start.Game = {tmpl::GAME_PLAY};
  start.RGPD = {tmpl::RGPD};
  start.waitToLaunchGame = 0.6f;
  start.FruitList = catalogue::FruitList();
  start.LegumeList = catalogue::LegumeList();
  start.Plats = catalogue::Plats();
  start.DrinkList = catalogue::DrinkList();
  start.EpicesList = catalogue::EpicesList();
  start.VehiculesList = catalogue::VehiculesList();
  start.AnimalList = catalogue::AnimalList();
  start.LieuList = catalogue::LieuList();
  start.ObjetsList = catalogue::ObjetsList();
  start.ColorsList = catalogue::ColorsList();
  start.ColorsListbis = catalogue::ColorsListbis();

  widgets::Background(root, look::MENU_TOP, look::MENU_BOTTOM);
  Node& title = root.AddChild("Title");
  title.rect.Place({0.5f, 0.5f}, {0, 260}, {960, 240});
  widgets::Label(title, "Plinketo", look::TEXT_TITLE * 1.2f, look::TITLE, true);
  Node& spinner = widgets::Spinner(root, "Spinner", look::TITLE);
  spinner.rect.anchored_position = {0, -60};
  Node& loading = root.AddChild("Loading");
  loading.rect.Place({0.5f, 0.5f}, {0, -220}, {900, 100});
  // The label starts empty and its address is kept, so that Start can fill in the text for the
  // device's language.
  start.Loading = &widgets::Label(loading, "", 56, look::INK_SOFT);
}

}  // namespace plk
