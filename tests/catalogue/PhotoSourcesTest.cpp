// The tables the pictures are made and judged by (tools/photos): the source list names every picture once
// and letters none; a colour category never shows one kind of object in two colours; and the review table
// has every row judged fair by someone who did not make it.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "catalogue/PhotoTables.h"

using namespace plk;
using namespace plk::photos;

namespace {

// photo name → its line of the source list (photo, art, background, options, kind, note).
std::map<std::string, std::vector<std::string>> SourceLines() {
  std::map<std::string, std::vector<std::string>> lines;
  std::vector<std::string> files = {"Celebration"};  // Images0..2, shown after a won game
  // Each category has a source file under its own name. ReadTable gives no lines for a file it
  // can't open, so a missing one shows up later as photos without a line.
  for (auto& [category, grid] : Grids()) files.push_back(category);
  for (const std::string& file : files)
    for (auto& line : ReadTable(TABLES + "sources/" + file + ".tsv", "photo")) {
      // std::getline gives nothing after a final tab, so a line whose note is empty arrives with
      // five fields; padding to six keeps line[5] readable for the tests below.
      line.resize(6);
      EXPECT_TRUE(lines.emplace(line[0], line).second) << line[0] << " has two lines in the source list";
    }
  return lines;
}

TEST(PhotoSourcesTest, TheCatalogueTableIsTheGamesGrids) {
  auto table = ReadTable(TABLES + "catalogue.tsv", "category");
  // Counts through the table across all the categories, so its lines must follow the order of
  // Grids() and, within a category, the order of the rows.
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

TEST(PhotoSourcesTest, EveryPictureHasOneLineAndNoCardIsLetteredOrAPlaceholder) {
  auto lines = SourceLines();
  // The pictures of the Celebration file stand in no grid; without them here the loop over the
  // lines would report each as shown by no row.
  std::set<std::string> names = {"Images0", "Images1", "Images2"};
  for (auto& [category, grid] : Grids())
    for (auto& row : grid) names.insert(row.begin(), row.end());
  for (const std::string& name : names) EXPECT_TRUE(lines.count(name)) << name << " has no line in the source list";
  for (auto& [photo, line] : lines) {
    EXPECT_TRUE(names.count(photo)) << photo << " is in the source list but no row shows it";
    EXPECT_FALSE(line[1].empty()) << photo << " has no artwork";
    EXPECT_EQ(line[3].find("label"), std::string::npos) << photo << " letters a name on its card";
    for (const std::string& field : {line[1], line[5]})
      EXPECT_EQ(field.find("placeholder"), std::string::npos) << photo << " is a placeholder";
  }
}

TEST(PhotoSourcesTest, AColourCategoryShowsEachKindOfObjectInOneColourOnly) {
  auto lines = SourceLines();
  for (auto& [category, grid] : Grids()) {
    if (!IsColourCategory(category)) continue;
    // emplace keeps the first row a kind was seen in: a kind met in row 2 and again in row 5 gets
    // 2 back, and 2 against 5 fails, while twice in row 2 passes. The map is new for each
    // category, so Couleurs and CouleursBis are judged apart.
    std::map<std::string, size_t> colour_of_kind;  // kind → row
    for (size_t row = 0; row < grid.size(); ++row)
      for (const std::string& name : grid[row]) {
        // Asks count first, as operator[] would add an empty line for an unknown name and index 4
        // would lie outside it.
        const std::string kind = lines.count(name) ? lines[name][4] : "";
        EXPECT_FALSE(kind.empty()) << name << " names no kind of object";
        if (kind.empty()) continue;
        auto [it, fresh] = colour_of_kind.emplace(kind, row);
        EXPECT_EQ(it->second, row) << category << ": a " << kind << " in rows " << it->second << " and " << row;
      }
  }
}

TEST(PhotoSourcesTest, EveryRowIsJudgedFairBySomeoneWhoDidNotMakeIt) {
  for (auto& [category, grid] : Grids()) {
    auto review = ReadTable(TABLES + "review/" + category + ".tsv", "row");
    std::set<std::string> judged;
    for (auto& line : review) {
      ASSERT_EQ(line.size(), 6u) << category << ": row, english, maker, verdict, reviewer, reason";
      const std::string& row = line[0];
      EXPECT_TRUE(judged.insert(row).second) << category << " row " << row << " is judged twice";
      EXPECT_EQ(line[3], "OK") << category << " row " << row << " (" << line[1] << "): " << line[5];
      EXPECT_FALSE(line[4].empty()) << category << " row " << row << " names no reviewer";
      EXPECT_NE(line[4], line[2]) << category << " row " << row << " was judged by its maker";
      EXPECT_FALSE(line[5].empty()) << category << " row " << row << " gives no reason";
    }
    for (size_t row = 0; row < grid.size(); ++row)
      EXPECT_TRUE(judged.count(std::to_string(row))) << category << " row " << row << " is not judged";
    // The loop above looks for every grid row, so a larger set means a line for a row the grid
    // lacks: 11 rows and an extra line for row 11 make 12.
    EXPECT_EQ(judged.size(), grid.size()) << category;
  }
}

}  // namespace
