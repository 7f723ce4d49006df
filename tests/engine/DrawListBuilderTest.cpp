// The draw list: drawn sprites handed to the backend when first drawn and released after, the node
// path named only for texts that overflow, and texts measured only when they change.
#include <gtest/gtest.h>

#include <memory>

#include "backends/headless/Headless.h"
#include "engine/DrawnPictures.h"
#include "engine/Node.h"
#include "engine/TextLayout.h"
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

// The host's own metrics, counting what they are asked.
struct CountingFonts : headless::ApproxFontMetrics {
  int calls = 0;
  float Width(std::string_view utf8, float size, bool bold) override {
    ++calls;
    return ApproxFontMetrics::Width(utf8, size, bold);
  }
  float LineHeight(float size, bool bold) override {
    ++calls;
    return ApproxFontMetrics::LineHeight(size, bold);
  }
};

TEST(DrawListBuilderTest, AStillScreenMeasuresItsTextsInItsFirstFrameOnly) {
  CountingFonts fonts;
  headless::Options options;
  options.fonts = &fonts;
  headless::Headless host(options);
  Node& root = host.GetScene().CreateRoot("Screen");
  root.rect.Stretch();
  Node* labels[3] = {};
  const char* words[3] = {"Play", "Try the Reverse mode and see what happens", "one\ntwo"};
  for (int i = 0; i < 3; ++i) {
    labels[i] = &root.AddChild("Label" + std::to_string(i));
    labels[i]->rect.Place({0.5f, 0.5f}, {0, 200.0f * static_cast<float>(i)}, {300, 120});
    Text& text = labels[i]->AddText();
    text.text = words[i];
    text.shrink_to_fit = i == 1;
  }
  host.Frame();
  EXPECT_GT(fonts.calls, 0);
  const DrawList first = host.GetEngine().Drawn();

  fonts.calls = 0;
  host.Frames(30);
  EXPECT_EQ(fonts.calls, 0) << "measured again though nothing changed";
  ASSERT_EQ(host.GetEngine().Drawn().size(), first.size());
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(host.GetEngine().Drawn()[i].text, first[i].text);
    EXPECT_EQ(host.GetEngine().Drawn()[i].font_size, first[i].font_size);
  }

  // Moving, turning or fading a text leaves its measures as they were.
  labels[0]->SetLocalPosition({120, -80});
  labels[1]->rotation = 12;
  labels[2]->text()->color.a = 0.5f;
  host.Frames(3);
  EXPECT_EQ(fonts.calls, 0);

  // New words are measured once.
  labels[0]->text()->text = "Pause";
  host.Frames(3);
  EXPECT_GT(fonts.calls, 0);
  fonts.calls = 0;
  host.Frames(3);
  EXPECT_EQ(fonts.calls, 0);

  // A text out of sight for a while is forgotten, and measured again when it shows.
  labels[1]->SetActive(false);
  host.Frames(static_cast<int>(TextLayouts::KEEP_UNUSED) + 1);
  EXPECT_EQ(fonts.calls, 0);
  labels[1]->SetActive(true);
  host.Frame();
  EXPECT_GT(fonts.calls, 0);
}

}  // namespace
