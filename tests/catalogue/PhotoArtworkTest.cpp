// The artwork likeness measure tells one artwork made over from two artworks of one item.
#include <gtest/gtest.h>

#include "catalogue/CardPixels.h"
#include "platform/DiskFiles.h"
#include "platform/codecs/ImageCodecs.h"

using namespace plk;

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
  for (const Case& c : {Case{"apple-noto-mirrored1", true}, Case{"apple-noto-recoloured2", true},
                        Case{"apple-noto-turned3", true}, Case{"apple-twemoji1", false}, Case{"apple-3d2", false},
                        Case{"apple-photo3", false}}) {
    double likeness = cards::ArtworkLikeness(apple, LoadCard(FIXTURES + c.card + ".jpg"));
    if (c.same_artwork)
      EXPECT_GE(likeness, cards::SAME_ARTWORK) << c.card;
    else
      EXPECT_LT(likeness, cards::SAME_ARTWORK) << c.card;
  }
}

}  // namespace
