// The software renderer's shortcuts (kept pictures, repainting only what changed, tinted blending) give exactly the
// pixels of drawing every frame anew.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "SdlTestSupport.h"
#include "backends/sdl/DrawListRenderer.h"
#include "backends/sdl/TextureDecoder.h"
#include "backends/sdl/TintedBlend.h"
#include "backends/sdl/TtfFontMetrics.h"
#include "engine/Node.h"
#include "engine/UiSprites.h"

using namespace plk;
using namespace plk::sdl::testing;

namespace {

// Every byte of every pixel, alpha included; the first differing pixel's place otherwise.
::testing::AssertionResult SamePixels(const SDL_Surface* a, const SDL_Surface* b) {
  for (int y = 0; y < a->h; ++y) {
    const auto* ra = static_cast<const uint8_t*>(a->pixels) + static_cast<ptrdiff_t>(y) * a->pitch;
    const auto* rb = static_cast<const uint8_t*>(b->pixels) + static_cast<ptrdiff_t>(y) * b->pitch;
    if (std::memcmp(ra, rb, static_cast<size_t>(a->w) * 4) == 0) continue;
    for (int x = 0; x < a->w; ++x)
      if (std::memcmp(ra + x * 4, rb + x * 4, 4) != 0)
        return ::testing::AssertionFailure()
               << "pixel " << x << ", " << y << ": (" << int(ra[x * 4]) << ", " << int(ra[x * 4 + 1]) << ", "
               << int(ra[x * 4 + 2]) << ", " << int(ra[x * 4 + 3]) << ") against (" << int(rb[x * 4]) << ", "
               << int(rb[x * 4 + 1]) << ", " << int(rb[x * 4 + 2]) << ", " << int(rb[x * 4 + 3]) << ")";
  }
  return ::testing::AssertionSuccess();
}

// A software renderer drawing into its own image, as the desktop's offscreen image is drawn.
class Target {
 public:
  // `fast`: everything the desktop does on this renderer; otherwise each frame is cleared and every
  // picture resampled and blended by SDL as it is drawn.
  Target(const sdl::TextureDecoder& pictures, int width, int height, bool fast,
         size_t budget = sdl::DrawListRenderer::STRETCH_BUDGET)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)),
        renderer_(SDL_CreateSoftwareRenderer(surface_)),
        drawer_(std::make_unique<sdl::DrawListRenderer>(renderer_, fonts_, pictures, budget)),
        fast_(fast) {
    drawer_->KeepStretched(fast);
    if (fast) drawer_->BlendInto(surface_);
  }
  ~Target() {
    drawer_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;

  sdl::DrawListRenderer& Drawer() { return *drawer_; }
  const SDL_Surface* Surface() const { return surface_; }
  void Show(const DrawList& list, const Canvas& canvas) {
    if (fast_) {
      drawer_->Repaint(list, canvas);
    } else {
      SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
      SDL_RenderClear(renderer_);
      drawer_->Draw(list, canvas);
    }
    SDL_RenderFlush(renderer_);
  }

 private:
  sdl::TtfFontMetrics fonts_;
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
  std::unique_ptr<sdl::DrawListRenderer> drawer_;
  bool fast_;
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

// What the game's screens are made of, moving: a full-screen gradient, cards with soft shadows
// turning edge-on and back (mirrored on the way), a shrinking bar, a fading tinted pill, the same
// picture at two places, pictures partly outside a scrolling area's clip and partly off screen, a
// turning picture, a squeezed line of text and a still one.
struct Scene {
  Node* card = nullptr;
  Node* bar = nullptr;
  Image* pill = nullptr;
  Node* pill_node = nullptr;
  Node* spinner = nullptr;
  Node* content = nullptr;
  Node* squeezed = nullptr;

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
    Picture(root, "Track", {0, 700}, {900, 40}, ui::RoundedRect(20), Color{1, 1, 1, 0.85f}, true);
    bar = &root.Find("Track")->AddChild("Bar");
    bar->rect.Stretch(4, 4, 4, 4);
    bar->rect.pivot = {0, 0.5f};
    Image& fill = bar->AddImage();
    fill.sprite = ui::RoundedRect(16);
    fill.sliced = true;
    fill.color = Color::Hex(0x2E7D5B);
    // Still, but turned, mirrored and squeezed: drawn in ways that do not clip exactly, under the pill.
    Picture(root, "Turned", {-200, -220}, {300, 200}, photo).color = Color{1, 1, 1, 0.9f};
    root.Find("Turned")->rotation = 30;
    Picture(root, "Mirrored", {250, -180}, {200, 200}, photo);
    root.Find("Mirrored")->scale = {-1, 1};
    pill = &Picture(root, "Pill", {0, -200}, {600, 140}, ui::RoundedRect(70), Color::Hex(0xE64A4D, 0.85f), true);
    pill_node = root.Find("Pill");
    Picture(root, "Mover", {300, 580}, {100, 80}, nullptr, Color::Hex(0x3366CC));
    Picture(root, "OffScreen", {560, -500}, {300, 300}, photo);
    spinner = &root.AddChild("Spinner");
    spinner->rect.Place({0.5f, 0.5f}, {-300, -500}, {200, 200});
    spinner->AddImage().sprite = ui::Circle();
    for (int i = 0; i < 2; ++i) {
      Node& label = root.AddChild("Label" + std::to_string(i));
      label.rect.Place({0.5f, 0.5f}, {0, i == 0 ? -350.0f : -450.0f}, {800, 100});
      Text& text = label.AddText();
      text.text = i == 0 ? "Quelle image est différente ?" : "Touche les deux pareilles";
      text.font_size = 56;
      text.color = Color::Hex(0x1F2937);
      if (i == 1) squeezed = &label;
    }
    Node& area = root.AddChild("Area");
    area.rect.Place({0.5f, 0.5f}, {0, -760}, {900, 260});
    area.AddScrollView();
    content = &area.AddChild("Content");
    content->rect.Stretch(0, -400, 0, 0);
    for (int i = 0; i < 4; ++i)
      Picture(*content, "Item" + std::to_string(i), {-330.0f + 220 * i, -60}, {200, 200}, ui::RoundedRect(30),
              Color::Hex(0x2E7D5B), true);
  }

  // The scene at step `s`; a still scene from step 16 on.
  void Pose(int s) {
    const int t = std::min(s, 16);
    const float turn = 1.0f - 0.24f * static_cast<float>(t % 9);  // down to edge-on, past it, and back up
    card->scale = {turn >= -0.2f ? turn : -0.4f - turn, 1};
    bar->scale = {1.0f - 0.05f * static_cast<float>(t), 1};
    pill->color.a = 0.85f - 0.05f * static_cast<float>(t % 6);
    pill_node->rect.anchored_position.x = 15.0f * static_cast<float>(t % 7);
    spinner->rotation = 20.0f * static_cast<float>(t % 5);
    content->rect.anchored_position.y = 37.5f * static_cast<float>(t % 4);
    squeezed->scale = {1.0f - 0.02f * static_cast<float>(t % 3), 1};
  }
};

