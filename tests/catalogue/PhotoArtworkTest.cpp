// What the pictures show, as far as a program can see it: the four pictures of a row are four artworks,
// not one artwork mirrored, turned, zoomed or recoloured; a colour row's pictures are mostly its colour.
#include <gtest/gtest.h>

#include "backends/shared/DiskFiles.h"
#include "backends/shared/ImageCodecs.h"
#include "catalogue/CardPixels.h"
#include "catalogue/PhotoTables.h"

using namespace plk;
using namespace plk::photos;

namespace {

const std::string FIXTURES = std::string(PLINKETO_SOURCE_DIR) + "/tests/catalogue/fixtures/cards/";

Bitmap LoadCard(const std::string& path) {
  ImageCodecs codecs;
  auto bytes = ReadWholeFile(path);
  if (!bytes) ADD_FAILURE() << "missing " << path;
  auto bitmap = bytes ? codecs.DecodeJpeg(*bytes) : std::nullopt;
  if (!bitmap) ADD_FAILURE() << "cannot decode " << path;
  return bitmap ? std::move(*bitmap) : Bitmap(512, 512);
}

TEST(ArtworkLikenessTest, TellsOneArtworkMadeOverFromTwoArtworksOfOneItem) {
  // Cards the picture pipeline made (tests/catalogue/fixtures/cards/sources/cards.tsv): one apple as shipped,
  // the same drawing mirrored, recoloured, and zoomed and turned, each on another background; and three other
  // apples: another emoji set's, a 3D render and a photograph.
  const Bitmap apple = LoadCard(FIXTURES + "apple-noto0.jpg");
  struct Case {
    const char* card;
    bool same_artwork;
  };
  for (const Case& c :
       {Case{"apple-noto-mirrored1", true}, Case{"apple-noto-recoloured2", true}, Case{"apple-noto-turned3", true},
        Case{"apple-twemoji1", false}, Case{"apple-3d2", false}, Case{"apple-photo3", false}}) {
    double likeness = cards::ArtworkLikeness(apple, LoadCard(FIXTURES + c.card + ".jpg"));
    if (c.same_artwork)
      EXPECT_GE(likeness, cards::SAME_ARTWORK) << c.card;
    else
      EXPECT_LT(likeness, cards::SAME_ARTWORK) << c.card;
  }
}

TEST(PhotoArtworkTest, NoRowShowsOneArtworkTwice) {
  for (auto& [category, grid] : Grids())
    for (size_t row = 0; row < grid.size(); ++row) {
      std::vector<cards::ArtworkPrint> prints;
      for (const std::string& name : grid[row]) prints.push_back(cards::PrintOf(LoadCard(PICTURES + name + ".jpg")));
      for (size_t i = 0; i < prints.size(); ++i)
        for (size_t j = i + 1; j < prints.size(); ++j)
          EXPECT_LT(cards::ArtworkLikeness(prints[i], prints[j]), cards::SAME_ARTWORK)
              << category << " row " << row << ": " << grid[row][i] << " and " << grid[row][j] << " are one artwork";
    }
}

TEST(PhotoArtworkTest, EachPictureOfAColourRowIsMostlyThatColour) {
  constexpr double LEAST_SHARE = 0.45;  // of the artwork's pixels in the row's colour
  for (auto& [category, grid] : Grids()) {
    if (!IsColourCategory(category)) continue;
    // The colour rows come in the order of the colour names: blue, red, green, orange, grey, ...
    for (size_t row = 0; row < grid.size(); ++row) {
      const auto colour = static_cast<cards::ColourName>(row);
      for (const std::string& name : grid[row]) {
        auto shares = cards::ColourShares(LoadCard(PICTURES + name + ".jpg"));
        ASSERT_FALSE(shares.empty()) << name << ": no artwork stands out from the background";
        EXPECT_EQ(cards::NameOf(shares.front().first), std::string(cards::NameOf(colour))) << category << ": " << name;
        EXPECT_GE(shares.front().second, LEAST_SHARE) << category << ": " << name;
      }
    }
  }
}

}  // namespace
