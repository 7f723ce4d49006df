// Start-up sequence, catalogue building and the hand-over to the first screen.
#include "StartGame.h"

#include "PhotoPaths.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "state/LoadnSAv.h"

namespace plk {

// Runs the start-up in a fixed order: progress is loaded before `AskForRGPD` and `Tuto` are read,
// and CreateGame files the grids in the shared GameData before another screen is created. With
// `AskForRGPD` true the game follows after `waitToLaunchGame` seconds; otherwise the consent
// screen comes up at once. LaunchGame picks the main menu when `Tuto[0]` is set, else the game,
// and then destroys this screen's node.
void StartGame::Start() {
  GetEngine().GetClock().SetTargetFrameRate(60);
  Data = GameData::instance;
  LoadState();
  CreateGame();
  if (Data->AskForRGPD)
    Invoke(
        "LaunchGame", [this] { LaunchGame(); }, waitToLaunchGame);
  else
    LaunchRGPD();
  Loading->text = Translate();
  if (Data->DebugMode) CheckImages();
}

void StartGame::LoadState() { LoadnSAv::instance->LoadGame(); }

std::array<const ItemGrid*, 11> StartGame::Grids() const {
  return {&FruitList,  &LegumeList, &Plats,      &DrinkList,  &EpicesList,   &VehiculesList,
          &AnimalList, &LieuList,   &ObjetsList, &ColorsList, &ColorsListbis};
}

void StartGame::CreateGame() {
  const auto grids = Grids();
  // Position alone pairs a grid with its category, so Grids and `CategorieList` must change
  // together. Running this again replaces the entries instead of adding more.
  for (size_t k = 0; k < grids.size(); ++k) Data->ItemList.insert_or_assign(Data->CategorieList[k], *grids[k]);
  // Both colour keys take table 9, as their grids list the same colours in the same order.
  const std::pair<const char*, int> tables[] = {{"Fruits", 0}, {"Legumes", 1},   {"Plats", 2},      {"Boisson", 3},
                                                {"Epices", 4}, {"Vehicules", 5}, {"Animaux", 6},    {"Lieu", 7},
                                                {"Objets", 8}, {"Couleurs", 9},  {"CouleursBis", 9}};
  for (auto [key, table] : tables) Data->ItemTrad.insert_or_assign(key, table);
}

void StartGame::CheckImages() {
  const Services& services = GetEngine().GetServices();
  for (const ItemGrid* grid : Grids())
    for (const auto& row : *grid)
      for (const std::string& name : row)
        if (!services.files->Exists(PhotoFilePath(*services.files, services.device->Platform(), name)))
          log::Info("..............................." + name);
}

void StartGame::LaunchRGPD() { Instantiate(RGPD.name, &GetNode()); }

void StartGame::LaunchGame() {
  Instantiate(Data->Tuto[0] ? Mainmenu.name : Game.name, &GetNode());
  Destroy(&GetNode());
}

std::string StartGame::Translate() {
  // Two letters are enough for the tests below: "pt-BR" becomes "pt". Other languages fall through
  // to the English text.
  std::string language = GetEngine().GetDevice().Language().substr(0, 2);
  if (language == "fr") return "Chargement";
  if (language == "de") return "Wird geladen";
  if (language == "es") return "Cargando";
  if (language == "it") return "Caricamento del gioco";
  if (language == "pt") return "Carregando";
  return "Loading";
}

}  // namespace plk
