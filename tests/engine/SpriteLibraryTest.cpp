// Interface pictures: every shipped one decodes at its size, loads once, and a missing one is a card.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "backends/headless/Headless.h"
#include "engine/Log.h"
#include "engine/SpriteLibrary.h"
#include "engine/UiSprites.h"

using namespace plk;

namespace {

using headless::Options;

TEST(SpriteLibraryTest, EveryShippedInterfacePictureDecodesAsASquareWithTransparency) {
  headless::Headless host(Options::WithGameAssets());
  int count = 0;
  for (auto& entry : std::filesystem::directory_iterator(std::string(PLINKETO_ASSETS_DIR) + "/ui")) {
    if (entry.path().extension() != ".png") continue;
    const std::string name = entry.path().stem().string();
    SpriteRef sprite = host.GetEngine().GetSprites().Get(name);
    ASSERT_NE(sprite, ui::NeutralCard()) << name;
    EXPECT_EQ(sprite->name, "ui/" + name);
    ASSERT_TRUE(sprite->picture) << name;
    EXPECT_EQ(sprite->width(), 256) << name;
    EXPECT_EQ(sprite->height(), 256) << name;
    const Bitmap* pixels = host.pictures.PixelsOf(sprite->picture->Handle());
    ASSERT_NE(pixels, nullptr) << name;
    if (name != "card_back") {
      EXPECT_EQ(pixels->Pixel(0, 0)[3], 0) << name << ": corners are transparent";
    }
    ++count;
  }
  EXPECT_GE(count, 40);
}

TEST(SpriteLibraryTest, PicturesLoadOnceAndAMissingOneIsANeutralCardLoggedOnce) {
  headless::Headless host(Options::WithGameAssets());
  SpriteLibrary& sprites = host.GetEngine().GetSprites();
  EXPECT_EQ(sprites.Get("mark_ok"), sprites.Get("mark_ok"));
  int warnings = 0;
  auto previous = log::SetSink([&](log::Level level, std::string_view) { warnings += level == log::Level::Warning; });
  EXPECT_EQ(sprites.Get("no_such_picture"), ui::NeutralCard());
  EXPECT_EQ(sprites.Get("no_such_picture"), ui::NeutralCard());
  log::SetSink(previous);
  EXPECT_EQ(warnings, 1);
  EXPECT_FALSE(sprites.Has("no_such_picture"));
  EXPECT_TRUE(sprites.Has("mark_wrong"));
}

// A backend that fetches pictures itself: the library takes the picture it offers, size and all, and
// reads no file for it; what it does not offer is read and decoded as everywhere else.
class FetchingPictures : public headless::HeadlessPictures {
 public:
  using HeadlessPictures::HeadlessPictures;
  std::vector<std::string> asked;
  PictureHandle offered = 0;
  PictureHandle LoadPackaged(const std::string& path) override {
    asked.push_back(path);
    if (path.find("/ui/clock.png") == std::string::npos) return 0;
    return offered = Make(std::make_shared<const Bitmap>(300, 200));
  }
};

TEST(SpriteLibraryTest, APictureTheBackendLoadsItselfKeepsItsSizeAndNeedsNoFile) {
  headless::Headless host(Options::WithGameAssets());
  FetchingPictures pictures(host.codecs);
  Services services = host.GetEngine().GetServices();
  services.pictures = &pictures;
  auto sprites = std::make_unique<SpriteLibrary>(services);

  SpriteRef clock = sprites->Get("clock");
  ASSERT_NE(clock, ui::NeutralCard());
  EXPECT_EQ(clock->name, "ui/clock");
  EXPECT_EQ(clock->width(), 300);
  EXPECT_EQ(clock->height(), 200);
  EXPECT_EQ(clock->picture->Handle(), pictures.offered);
  EXPECT_EQ(sprites->Get("clock"), clock);

  SpriteRef hand = sprites->Get("hand");
  EXPECT_EQ(hand->width(), 256) << "read from its file and decoded";
  EXPECT_EQ(pictures.PixelsOf(hand->picture->Handle())->rgba.size(), 256u * 256u * 4u);
  EXPECT_EQ(pictures.asked.size(), 2u) << "each picture asked for once";

  // The library releases its pictures when it goes, and the backend their pixels.
  clock.reset();
  hand.reset();
  sprites.reset();
  EXPECT_EQ(pictures.Held(), 0u);
}

}  // namespace
