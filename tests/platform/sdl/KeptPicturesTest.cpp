// Pictures the desktop renderer keeps at their drawn size: the same pixels as resampling them at every draw, within a
// memory budget.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "platform/Node.h"
#include "platform/UiSprites.h"
#include "platform/sdl/DrawListRenderer.h"
#include "platform/sdl/TtfFontMetrics.h"

using namespace plk;
using namespace plk::sdl::testing;

namespace {

// A software renderer drawing into its own image, as the desktop's offscreen image and windows without a GPU are drawn.
class Target {
 public:
  Target(int width, int height, size_t budget = sdl::DrawListRenderer::STRETCH_BUDGET)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)),
        renderer_(SDL_CreateSoftwareRenderer(surface_)),
        drawer_(std::make_unique<sdl::DrawListRenderer>(renderer_, fonts_, budget)) {}
  ~Target() {
    drawer_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;

  sdl::DrawListRenderer& Drawer() { return *drawer_; }
  // Clears and draws the whole list, as a window's frame is drawn.
  void DrawAll(const DrawList& list, const Canvas& canvas) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    drawer_->Draw(list, canvas);
    SDL_RenderFlush(renderer_);
  }
  // Every byte of every pixel, alpha included; the first differing pixel's place otherwise.
  ::testing::AssertionResult SamePixels(const Target& other) const {
    for (int y = 0; y < surface_->h; ++y) {
      const auto* a = static_cast<const uint8_t*>(surface_->pixels) + static_cast<ptrdiff_t>(y) * surface_->pitch;
      const auto* b =
          static_cast<const uint8_t*>(other.surface_->pixels) + static_cast<ptrdiff_t>(y) * other.surface_->pitch;
      if (std::memcmp(a, b, static_cast<size_t>(surface_->w) * 4) == 0) continue;
      for (int x = 0; x < surface_->w; ++x)
        if (std::memcmp(a + x * 4, b + x * 4, 4) != 0)
          return ::testing::AssertionFailure()
                 << "pixel " << x << ", " << y << ": (" << int(a[x * 4]) << ", " << int(a[x * 4 + 1]) << ", "
                 << int(a[x * 4 + 2]) << ", " << int(a[x * 4 + 3]) << ") against (" << int(b[x * 4]) << ", "
                 << int(b[x * 4 + 1]) << ", " << int(b[x * 4 + 2]) << ", " << int(b[x * 4 + 3]) << ")";
    }
    return ::testing::AssertionSuccess();
  }

 private:
  sdl::TtfFontMetrics fonts_;
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
  std::unique_ptr<sdl::DrawListRenderer> drawer_;
};

// A photograph-like picture: opaque, with detail in every pixel so any resampling difference shows.
SpriteRef Photo(int side) {
  Bitmap bmp(side, side);
  uint32_t state = 12345;
  for (size_t i = 0; i < bmp.rgba.size(); ++i) {
    state = state * 1664525u + 1013904223u;
    bmp.rgba[i] = i % 4 == 3 ? 255 : static_cast<uint8_t>(state >> 24);
  }
  return MakeSprite("photo", std::move(bmp));
}

Image& Picture(Node& parent, const std::string& name, Vec2 at, Vec2 size, SpriteRef sprite, Color color = WHITE,
               bool sliced = false) {
  Node& node = parent.AddChild(name);
  node.rect.Place({0.5f, 0.5f}, at, size);
  Image& image = node.AddImage();
  image.sprite = std::move(sprite);
  image.color = color;
  image.sliced = sliced;
  return image;
}

// What the game's screens are made of, moving from frame to frame: a full-screen gradient, cards with
// soft shadows turning edge-on and back (mirrored on the way), a fading tinted pill, the same picture
// at two places, pictures partly outside a scrolling area's clip and partly off screen, a turning
// picture and text.
struct Scene {
  Node* card = nullptr;
  Image* pill = nullptr;
  Node* spinner = nullptr;
  Node* content = nullptr;

  explicit Scene(Engine& engine) {
    Node& root = engine.GetScene().CreateRoot("Screen");
    root.rect.Stretch();
    Node& bg = root.AddChild("Background");
    bg.rect.Stretch();
    bg.AddImage().sprite = ui::VerticalGradient(Color::Hex(0xFFF3D6), Color::Hex(0xF2B880));
    const SpriteRef photo = Photo(256);
    for (int i = 0; i < 2; ++i) {
      Node& c = root.AddChild("Card" + std::to_string(i));
      c.rect.Place({0.5f, 0.5f}, {i == 0 ? -250.0f : 250.0f, 250}, {470, 470});
      Node& shadow = c.AddChild("Shadow");
      shadow.rect.Stretch(-18, -30, -18, -6);
      Image& shade = shadow.AddImage();
      shade.sprite = ui::Shadow(40, 16);
      shade.sliced = true;
      shade.color = Color{0, 0, 0, 0.18f};
      Node& face = c.AddChild("Face");
      face.rect.Stretch();
      Image& white = face.AddImage();
      white.sprite = ui::RoundedRect(40);
      white.sliced = true;
      Node& picture = c.AddChild("Photo");
      picture.rect.Stretch(28, 28, 28, 28);
      Image& shown = picture.AddImage();
      shown.sprite = photo;  // both cards: one bitmap at one size, kept once
      shown.preserve_aspect = true;
      if (i == 1) card = &c;
    }
    pill = &Picture(root, "Pill", {0, -200}, {600, 140}, ui::RoundedRect(70), Color::Hex(0xE64A4D, 0.85f), true);
    Picture(root, "OffScreen", {560, -500}, {300, 300}, photo);
    spinner = &root.AddChild("Spinner");
    spinner->rect.Place({0.5f, 0.5f}, {-300, -500}, {200, 200});
    spinner->AddImage().sprite = ui::Circle();
    Node& label = root.AddChild("Label");
    label.rect.Place({0.5f, 0.5f}, {0, -350}, {800, 100});
    Text& text = label.AddText();
    text.text = "Quelle image est différente ?";
    text.font_size = 56;
    text.color = Color::Hex(0x1F2937);
    Node& area = root.AddChild("Area");
    area.rect.Place({0.5f, 0.5f}, {0, -760}, {900, 260});
    area.AddScrollView();
    content = &area.AddChild("Content");
    content->rect.Stretch(0, -400, 0, 0);
    for (int i = 0; i < 4; ++i)
      Picture(*content, "Item" + std::to_string(i), {-330.0f + 220 * i, -60}, {200, 200}, ui::RoundedRect(30),
              Color::Hex(0x2E7D5B), true);
  }

