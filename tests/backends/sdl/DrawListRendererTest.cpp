// What the desktop renderer puts on screen: pixels of small scenes drawn through SDL's software renderer.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "SdlTestSupport.h"
#include "backends/sdl/DrawListRenderer.h"
#include "backends/sdl/TextureDecoder.h"
#include "backends/sdl/TtfFontMetrics.h"
#include "backends/shared/ImageCodecs.h"
#include "engine/Node.h"
#include "engine/TextLayout.h"

using namespace plk;
using namespace plk::sdl::testing;

namespace {

constexpr Rgb RED{255, 0, 0}, GREEN{0, 255, 0}, BLUE{0, 0, 255}, YELLOW{255, 255, 0}, WHITE_RGB{255, 255, 255};

// Quadrants red, green (upper row), blue, yellow (lower row). Eight pixels, not two: SDL's software
// triangle filler misreads textures only two pixels wide.
SpriteRef Checker() {
  const int n = 8;
  const Rgb quadrants[4] = {RED, GREEN, BLUE, YELLOW};
  Bitmap bmp(n, n);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      const Rgb& c = quadrants[(x >= n / 2 ? 1 : 0) + (y >= n / 2 ? 2 : 0)];
      uint8_t* p = bmp.Pixel(x, y);
      for (int i = 0; i < 3; ++i) p[i] = static_cast<uint8_t>(c[i]);
      p[3] = 255;
    }
  return MakeSprite("checker", std::move(bmp));
}

Node& Screen(Engine& engine, Color background) {
  Node& root = engine.GetScene().CreateRoot("Screen");
  root.rect.Stretch();
  Image& bg = root.AddImage();
  bg.color = background;
  return root;
}

struct Probe {
  Vec2 at;  // canvas units
  Rgb colour;
};

struct PoseCase {
  const char* name;
  float rotation;  // degrees, counter-clockwise
  Vec2 scale;
  std::vector<Probe> probes;
};

TEST(DrawListRendererTest, PicturesFollowRotationScaleAndMirroring) {
  const std::vector<PoseCase> cases = {
      {"upright", 0, {1, 1}, {{{-120, 120}, RED}, {{120, 120}, GREEN}, {{-120, -120}, BLUE}, {{120, -120}, YELLOW}}},
      {"rotated a quarter turn",
       90,
       {1, 1},
       {{{-120, 120}, GREEN}, {{120, 120}, YELLOW}, {{-120, -120}, RED}, {{120, -120}, BLUE}}},
      {"rotated half a turn",
       180,
       {1, 1},
       {{{-120, 120}, YELLOW}, {{120, 120}, BLUE}, {{-120, -120}, GREEN}, {{120, -120}, RED}}},
      {"rotated 45 degrees", 45, {1, 1}, {{{-170, 0}, RED}, {{0, 170}, GREEN}, {{0, -170}, BLUE}, {{170, 0}, YELLOW}}},
      {"mirrored left to right",
       0,
       {-1, 1},
       {{{-120, 120}, GREEN}, {{120, 120}, RED}, {{-120, -120}, YELLOW}, {{120, -120}, BLUE}}},
      {"mirrored top to bottom",
       0,
       {1, -1},
       {{{-120, 120}, BLUE}, {{120, 120}, YELLOW}, {{-120, -120}, RED}, {{120, -120}, GREEN}}},
      {"stretched wide and flat",
       0,
       {1.5f, 0.5f},
       {{{-180, 60}, RED}, {{180, 60}, GREEN}, {{-180, -60}, BLUE}, {{180, -60}, YELLOW}, {{0, 160}, WHITE_RGB}}},
  };
  for (const PoseCase& c : cases) {
    SCOPED_TRACE(c.name);
    OffscreenApp shot;
    Node& picture = Screen(shot.GetEngine(), WHITE).AddChild("Picture");
    picture.rect.Place({0.5f, 0.5f}, {0, 0}, {400, 400});
    picture.rotation = c.rotation;
    picture.scale = c.scale;
    picture.AddImage().sprite = Checker();
    shot.FrameAndDraw();
    for (const Probe& p : c.probes) EXPECT_TRUE(Near(shot.At(p.at), p.colour)) << "at " << p.at.x << ", " << p.at.y;
  }
}