// Each step is shown for three frames, as a card's turn is: pictures are kept from their third frame.
constexpr int STEPS = 20, FRAMES_A_STEP = 3;

TEST(SoftwareDrawingTest, GivesThePixelsOfDrawingEveryFrameAnew) {
  for (Vec2 size : {Vec2{810, 1440}, Vec2{585, 1266}}) {  // canvas scales of 0.75 and a fraction
    SCOPED_TRACE(size.x);
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    OffscreenApp app(w, h);
    Scene scene(app.GetEngine());
    Target anew(app.app->GetPictures(), w, h, false), fast(app.app->GetPictures(), w, h, true);
    bool kept_some = false, repainted_all = false, repainted_part = false, repainted_none = false;
    for (int f = 0; f < STEPS * FRAMES_A_STEP; ++f) {
      SCOPED_TRACE(f);
      scene.Pose(f / FRAMES_A_STEP);
      app.app->Frame(1.0 / 60);
      const DrawList& list = app.GetEngine().Drawn();
      anew.Show(list, app.GetEngine().GetCanvas());
      fast.Show(list, app.GetEngine().GetCanvas());
      ASSERT_TRUE(SamePixels(fast.Surface(), anew.Surface()));
      kept_some = kept_some || fast.Drawer().Stretched().Count() > 0;
      long long area = 0;
      for (const SDL_Rect& r : fast.Drawer().Repainted()) area += static_cast<long long>(r.w) * r.h;
      repainted_all = repainted_all || area == static_cast<long long>(w) * h;
      repainted_part = repainted_part || (area > 0 && area < static_cast<long long>(w) * h / 2);
      repainted_none = repainted_none || area == 0;
    }
    // It did take every shortcut: kept pictures, whole and partial repaints, and still frames left alone.
    EXPECT_TRUE(kept_some);
    EXPECT_TRUE(repainted_all);
    EXPECT_TRUE(repainted_part);
    EXPECT_TRUE(repainted_none);
    EXPECT_EQ(anew.Drawer().Stretched().Count(), 0u);
  }
}