  // The scene as it is at frame `f`.
  void Pose(int f) {
    const float turn = 1.0f - 0.24f * static_cast<float>(f);  // 1 down to edge-on, past it, and back up
    card->scale = {turn >= -0.2f ? turn : -0.4f - turn, 1};
    pill->color.a = 0.85f - 0.05f * static_cast<float>(f % 6);
    spinner->rotation = 20.0f * static_cast<float>(f);
    content->rect.anchored_position.y = 37.5f * static_cast<float>(f % 4);
  }
};

constexpr int FRAMES = 14;

TEST(KeptPicturesTest, DrawTheSamePixelsAsPicturesResampledAtEveryDraw) {
  for (Vec2 size : {Vec2{1080, 1920}, Vec2{585, 1266}}) {  // a whole and a fractional canvas scale
    SCOPED_TRACE(size.x);
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    OffscreenApp app(w, h);
    Scene scene(app.GetEngine());
    Target resampled(w, h), kept(w, h);
    resampled.Drawer().KeepStretched(false);
    kept.Drawer().KeepStretched(true);
    for (int f = 0; f < FRAMES; ++f) {
      SCOPED_TRACE(f);
      scene.Pose(f);
      app.app->Frame(1.0 / 60);
      const DrawList& list = app.GetEngine().Drawn();
      resampled.DrawAll(list, app.GetEngine().GetCanvas());
      kept.DrawAll(list, app.GetEngine().GetCanvas());
      ASSERT_TRUE(kept.SamePixels(resampled));
    }
    EXPECT_GT(kept.Drawer().Stretched().Count(), 0u);  // it did keep pictures, and drew from them
    EXPECT_EQ(resampled.Drawer().Stretched().Count(), 0u);
  }
}

TEST(KeptPicturesTest, KeepWithinTheirBudgetDroppingTheLeastRecentlyDrawn) {
  ScopedEnv video("SDL_VIDEODRIVER", "dummy");
  ASSERT_EQ(SDL_Init(0), 0);
  {
    // Room for two 64 × 64 pictures: 16 × 16 bitmaps drawn four times larger.
    Target kept(256, 256, 2 * 64 * 64 * 4), resampled(256, 256);
    resampled.Drawer().KeepStretched(false);
    kept.Drawer().KeepStretched(true);
    Canvas canvas;
    canvas.SetScreenSize(256, 256);  // the 1080 × 1920 layout at 256/1920 px a unit: 64 px are 480 units
    const float side = 64.0f * 1920 / 256;
    std::vector<SpriteRef> sprites;
    for (int i = 0; i < 3; ++i) sprites.push_back(Photo(16));
    auto frame = [&](const std::vector<int>& shown) {
      DrawList list;
      for (size_t k = 0; k < shown.size(); ++k) {
        DrawCommand cmd;
        cmd.rect = {-side * 1.5f + side * static_cast<float>(k), -side / 2, side, side};
        cmd.sprite = sprites[static_cast<size_t>(shown[k])];
        list.push_back(cmd);
      }
      kept.DrawAll(list, canvas);
      resampled.DrawAll(list, canvas);
      EXPECT_TRUE(kept.SamePixels(resampled));
      EXPECT_LE(kept.Drawer().Stretched().Bytes(), kept.Drawer().Stretched().Budget());
    };
    const sdl::StretchCache& cache = kept.Drawer().Stretched();
    frame({0});
    frame({1});
    frame({0});  // the first is now the more recently drawn
    EXPECT_EQ(cache.Made(), 2u);
    frame({2});  // no room for a third: the second goes
    EXPECT_EQ(cache.Count(), 2u);
    EXPECT_EQ(cache.Made(), 3u);
    frame({0});
    EXPECT_EQ(cache.Made(), 3u);  // still kept
    frame({1});
    EXPECT_EQ(cache.Made(), 4u);  // made again
    // More in one frame than the budget holds: what does not fit is drawn as it is, none is dropped
    // while the frame may still draw it, and the budget holds.
    frame({0, 1, 2});
    EXPECT_EQ(cache.Count(), 2u);
  }
  SDL_Quit();
}

}  // namespace
