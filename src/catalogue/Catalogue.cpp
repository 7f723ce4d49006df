// The eleven grids, row by row; a row is its item's stem, or its four photo names where they do not
// follow the stem (those rows share a photograph with another item on purpose).
#include "Catalogue.h"

namespace plk::catalogue {

// Builds the eleven grids of photo names; BuildStartGame copies them into the StartGame component,
// whose CreateGame files them under their categories. Row turns a stem into four names by adding
// the digits 0 to 3. The names go unaltered into file paths ("Pomme0" becomes "Pomme0.jpg"), so
// the spelling here must equal that of the files, odd stems included; StartGame::CheckImages logs
// the names it cannot find. A stem used in two grids makes both show the same four photographs.
std::array<std::string, 4> Row(const std::string& stem) { return {stem + "0", stem + "1", stem + "2", stem + "3"}; }

// Row 11, counted from 0, takes "orange0" from the orange row of ColorsList and its other three
// names from "forange", so those two rows meet in one photograph.
ItemGrid FruitList() {
  return {Row("Pomme"),     Row("Banane"),     Row("Poire"),  Row("Peche"),
          Row("fraise"),    Row("framboise"),  Row("prune"),  Row("ananas"),
          Row("mangue"),    Row("pasteque"),   Row("citron"), {"orange0", "forange1", "forange2", "forange3"},
          Row("cerise"),    Row("avocat"),     Row("dates"),  Row("litchi"),
          Row("chataigne"), Row("noixdecoco"), Row("murs"),   Row("grnade"),
          Row("kiwi"),      Row("figue"),      Row("fdp"),    Row("groseille"),
          Row("raisin"),    Row("papaye"),     Row("pomelo"), Row("kaki"),
          Row("fdb"),       Row("nefles")};
}

// Case differs from stem to stem: "Carotte0" but "potiron0". The web's manifest compares names
// exactly, so a change of case alone loses the photograph there.
ItemGrid LegumeList() {
  return {Row("Carotte"),   Row("Tomate"),    Row("Poivron"),   Row("Patates"),    Row("potiron"),       Row("choux"),
          Row("endive"),    Row("haricot"),   Row("aubergine"), Row("epinard"),    Row("patatesdouces"), Row("manioc"),
          Row("radis"),     Row("mais"),      Row("cdb"),       Row("ble"),        Row("colza"),         Row("brocoli"),
          Row("artichaux"), Row("comcombre"), Row("navet"),     Row("betterave"),  Row("fenouille"),     Row("salade"),
          Row("poireaux"),  Row("asperge"),   Row("soja"),      Row("topinambour")};
}

// The Riz row also serves ColorsList, whose vert row ends in "Riz0"; replacing that file changes
// both grids.
ItemGrid Plats() {
  return {Row("Sandwich"),   Row("Lasagne"), Row("Soupe"),      Row("Sdf"),       Row("Riz"),    Row("couscous"),
          Row("saucisse"),   Row("quiche"),  Row("crevette"),   Row("spaghetti"), Row("pizza"),  Row("sushi"),
          Row("bacon"),      Row("ga"),      Row("fromage"),    Row("pr"),        Row("sf"),     Row("omelette"),
          Row("ribs"),       Row("nuggets"), Row("hommard"),    Row("ccc"),       Row("samosa"), Row("nouilles"),
          Row("brochettes"), Row("paela"),   Row("saladcesar"), Row("gyosa")};
}

// Two rows here lend a photograph: "The2" closes the sac row of ObjetsList and "miel3" opens the
// bee row of AnimalList.
ItemGrid DrinkList() {
  return {Row("Coctail"),     Row("The"),    Row("Cafe"),          Row("Eau"),  Row("lait"),      Row("biere"),
          Row("vin"),         Row("whisky"), Row("chocolatchaud"), Row("soda"), Row("capuccino"), Row("milkshake"),
          Row("cremeglacee"), Row("hdo"),    Row("sde"),           Row("miel"), Row("sorbet")};
}

ItemGrid EpicesList() {
  return {Row("Curry"),    Row("Poivre"),      Row("Sel"),     Row("Ail"),       Row("safran"),    Row("reglisse"),
          Row("moutarde"), Row("mayo"),        Row("anis"),    Row("vanille"),   Row("sure"),      Row("cannelle"),
          Row("cn"),       Row("cb"),          Row("menthe"),  Row("sesame"),    Row("cacahuete"), Row("amande"),
          Row("noisette"), Row("noixdecajou"), Row("popcorn"), Row("cornichon"), Row("wasabi"),    Row("ketchup"),
          Row("soysauce"), Row("champi"),      Row("noix"),    Row("gimgembre"), Row("algue"),     Row("tofu")};
}

ItemGrid VehiculesList() {
  return {Row("voiture"),   Row("bus"),         Row("train"),      Row("char"),     Row("velo"),     Row("avion"),
          Row("sousmarin"), Row("trotinnette"), Row("skateboard"), Row("fusee"),    Row("dirigeab"), Row("caravanne"),
          Row("tuktuk"),    Row("tracteur"),    Row("pelleteuse"), Row("grue"),     Row("moto"),     Row("kart"),
          Row("jetski"),    Row("bateau"),      Row("formuleun"),  Row("brouette"), Row("helico"),   Row("traineau")};
}

// Row 17, counted from 0, starts with "miel3" from DrinkList, so "bee0" to "bee2" each sit one
// place later than their digit says.
ItemGrid AnimalList() {
  return {Row("chat"),      Row("chien"),    Row("perroquet"),
          Row("lion"),      Row("panthere"), Row("tigre"),
          Row("puma"),      Row("jaguar"),   Row("guepar"),
          Row("cheval"),    Row("poney"),    Row("tortue"),
          Row("croco"),     Row("cameleon"), Row("ane"),
          Row("kangourou"), Row("koala"),    {"miel3", "bee0", "bee1", "bee2"},
          Row("souris"),    Row("rat"),      Row("lapin"),
          Row("caribou"),   Row("cochon"),   Row("vache"),
          Row("poulet"),    Row("chevre"),   Row("mouton"),
          Row("ours"),      Row("serpent"),  Row("aigle")};
}

ItemGrid LieuList() {
  return {Row("mer"),    Row("lac"),      Row("montagne"), Row("desert"), Row("volcan"), Row("fndmarin"),
          Row("galaxy"), Row("banquise"), Row("village"),  Row("ville"),  Row("jungle"), Row("champs"),
          Row("foret"),  Row("cascade"),  Row("river"),    Row("grotte"), Row("ruines"), Row("canyon"),
          Row("nuages"), Row("puit"),     Row("ile"),      Row("marais"), Row("geyser")};
}

// Borrows three whole rows, voiture from VehiculesList, fraise from FruitList and chat from
// AnimalList, and one single photograph, "The2" from DrinkList.
ItemGrid ObjetsList() {
  return {Row("table"),   Row("chaise"), Row("bouton"),    Row("ordi"),
          Row("voiture"), Row("fraise"), Row("elevator"),  {"sac0", "sac1", "sac2", "The2"},
          Row("epee"),    Row("stylo"),  Row("mouchoir"),  Row("chat"),
          Row("oeuf"),    Row("brosse"), Row("chaussure"), Row("balle"),
          Row("poupee"),  Row("phone"),  Row("montre"),    Row("lunettes")};
}

// The third row ends in "Riz0" where its stem would give "vert3", so it is written out instead of
// going through Row.
ItemGrid ColorsList() {
  return {Row("bleu"),   Row("rouge"), {"vert0", "vert1", "vert2", "Riz0"},
          Row("orange"), Row("gris"),  Row("noir"),
          Row("blanc"),  Row("jaune"), Row("brun"),
          Row("violet"), Row("rose")};
}

// Holds the colours of ColorsList in the same order, with "b" before each stem. CreateGame gives
// both grids table 9, so keep the two orders alike. The third row follows its stem here, up to
// "bvert3".
ItemGrid ColorsListbis() {
  return {Row("bbleu"),  Row("brouge"), Row("bvert"), Row("borange"), Row("bgris"), Row("bnoir"),
          Row("bblanc"), Row("bjaune"), Row("bbrun"), Row("bviolet"), Row("brose")};
}

}  // namespace plk::catalogue
