// Photographs the desktop decodes straight into textures: drawn exactly as decoded pixels are, and their textures
// reused.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "SdlTestSupport.h"
#include "backends/sdl/Assets.h"
#include "backends/sdl/TextureCache.h"
#include "backends/sdl/TextureDecoder.h"
#include "backends/shared/DiskFiles.h"
#include "backends/shared/ImageCodecs.h"
#include "engine/Node.h"
#include "support/ExpectLog.h"

using namespace plk;
using namespace plk::sdl::testing;

namespace {

Bytes Photo(const std::string& name) {
  auto bytes = ReadWholeFile(sdl::AssetsDir() + "/StreamingAssets/" + name + ".jpg");
  EXPECT_TRUE(bytes.has_value()) << name;
  return bytes.value_or(Bytes{});
}

Image& Show(Node& root, const std::string& name, Vec2 at, Vec2 scale, PictureRef picture) {
  Node& node = root.AddChild(name);
  node.rect.Place({0.5f, 0.5f}, at, {400, 400});
  node.scale = scale;
  Image& image = node.AddImage();
  auto sprite = std::make_shared<Sprite>();
  sprite->picture = std::move(picture);
  image.sprite = std::move(sprite);
  return image;
}

TEST(TextureDecoderTest, PhotographsInTexturesLookLikeDecodedPixels) {
  OffscreenApp shot;  // 540 x 960: 400 units are 200 pixels, in whole pixels at these places
  sdl::TextureDecoder& pictures = shot.app->GetPictures();
  const Bytes jpeg = Photo("Pomme0");
  const PictureRef in_texture = BackendPicture::Adopt(pictures, pictures.Decode(jpeg, PictureFormat::Jpeg));
  ASSERT_TRUE(in_texture);
  EXPECT_EQ(pictures.PixelsOf(in_texture->Handle()), nullptr);  // its pixels are the texture's
  EXPECT_EQ(in_texture->Width(), 512);
  EXPECT_EQ(in_texture->Height(), 512);
  ImageCodecs codecs;
  auto in_memory = codecs.DecodeJpeg(jpeg);
  ASSERT_TRUE(in_memory.has_value());
  const PictureRef plain =
      BackendPicture::Adopt(pictures, pictures.Make(std::make_shared<const Bitmap>(std::move(*in_memory))));
  ASSERT_NE(pictures.PixelsOf(plain->Handle()), nullptr);

  Node& root = shot.GetEngine().GetScene().CreateRoot("Screen");
  root.rect.Stretch();
  root.AddImage().color = Color{0.2f, 0.4f, 0.6f, 1};
  // Smaller, as the game shows them, and mirrored, as a card turning shows them for a moment; tinted
  // and half transparent for the other ways a picture is drawn, each its own sprite of the one picture.
  for (int row = 0; row < 3; ++row) {
    const float y = 600.0f - 500 * row;
    const Vec2 scale = row == 1 ? Vec2{-1, 1} : Vec2{1, 1};
    Image& a = Show(root, "Held" + std::to_string(row), {-250, y}, scale, in_texture);
    Image& b = Show(root, "Plain" + std::to_string(row), {250, y}, scale, plain);
    if (row == 2) a.color = b.color = Color{1, 0.8f, 0.6f, 0.5f};
  }
  for (int f = 0; f < 4; ++f) shot.FrameAndDraw();  // kept from the third frame: both ways compared

  for (int row = 0; row < 3; ++row) {
    SCOPED_TRACE(row);
    const int top = static_cast<int>(shot.GetEngine().GetCanvas().CanvasToScreen({0, 800.0f - 500 * row}).y);
    for (int y = top; y < top + 200; ++y)
      for (int x = 0; x < 200; ++x) {
        const auto held_px = shot.app->PixelAt(45 + x, y), plain_px = shot.app->PixelAt(295 + x, y);
        ASSERT_EQ(held_px, plain_px) << x << ", " << y;
      }
  }
}

TEST(TextureDecoderTest, APhotographsTextureServesTheNextOneOnceItGoes) {
  OffscreenApp shot;
  sdl::TextureDecoder& pictures = shot.app->GetPictures();
  sdl::TextureCache& textures = shot.app->Textures();
  Node& root = shot.GetEngine().GetScene().CreateRoot("Screen");
  root.rect.Stretch();
  Image& card = Show(root, "Card", {0, 0}, {1, 1}, nullptr);
  const size_t held_before = pictures.Size();
  auto show = [&](const char* name) {
    PictureRef picture = BackendPicture::Adopt(pictures, pictures.Decode(Photo(name), PictureFormat::Jpeg));
    ASSERT_TRUE(picture);
    auto sprite = std::make_shared<Sprite>();
    sprite->picture = std::move(picture);
    card.sprite = std::move(sprite);
    for (int f = 0; f < 3; ++f) shot.FrameAndDraw();  // the frames that still showed the last one pass
  };
  show("Pomme0");
  const size_t spares = textures.Spares();
  show("Pomme2");  // decoded while the first still shows: a new texture, and the first's is spare once it goes
  EXPECT_EQ(textures.Spares(), spares + 1);
  show("Banane1");  // decoded into the spare
  EXPECT_EQ(textures.Spares(), spares + 1);
  EXPECT_EQ(pictures.Size(), held_before + 1) << "only the photograph shown is held";
  card.sprite = nullptr;
  for (int f = 0; f < 3; ++f) shot.FrameAndDraw();
  EXPECT_EQ(textures.Spares(), spares + 2);
  EXPECT_EQ(pictures.Size(), held_before);
}

TEST(TextureDecoderTest, WhatIsNotAJpegGivesNoPicture) {
  OffscreenApp shot;
  sdl::TextureDecoder& pictures = shot.app->GetPictures();
  Bytes jpeg = Photo("Pomme0");
  {
    test::ExpectLog empty(log::Level::Warning, "not a readable JPEG: the file is empty");
    EXPECT_EQ(pictures.Decode(Bytes{}, PictureFormat::Jpeg), 0u);
  }
  {
    test::ExpectLog cut_short(log::Level::Warning, "not a readable JPEG: Premature end of JPEG file");
    EXPECT_EQ(pictures.Decode(Bytes(jpeg.begin(), jpeg.begin() + 100), PictureFormat::Jpeg), 0u);
  }
  Bytes damaged = jpeg;
  for (size_t i = damaged.size() / 3; i < damaged.size() / 2; ++i) damaged[i] = static_cast<uint8_t>(i * 7);
  // Decodes with a warning, as libjpeg-turbo does.
  const PictureRef picture = BackendPicture::Adopt(pictures, pictures.Decode(damaged, PictureFormat::Jpeg));
  EXPECT_EQ(picture != nullptr, ImageCodecs().DecodeJpeg(damaged).has_value());
}

}  // namespace
