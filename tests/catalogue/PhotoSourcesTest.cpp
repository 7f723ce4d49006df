// The catalogue table the picture tools work from is the game's own item grids.
#include <gtest/gtest.h>

#include "catalogue/PhotoTables.h"

using namespace plk;
using namespace plk::photos;

namespace {

TEST(PhotoSourcesTest, TheCatalogueTableIsTheGamesGrids) {
  auto table = ReadTable(TABLES + "catalogue.tsv", "category");
  size_t next = 0;
  for (auto& [category, grid] : Grids())
    for (size_t row = 0; row < grid.size(); ++row, ++next) {
      ASSERT_LT(next, table.size());
      ASSERT_EQ(table[next].size(), 7u);
      EXPECT_EQ(table[next][0], category);
      EXPECT_EQ(table[next][1], std::to_string(row));
      for (size_t i = 0; i < grid[row].size(); ++i)
        EXPECT_EQ(table[next][3 + i], grid[row][i]) << category << " " << row;
    }
  EXPECT_EQ(next, table.size());
}

}  // namespace
