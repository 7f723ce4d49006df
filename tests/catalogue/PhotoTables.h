// The item grids by category name, the picture folder, and the tab-separated tables of tools/photos (the
// source list and the review table), shared by the photograph tests.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/Catalogue.h"

namespace plk::photos {

inline const std::string PICTURES = std::string(PLINKETO_ASSETS_DIR) + "/StreamingAssets/";
inline const std::string TABLES = std::string(PLINKETO_SOURCE_DIR) + "/tools/photos/";

inline std::vector<std::pair<std::string, ItemGrid>> Grids() {
  return {{"Fruits", catalogue::FruitList()},
          {"Legumes", catalogue::LegumeList()},
          {"Plats", catalogue::Plats()},
          {"Boisson", catalogue::DrinkList()},
          {"Epices", catalogue::EpicesList()},
          {"Vehicules", catalogue::VehiculesList()},
          {"Animaux", catalogue::AnimalList()},
          {"Lieu", catalogue::LieuList()},
          {"Objets", catalogue::ObjetsList()},
          {"Couleurs", catalogue::ColorsList()},
          {"CouleursBis", catalogue::ColorsListbis()}};
}

inline bool IsColourCategory(const std::string& category) { return category.rfind("Couleurs", 0) == 0; }

// The lines of a table, split at tabs, without its comment lines and its header (the line starting with
// `header`). Empty when the file is missing.
inline std::vector<std::vector<std::string>> ReadTable(const std::string& path, const std::string& header) {
  std::vector<std::vector<std::string>> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#' || line.rfind(header + "\t", 0) == 0) continue;
    std::vector<std::string> fields;
    std::stringstream split(line);
    for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
    lines.push_back(fields);
  }
  return lines;
}

}  // namespace plk::photos