TEST(SoftwareDrawingTest, RepaintsOnlyAroundWhatChanged) {
  OffscreenApp app(540, 960);
  Scene scene(app.GetEngine());
  scene.Pose(16);
  Target fast(app.app->GetPictures(), 540, 960, true);
  const Canvas& canvas = app.GetEngine().GetCanvas();
  for (int f = 0; f < 4; ++f) {
    app.app->Frame(1.0 / 60);
    fast.Show(app.GetEngine().Drawn(), canvas);
  }
  EXPECT_TRUE(fast.Drawer().Repainted().empty());  // a still screen is left as it is
  Node& moved = *app.GetEngine().GetScene().Find("Screen/Mover");
  auto bounds = [&] {
    const Rect r = moved.LocalRect();
    const Vec2 at = moved.CanvasPosition();
    return Rect{at.x + r.x, at.y + r.y, r.width, r.height};
  };
  const Rect before = bounds();
  moved.rect.anchored_position.x += 40;
  app.app->Frame(1.0 / 60);
  fast.Show(app.GetEngine().Drawn(), canvas);
  // Where it was and is, and no more.
  const Rect after = bounds();
  const Vec2 lo =
      canvas.CanvasToScreen({std::min(before.x, after.x), std::max(before.y + before.height, after.y + after.height)});
  const Vec2 hi =
      canvas.CanvasToScreen({std::max(before.x + before.width, after.x + after.width), std::min(before.y, after.y)});
  ASSERT_EQ(fast.Drawer().Repainted().size(), 1u);
  const SDL_Rect& r = fast.Drawer().Repainted()[0];
  EXPECT_NEAR(r.x, lo.x, 2);
  EXPECT_NEAR(r.y, lo.y, 2);
  EXPECT_NEAR(r.x + r.w, hi.x, 2);
  EXPECT_NEAR(r.y + r.h, hi.y, 2);
}

