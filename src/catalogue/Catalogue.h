// The picture catalogue's fixed data: the eleven item grids, as the start-up screen holds them.
#pragma once

#include <string>

#include "state/GameData.h"

namespace plk::catalogue {

// Row from a stem: "Pomme" gives "Pomme0" .. "Pomme3".
std::array<std::string, 4> Row(const std::string& stem);

ItemGrid FruitList();
ItemGrid LegumeList();
ItemGrid Plats();
ItemGrid DrinkList();
ItemGrid EpicesList();
ItemGrid VehiculesList();
ItemGrid AnimalList();
ItemGrid LieuList();
ItemGrid ObjetsList();
ItemGrid ColorsList();
ItemGrid ColorsListbis();

}  // namespace plk::catalogue
