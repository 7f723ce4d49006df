// A level of three photographs: two of one item, one of another item of the same category.
#include "GamePlay.h"

#include "platform/Random.h"

namespace plk {

void GamePlay::Start() {
  Data = GameData::instance;
  ShowLevel();
}

void GamePlay::BtnPicture(int /*place*/) { ShowLevel(); }

void GamePlay::ShowLevel() {
  const std::string& category = Data->CategorieList[static_cast<size_t>(Random::Range(0, 11))];
  const ItemGrid& grid = Data->ItemList.at(category);
  const int rows = static_cast<int>(grid.size());
  const int common = Random::Range(0, rows);
  const int odd = (common + Random::Range(1, rows)) % rows;
  const int place = Random::Range(0, 3);
  const int first = Random::Range(0, 4), second = (first + Random::Range(1, 4)) % 4;  // two different variants
  int next_common = 0;
  for (int slot = 0; slot < 3; ++slot) {
    Data->Answer[static_cast<size_t>(slot)] = slot == place;
    const auto& row = grid[static_cast<size_t>(slot == place ? odd : common)];
    const int variant = slot == place ? Random::Range(0, 4) : (next_common++ == 0 ? first : second);
    TmpImageName[static_cast<size_t>(slot)] = row[static_cast<size_t>(variant)];
    ChangeImage(slot);
  }
}

}  // namespace plk