TEST(DrawListRendererTest, SlicedSpritesShowTheirOwnPartsAndColoursBlendByAlpha) {
  OffscreenApp shot;
  Node& root = Screen(shot.GetEngine(), WHITE);
  // Cells of 4 × 4 pixels: corners red above and blue below, edges green, centre yellow, so a swapped
  // row or column shows, and probes 10 units from a cell's edge read the same under any filtering.
  Bitmap bmp(12, 12);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x) {
      const int cx = x / 4, cy = y / 4;
      const Rgb c = cx == 1 && cy == 1 ? YELLOW : cx == 1 || cy == 1 ? GREEN : cy == 0 ? RED : BLUE;
      uint8_t* p = bmp.Pixel(x, y);
      for (int i = 0; i < 3; ++i) p[i] = static_cast<uint8_t>(c[i]);
      p[3] = 255;
    }
  Node& panel = root.AddChild("Panel");
  panel.rect.Place({0.5f, 0.5f}, {0, 200}, {600, 400});  // x -300..300, y 0..400
  Image& image = panel.AddImage();
  image.sprite = MakeSprite("frame", std::move(bmp), Insets{4, 4, 4, 4}, 4.0f / 60);  // borders 60 units wide
  image.sliced = true;
  Node& veil = root.AddChild("Veil");
  veil.rect.Place({0.5f, 0.5f}, {0, -400}, {300, 300});
  veil.AddImage().color = Color{0, 0, 1, 0.5f};
  shot.FrameAndDraw();

  EXPECT_TRUE(Near(shot.At({-270, 370}), RED));            // upper-left corner
  EXPECT_TRUE(Near(shot.At({270, 30}), BLUE));             // lower-right corner
  EXPECT_TRUE(Near(shot.At({0, 370}), GREEN));             // upper edge, stretched
  EXPECT_TRUE(Near(shot.At({-270, 200}), GREEN));          // left edge
  EXPECT_TRUE(Near(shot.At({0, 200}), YELLOW));            // centre, stretched both ways
  EXPECT_TRUE(Near(shot.At({-250, 350}), RED));            // the corners keep their 60 units ...
  EXPECT_TRUE(Near(shot.At({-230, 330}), YELLOW));         // ... and no more
  EXPECT_TRUE(Near(shot.At({0, -400}), {128, 128, 255}));  // half-transparent blue over white
}

TEST(DrawListRendererTest, SlicedSpritesHaveNoSeamsAtAnyWindowSize) {
  for (Vec2 size : {Vec2{585, 1266}, Vec2{768, 1024}, Vec2{1170, 2532}}) {  // fractional canvas scales
    SCOPED_TRACE(size.x);
    OffscreenApp shot(static_cast<int>(size.x), static_cast<int>(size.y));
    Node& root = Screen(shot.GetEngine(), BLACK);
    Bitmap bmp(12, 12);
    for (size_t i = 0; i < bmp.rgba.size(); ++i) bmp.rgba[i] = 255;
    for (int k = 0; k < 3; ++k) {  // panels at odd places and sizes, so cell edges fall between pixels
      Node& panel = root.AddChild("Panel" + std::to_string(k));
      panel.rect.Place({0.5f, 0.5f}, {13.3f * k, 400.0f * k - 500}, {617.7f - 50 * k, 301.1f + 20 * k});
      Image& image = panel.AddImage();
      image.sprite = MakeSprite("white", bmp, Insets{4, 4, 4, 4}, 4.0f / (37.3f + 9 * k));
      image.sliced = true;
    }
    shot.FrameAndDraw();
    for (auto& panel : root.Children()) {
      // Every pixel of a row and a column through the panel, a little inside its outline.
      const Rect r = panel->LocalRect();
      const Vec2 centre = panel->CanvasPosition();
      for (float x = r.x + 2; x < r.x + r.width - 2; x += 0.5f)
        ASSERT_TRUE(Near(shot.At(centre + Vec2{x, 0}), WHITE_RGB)) << x;
      for (float y = r.y + 2; y < r.y + r.height - 2; y += 0.5f)
        ASSERT_TRUE(Near(shot.At(centre + Vec2{0, y}), WHITE_RGB)) << y;
    }
  }
}

// The dark pixels of a block of the image, as columns [first, last] and a count.
struct Ink {
  int count = 0, left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
};
Ink InkIn(const OffscreenApp& shot, int x0, int y0, int x1, int y1) {
  Ink ink;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      auto p = shot.app->PixelAt(x, y);
      if (p[0] + p[1] + p[2] > 3 * 128) continue;
      ++ink.count;
      ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
      ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
    }
  return ink;
}

