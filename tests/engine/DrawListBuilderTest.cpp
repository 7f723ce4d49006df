// The draw list: drawn sprites handed to the backend when first drawn and released after, and the
// node path named only for texts that overflow.
#include <gtest/gtest.h>

#include <memory>

#include "backends/headless/Headless.h"
#include "engine/DrawnPictures.h"
#include "engine/Node.h"
#include "engine/UiSprites.h"

using namespace plk;

namespace {

PictureHandle DrawnPicture(headless::Headless& host) {
  for (const DrawCommand& cmd : host.GetEngine().Drawn())
    if (cmd.kind == DrawCommand::Kind::Quad && cmd.sprite) return cmd.picture;
  return 0;
}

TEST(DrawListBuilderTest, DrawnSpritesAreHandedOverWhenDrawnAndReleasedWhenGoneOrUnused) {
  headless::Headless host;
  Node& root = host.GetScene().CreateRoot("Screen");
  root.rect.Stretch();
  Image& image = root.AddImage();
  image.sprite = MakeSprite("dot", Bitmap(6, 4));
  root.SetActive(false);
  host.Frame();
  const size_t held = host.pictures.Held();  // whatever else the host draws

  root.SetActive(true);
  host.Frame();
  const PictureHandle first = DrawnPicture(host);
  ASSERT_NE(first, 0u);
  ASSERT_NE(host.pictures.PixelsOf(first), nullptr);
  EXPECT_EQ(host.pictures.PixelsOf(first), image.sprite->drawn.get()) << "shared, not copied";
  EXPECT_EQ(host.pictures.SizeOf(first).width, 6);
  host.Frames(3);
  EXPECT_EQ(DrawnPicture(host), first) << "handed over once";
  EXPECT_EQ(host.pictures.Held(), held + 1);

  // Kept out of sight for a while, it goes back, and is handed over anew when it shows again.
  root.SetActive(false);
  host.Frames(static_cast<int>(DrawnPictures::KEEP_UNUSED) + 1);
  EXPECT_EQ(host.pictures.PixelsOf(first), nullptr);
  root.SetActive(true);
  host.Frame();
  const PictureHandle second = DrawnPicture(host);
  EXPECT_NE(second, 0u);
  EXPECT_NE(second, first) << "a handle is never given twice";

  // A sprite that goes takes its picture with it.
  image.sprite = nullptr;
  host.Frames(2);
  EXPECT_EQ(host.pictures.PixelsOf(second), nullptr);
  EXPECT_EQ(host.pictures.Held(), held);
}

TEST(DrawListBuilderTest, OnlyATextThatOverflowsNamesItsNode) {
  headless::Headless host;
  Node& root = host.GetScene().CreateRoot("Screen");
  root.rect.Stretch();
  for (const char* name : {"Fits", "TooLong"}) {
    Node& label = root.AddChild(name);
    label.rect.Place({0.5f, 0.5f}, {0, 0}, {200, 60});
    Text& text = label.AddText();
    text.text = std::string(name) == "Fits" ? "Hi" : "A caption much too long for its box";
    text.wrap = false;
  }
  host.Frame();
  int texts = 0;
  for (const DrawCommand& cmd : host.GetEngine().Drawn()) {
    if (cmd.kind != DrawCommand::Kind::Text) continue;
    ++texts;
    EXPECT_EQ(cmd.overflows, cmd.text != "Hi") << cmd.text;
    EXPECT_EQ(cmd.node_path, cmd.overflows ? "Screen/TooLong" : "") << cmd.text;
  }
  EXPECT_EQ(texts, 2);
}

}  // namespace
