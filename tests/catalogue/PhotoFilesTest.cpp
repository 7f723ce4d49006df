// The shipped photographs: one file per photo name, each a baseline 512 × 512 JPEG of at most 60 KB,
// and within a category no two items sharing a picture.
#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <functional>
#include <map>
#include <set>

#include "backends/shared/DiskFiles.h"
#include "backends/shared/ImageCodecs.h"
#include "catalogue/PhotoTables.h"

using namespace plk;
using namespace plk::photos;

namespace {

// True when the frame header is baseline (SOF0), not progressive.
bool IsBaseline(const Bytes& jpeg) {
  for (size_t i = 2; i + 1 < jpeg.size(); ++i) {
    if (jpeg[i] != 0xFF) continue;
    uint8_t marker = jpeg[i + 1];
    if (marker == 0xC0 || marker == 0xC1) return true;
    if (marker == 0xC2) return false;
  }
  return false;
}

TEST(PhotoFilesTest, EveryPhotoNameHasABaselineSquareJpegOfModestSize) {
  std::set<std::string> names = {"Images0", "Images1", "Images2"};
  for (auto& [category, grid] : Grids())
    for (auto& row : grid) names.insert(row.begin(), row.end());
  EXPECT_GE(names.size(), 990u);
  ImageCodecs codecs;
  for (const std::string& name : names) {
    auto bytes = ReadWholeFile(PICTURES + name + ".jpg");
    ASSERT_TRUE(bytes) << "missing: " << name << ".jpg";
    EXPECT_LE(bytes->size(), 60u * 1024) << name;
    EXPECT_TRUE(IsBaseline(*bytes)) << name << " is not a baseline JPEG";
    auto bitmap = codecs.DecodeJpeg(*bytes);
    ASSERT_TRUE(bitmap) << name;
    EXPECT_EQ(bitmap->width, 512) << name;
    EXPECT_EQ(bitmap->height, 512) << name;
  }
}

TEST(PhotoFilesTest, WithinACategoryDifferentItemsNeverShareAPicture) {
  for (auto& [category, grid] : Grids()) {
    std::map<size_t, std::string> seen;  // content hash → photo name
    for (auto& row : grid)
      for (auto& name : row) {
        auto bytes = ReadWholeFile(PICTURES + name + ".jpg");
        if (!bytes) continue;  // reported by the test above
        size_t hash = std::hash<std::string>{}(std::string(bytes->begin(), bytes->end()));
        auto [it, fresh] = seen.emplace(hash, name);
        EXPECT_TRUE(fresh || it->second == name)
            << category << ": " << name << " is the same picture as " << it->second;
      }
  }
}

}  // namespace