TEST(DrawListRendererTest, TextIsDrawnInsideTheBoxItWasLaidOutIn) {
  OffscreenApp shot;  // half the reference size, so text is drawn at other sizes than it is measured
  Node& label = Screen(shot.GetEngine(), WHITE).AddChild("Label");
  label.rect.Place({0.5f, 0.5f}, {0, 0}, {900, 300});
  Text& text = label.AddText();
  text.text = "Größe & Ça va";
  text.font_size = 80;
  text.bold = true;
  shot.FrameAndDraw();

  const Canvas& canvas = shot.GetEngine().GetCanvas();
  TextLayout layout = LayoutText(text, label.LocalRect(), shot.app->Fonts());
  ASSERT_EQ(layout.lines.size(), 1u);
  const Rect box = layout.lines[0].box;
  const Vec2 top_left = canvas.CanvasToScreen({box.x, box.y + box.height});
  const Vec2 bottom_right = canvas.CanvasToScreen({box.x + box.width, box.y});
  const Ink inside = InkIn(shot, static_cast<int>(top_left.x), static_cast<int>(top_left.y),
                           static_cast<int>(bottom_right.x) + 1, static_cast<int>(bottom_right.y) + 1);
  const Ink everywhere = InkIn(shot, 0, 0, canvas.ScreenWidth(), canvas.ScreenHeight());
  EXPECT_GT(inside.count, 500);
  EXPECT_EQ(inside.count, everywhere.count);  // no glyph outside its line
  // The glyphs span the measured width: drawn neither larger nor smaller than laid out.
  EXPECT_NEAR(inside.left, top_left.x, 6);
  EXPECT_NEAR(inside.right, bottom_right.x, 6);
}

TEST(DrawListRendererTest, ScrollingAreasClipTheirContentAndNothingElse) {
  OffscreenApp shot;
  Node& root = Screen(shot.GetEngine(), Color{0, 0, 1, 1});
  Node& area = root.AddChild("Area");
  area.rect.Place({0.5f, 0.5f}, {0, 400}, {300, 200});  // above the middle: a flipped clip misses it
  area.AddScrollView();
  Node& content = area.AddChild("Content");
  content.rect.Stretch(-400, -400, -400, -400);
  content.AddImage().color = Color{1, 0, 0, 1};
  Node& after = root.AddChild("After");
  after.rect.Place({0.5f, 0.5f}, {0, -300}, {200, 200});
  after.AddImage().color = Color{0, 1, 0, 1};
  shot.FrameAndDraw();

  EXPECT_TRUE(Near(shot.At({0, 400}), RED));
  EXPECT_TRUE(Near(shot.At({-140, 490}), RED));  // just inside the corner
  EXPECT_TRUE(Near(shot.At({0, 560}), BLUE));    // content above the area
  EXPECT_TRUE(Near(shot.At({0, 240}), BLUE));    // and below it
  EXPECT_TRUE(Near(shot.At({240, 400}), BLUE));  // and beside it
  EXPECT_TRUE(Near(shot.At({0, -300}), GREEN));  // drawn after the area, not clipped
}