// A window drawn through its own surface sends the screen only the parts the last Repaint reports:
// they hold every pixel that changed, from a first frame (all of it) to a still one (none), and
// after the window lost what it showed (exposed, resized).
TEST(SoftwareDrawingTest, ReportsEveryPartThatChanged) {
  const int w = 585, h = 1266;
  OffscreenApp app(w, h);
  Scene scene(app.GetEngine());
  Target anew(app.app->GetPictures(), w, h, false), fast(app.app->GetPictures(), w, h, true);
  // What the screen shows: only the reported parts are copied there from the drawn surface.
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> screen(
      SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
  auto lose_what_shows = [&] { SDL_FillRect(screen.get(), nullptr, SDL_MapRGBA(screen->format, 255, 0, 255, 255)); };
  lose_what_shows();
  bool sent_part = false;
  for (int f = 0; f < STEPS * FRAMES_A_STEP; ++f) {
    SCOPED_TRACE(f);
    if (f == 25) {
      lose_what_shows();
      fast.Drawer().ForgetShown();
    }
    scene.Pose(f / FRAMES_A_STEP);
    app.app->Frame(1.0 / 60);
    const DrawList& list = app.GetEngine().Drawn();
    anew.Show(list, app.GetEngine().GetCanvas());
    fast.Show(list, app.GetEngine().GetCanvas());
    long long area = 0;
    for (const SDL_Rect& part : fast.Drawer().Repainted()) {
      area += static_cast<long long>(part.w) * part.h;
      for (int y = part.y; y < part.y + part.h; ++y)
        std::memcpy(static_cast<uint8_t*>(screen->pixels) + static_cast<ptrdiff_t>(y) * screen->pitch + part.x * 4,
                    static_cast<const uint8_t*>(fast.Surface()->pixels) +
                        static_cast<ptrdiff_t>(y) * fast.Surface()->pitch + part.x * 4,
                    static_cast<size_t>(part.w) * 4);
    }
    sent_part = sent_part || (area > 0 && area < static_cast<long long>(w) * h / 2);
    ASSERT_TRUE(SamePixels(screen.get(), anew.Surface()));
  }
  EXPECT_TRUE(sent_part);
}

// The game's own window drawn by the software renderer, on SDL's display-less driver, whose window
// keeps what it is sent: only the repainted parts go there, and it shows every frame as drawn anew,
// before and after the window changes size.
TEST(SoftwareDrawingTest, AWindowShowsEachFrameAsDrawnAnew) {
  ScopedEnv video("SDL_VIDEODRIVER", "dummy");
  ScratchDir data;
  sdl::DesktopOptions options;
  options.data_dir = data.Path();
  options.language = "en";
  options.drawing = sdl::DesktopOptions::Drawing::Software;
  sdl::DesktopApp app(options);
  SDL_Window* window = nullptr;  // the application's only one
  for (Uint32 id = 1; !window && id < 100; ++id) window = SDL_GetWindowFromID(id);
  ASSERT_NE(window, nullptr);
  Scene scene(app.GetEngine());
  std::unique_ptr<Target> anew;
  for (int f = 0; f < STEPS * FRAMES_A_STEP; ++f) {
    SCOPED_TRACE(f);
    if (f == 25) SDL_SetWindowSize(window, 600, 1000);
    app.PumpEvents();
    scene.Pose(f / FRAMES_A_STEP);
    app.Frame(1.0 / 60);
    app.Present();
    const Canvas& canvas = app.GetEngine().GetCanvas();
    if (!anew || anew->Surface()->w != canvas.ScreenWidth() || anew->Surface()->h != canvas.ScreenHeight())
      anew = std::make_unique<Target>(app.GetPictures(), canvas.ScreenWidth(), canvas.ScreenHeight(), false);
    anew->Show(app.GetEngine().Drawn(), canvas);
    // What the window shows, in the image's format; a window has no transparency.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> shown(
        SDL_ConvertSurfaceFormat(SDL_GetWindowSurface(window), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    ASSERT_TRUE(shown);
    ASSERT_EQ(shown->w, canvas.ScreenWidth());
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> drawn(
        SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(anew->Surface()), SDL_PIXELFORMAT_RGBA32, 0),
        SDL_FreeSurface);
    for (int y = 0; y < drawn->h; ++y) {
      auto* row = static_cast<uint8_t*>(drawn->pixels) + static_cast<ptrdiff_t>(y) * drawn->pitch;
      for (int x = 0; x < drawn->w; ++x) row[x * 4 + 3] = 255;
    }
    ASSERT_TRUE(SamePixels(shown.get(), drawn.get()));
  }
  EXPECT_EQ(anew->Surface()->w, 600);  // it did change size
}

TEST(SoftwareDrawingTest, KeepsPicturesWithinTheBudgetDroppingTheLeastRecentlyDrawn) {
  ScopedEnv video("SDL_VIDEODRIVER", "dummy");
  ASSERT_EQ(SDL_Init(0), 0);
  {
    // Room for two 64 × 64 pictures: 16 × 16 bitmaps drawn four times larger.
    ImageCodecs codecs;
    sdl::TextureDecoder pictures(codecs);
    Target fast(pictures, 256, 256, true, 2 * 64 * 64 * 4), anew(pictures, 256, 256, false);
    Canvas canvas;
    canvas.SetScreenSize(256, 256);  // the 1080 × 1920 layout at 256/1920 px a unit: 64 px are 480 units
    const float side = 64.0f * 1920 / 256;
    std::vector<SpriteRef> sprites;
    std::vector<PictureRef> held;
    for (int i = 0; i < 3; ++i) {
      sprites.push_back(Photo(16));
      held.push_back(BackendPicture::Adopt(pictures, pictures.Make(sprites.back()->drawn)));
    }
    auto show = [&](const std::vector<int>& shown) {
      DrawList list;
      for (size_t k = 0; k < shown.size(); ++k) {
        DrawCommand cmd;
        cmd.rect = {-side * 1.5f + side * static_cast<float>(k), -side / 2, side, side};
        cmd.sprite = sprites[static_cast<size_t>(shown[k])];
        cmd.picture = held[static_cast<size_t>(shown[k])]->Handle();
        list.push_back(cmd);
      }
      for (int f = 0; f < FRAMES_A_STEP; ++f) {
        fast.Show(list, canvas);
        anew.Show(list, canvas);
        EXPECT_TRUE(SamePixels(fast.Surface(), anew.Surface()));
        EXPECT_LE(fast.Drawer().Stretched().Bytes(), fast.Drawer().Stretched().Budget());
      }
    };
    const sdl::StretchCache& kept = fast.Drawer().Stretched();
    show({0});
    show({1});
    show({0});  // the first is now the more recently drawn
    EXPECT_EQ(kept.Made(), 2u);
    show({2});  // no room for a third: the second goes
    EXPECT_EQ(kept.Count(), 2u);
    EXPECT_EQ(kept.Made(), 3u);
    show({0});
    EXPECT_EQ(kept.Made(), 3u);  // still kept
    show({1});
    EXPECT_EQ(kept.Made(), 4u);  // made again
    // More in one frame than the budget holds: what does not fit is resampled as it is drawn, none
    // is dropped while the frame may still draw it, and the budget holds.
    show({0, 1, 2});
    EXPECT_EQ(kept.Count(), 2u);
  }
  SDL_Quit();
}

// SDL's own tinted, blended copy of one surface onto another, for what BlendTinted must match.
TEST(SoftwareDrawingTest, TintedBlendingMatchesSdlForEveryValue) {
  // 4096 × 4096 pixels: every source channel value with every source alpha over every destination
  // value, the four channels of each pixel differing; rows of 4093 pixels leave a ragged end.
  const int w = 4093, h = 4096;
  SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Surface* by_sdl = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_TRUE(src && by_sdl && ours);
  std::vector<uint8_t> under(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const unsigned i = static_cast<unsigned>(y) * 4096u + static_cast<unsigned>(x);
      const unsigned c = i & 255, a = (i >> 8) & 255, d = (i >> 16) & 255;
      uint8_t* s = static_cast<uint8_t*>(src->pixels) + static_cast<ptrdiff_t>(y) * src->pitch + x * 4;
      const uint8_t spixel[4] = {static_cast<uint8_t>(c), static_cast<uint8_t>(c * 7 + 3),
                                 static_cast<uint8_t>(c * 13 + 5), static_cast<uint8_t>(a)};
      std::memcpy(s, spixel, 4);
      const uint8_t dpixel[4] = {static_cast<uint8_t>(d), static_cast<uint8_t>(d * 11 + 1),
                                 static_cast<uint8_t>(d * 3 + 9), static_cast<uint8_t>(d * 5 + a)};
      std::memcpy(&under[(static_cast<size_t>(y) * w + x) * 4], dpixel, 4);
    }
  auto reset = [&](SDL_Surface* s) {
    for (int y = 0; y < h; ++y)
      std::memcpy(static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch,
                  &under[static_cast<size_t>(y) * w * 4], static_cast<size_t>(w) * 4);
  };
  for (SDL_Color tint : {SDL_Color{0, 0, 0, 46}, SDL_Color{255, 255, 255, 128}, SDL_Color{200, 100, 50, 255},
                         SDL_Color{31, 180, 107, 217}}) {
    SCOPED_TRACE(int(tint.r) * 1000000 + int(tint.g) * 1000 + int(tint.b));
    ASSERT_TRUE(sdl::BlendsLikeSdl(ours, tint));
    reset(by_sdl);
    reset(ours);
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceColorMod(src, tint.r, tint.g, tint.b);
    SDL_SetSurfaceAlphaMod(src, tint.a);
    ASSERT_EQ(SDL_BlitSurface(src, nullptr, by_sdl, nullptr), 0);
    sdl::BlendTinted(static_cast<const uint8_t*>(src->pixels), src->pitch, static_cast<uint8_t*>(ours->pixels),
                     ours->pitch, w, h, tint);
    EXPECT_TRUE(SamePixels(ours, by_sdl));
  }
  EXPECT_FALSE(sdl::BlendsLikeSdl(ours, SDL_Color{255, 255, 255, 255}));  // untinted: SDL blends another way
  SDL_FreeSurface(src);
  SDL_FreeSurface(by_sdl);
  SDL_FreeSurface(ours);
}

}  // namespace