TEST(DrawListRendererTest, TexturesOfPicturesNoLongerDrawnOrReleasedAreDropped) {
  // Straight on the renderer: every "level" shows new photographs; the old ones must not pile up.
  ScopedEnv video("SDL_VIDEODRIVER", "dummy");
  ASSERT_EQ(SDL_Init(0), 0);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 108, 192, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr);
  {
    sdl::TtfFontMetrics fonts;
    ImageCodecs codecs;
    sdl::TextureDecoder pictures(codecs);
    sdl::DrawListRenderer drawer(renderer, fonts, pictures);
    Canvas canvas;
    canvas.SetScreenSize(108, 192);
    auto frame_with = [&](const std::vector<PictureRef>& shown) {
      DrawList list;
      for (auto& picture : shown) {
        DrawCommand cmd;
        cmd.rect = {-50, -50, 100, 100};
        cmd.picture = picture->Handle();
        list.push_back(cmd);
      }
      DrawCommand label;
      label.kind = DrawCommand::Kind::Text;
      label.text = "Level " + std::to_string(shown.size());
      label.font_size = 48;
      label.rect = {-200, 0, 400, 60};
      list.push_back(label);
      drawer.Draw(list, canvas);
    };
    auto picture_of = [&](int side) {
      return BackendPicture::Adopt(pictures, pictures.Make(std::make_shared<const Bitmap>(side, side)));
    };
    const PictureRef kept = picture_of(4);
    std::vector<PictureRef> photos;
    for (int level = 0; level < 50; ++level) {
      photos.push_back(picture_of(8));
      frame_with({kept, photos.back()});
    }
    EXPECT_GT(drawer.Textures().Size(), 50u);  // recently drawn ones stay for the next frames
    photos.resize(10);                         // the other levels' pictures are released
    frame_with({kept});
    // Released pictures' textures go at once: the first, the ten photographs still held, two labels.
    EXPECT_EQ(drawer.Textures().Size(), 13u);
    for (long long i = 0; i <= sdl::TextureCache::KEEP_UNUSED; ++i) frame_with({kept});
    EXPECT_EQ(drawer.Textures().Size(), 2u);  // the picture and the label still drawn
    EXPECT_EQ(pictures.Size(), 11u) << "pictures not drawn keep their pixels for when they are";
    photos.clear();
    EXPECT_EQ(pictures.Size(), 1u);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  SDL_Quit();
}

TEST(DrawListRendererTest, ResampledPicturesAreKeptOnlyWhileTheyAreDrawn) {
  // Level after level of photographs shown larger than they are: what is kept of them at their drawn
  // size must be what the last frames drew, however many levels went before.
  ScopedEnv video("SDL_VIDEODRIVER", "dummy");
  ASSERT_EQ(SDL_Init(0), 0);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr);
  for (bool into_textures : {false, true}) {  // released pictures told to the textures, or found gone
    SCOPED_TRACE(into_textures ? "told" : "found");
    sdl::TtfFontMetrics fonts;
    ImageCodecs codecs;
    sdl::TextureDecoder pictures(codecs);
    sdl::DrawListRenderer drawer(renderer, fonts, pictures);
    if (into_textures) pictures.DecodeInto(&drawer.Textures());
    Canvas canvas;
    canvas.SetScreenSize(540, 960);
    auto frame_with = [&](const std::vector<PictureRef>& shown) {
      DrawList list;
      float x = -450;
      for (auto& picture : shown) {
        DrawCommand cmd;
        cmd.rect = {x, -100, 200, 200};  // 100 px of an 8 px picture
        cmd.picture = picture->Handle();
        list.push_back(cmd);
        x += 250;
      }
      DrawCommand label;
      label.kind = DrawCommand::Kind::Text;
      label.text = "Level";
      label.font_size = 48;
      label.rect = {-200, 300, 400, 60};
      list.push_back(label);
      drawer.Draw(list, canvas);
    };
    auto picture_of = [&](int side) {
      return BackendPicture::Adopt(pictures, pictures.Make(std::make_shared<const Bitmap>(side, side)));
    };
    const sdl::StretchCache& kept = drawer.Stretched();
    const PictureRef frame = picture_of(8);  // on every screen
    const size_t one = 100 * 100 * 4;        // [bytes] kept of each picture
    for (int level = 0; level < 40; ++level) {
      std::vector<PictureRef> shown{frame, picture_of(8), picture_of(8), picture_of(8)};
      for (int f = 0; f < 5; ++f) frame_with(shown);
      ASSERT_EQ(kept.Count(), 4u) << "level " << level;
      EXPECT_EQ(kept.Bytes(), 4 * one);
      shown.resize(1);  // the level's photographs are released
      if (into_textures) {
        EXPECT_EQ(kept.Count(), 1u) << "kept after their pictures went, level " << level;
      }
      frame_with(shown);
      EXPECT_EQ(kept.Count(), 1u) << "level " << level;
    }
    EXPECT_EQ(kept.Bytes(), one);

    // What is no longer drawn ages out as the textures do.
    for (long long f = 1; f < sdl::StretchCache::KEEP_UNUSED; ++f) frame_with({});
    EXPECT_EQ(kept.Count(), 1u) << "drawn in the last seconds";
    frame_with({});
    EXPECT_EQ(kept.Count(), 0u);
    EXPECT_EQ(kept.Bytes(), 0u);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  SDL_Quit();
}

}  // namespace
