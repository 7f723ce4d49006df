// Desktop application wiring and frame loop; see DesktopApp.h.
#include "DesktopApp.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "Assets.h"
#include "DataFolderLock.h"
#include "DrawListRenderer.h"
#include "PointerTranslator.h"
#include "PrefPath.h"
#include "SoftwareOpenGl.h"
#include "TextureDecoder.h"
#include "TtfFontMetrics.h"
#include "engine/Log.h"

namespace plk::sdl {
namespace {

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

}  // namespace

// SDL_Init and SDL_Quit as one object, so every later failure in the constructor still quits SDL.
struct DesktopApp::SdlSession {
  explicit SdlSession(Uint32 subsystems) {
    if (SDL_Init(subsystems) != 0) Fail("cannot start SDL");
  }
  ~SdlSession() {
    IMG_Quit();
    SDL_Quit();
  }
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
};

DesktopApp::DesktopApp(const DesktopOptions& options)
    : software_gl_(!options.offscreen && options.drawing == DesktopOptions::Drawing::Chosen
                       ? std::make_unique<SoftwareOpenGlCheck>()
                       : nullptr),
      sdl_(std::make_unique<SdlSession>(options.offscreen && !options.accelerated ? SDL_INIT_EVENTS
                                                                                  : SDL_INIT_VIDEO | SDL_INIT_EVENTS)),
      fonts_(std::make_unique<TtfFontMetrics>()),
      pointers_(std::make_unique<PointerTranslator>()),
      persistent_(sdl::PersistentFolder(options.data_dir)),
      folder_lock_(std::make_unique<DataFolderLock>(persistent_)),
      device_(options.language, [this] { quitting_ = true; }),
      video_(options.video) {
  if (options.offscreen) {
    image_.reset(SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!image_)
      Fail("cannot make a " + std::to_string(options.width) + "x" + std::to_string(options.height) + " image");
    if (options.accelerated) {
      window_.reset(SDL_CreateWindow(options.title.c_str(), 0, 0, options.width, options.height, SDL_WINDOW_HIDDEN));
      if (!window_) Fail("cannot make a hidden window");
      renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
      if (!renderer_) Fail("cannot draw offscreen with an accelerated renderer");
    } else {
      renderer_.reset(SDL_CreateSoftwareRenderer(image_.get()));
      if (!renderer_) Fail("cannot draw offscreen");
      repaints_ = true;  // the image keeps what was drawn: a frame repaints only what changed
    }
  } else {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");  // the first tap on the window is a tap
    // Windows only: sizes in points and output in real pixels, as on the other desktops.
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_SCALING, "1");
    MakeWindowRenderer(options);
  }
  pictures_ = std::make_unique<TextureDecoder>(codecs_);
  drawer_ = std::make_unique<DrawListRenderer>(renderer_.get(), *fonts_, *pictures_);
  if (image_ && !window_) drawer_->BlendInto(image_.get());    // what the software renderer draws into
  if (repaints_) pictures_->DecodeInto(&drawer_->Textures());  // photographs straight into their textures

  prefs_ = std::make_unique<FilePrefs>(persistent_ + "/prefs.txt");
  files_ = std::make_unique<DiskFiles>(persistent_, AssetsDir(),
                                       [this](std::function<void()> call) { engine_->Post(std::move(call)); });
  analytics_ = std::make_unique<JsonLinesAnalytics>(persistent_ + "/analytics.jsonl");
  Services services;
  services.device = &device_;
  services.prefs = prefs_.get();
  services.files = files_.get();
  services.pictures = pictures_.get();
  services.analytics = analytics_.get();
  services.rewarded_video = &video_;
  services.notifications = &notifications_;
  services.fonts = fonts_.get();
  engine_ = std::make_unique<Engine>(services);
  video_.Attach(*engine_);
  FitCanvas();
}

void DesktopApp::MakeWindowRenderer(const DesktopOptions& options) {
  using Drawing = DesktopOptions::Drawing;
  // Hidden until it is known which renderer draws it: a window that turns out to be drawn without
  // OpenGL is made again, and that should not show.
  auto open = [&] {
    window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                   options.height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (!window_) Fail("cannot open a window");
  };
  open();
  std::string why = " as asked";
  if (software_gl_ && !software_gl_->Why().empty()) {
    why = ": " + software_gl_->Why();
  } else if (options.drawing != Drawing::Software) {
    // No vsync: the loop paces itself to the game's requested frame rate.
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
    why = renderer_ ? "" : std::string(": no accelerated one here (") + SDL_GetError() + ")";
    SDL_RendererInfo info;
    if (renderer_ && SDL_GetRendererInfo(renderer_.get(), &info) == 0 &&
        std::string_view(info.name).starts_with("opengl")) {
      const std::string gl = CurrentOpenGlRenderer();
      why = " on " + gl;
      if (options.drawing == Drawing::Chosen && IsSoftwareOpenGl(gl)) {
        why = ": OpenGL here is " + gl;
        // Only when the question could not be asked aside: OpenGL stays loaded, unused.
        renderer_.reset();
        window_.reset();
        open();
      }
    }
  }
  if (!renderer_) {
    // The window's own pixels, sent to the screen as they are: without this SDL would upload them
    // through OpenGL again, whole, at every frame.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
  }
  if (!renderer_) Fail("cannot draw in the window");
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_.get(), &info) == 0) {
    log::Info(std::string("drawing with SDL's ") + info.name + " renderer" + why);
    // The software renderer's frame and the window's own surface keep their pixels between frames;
    // what a GPU presents is gone after each frame.
    repaints_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    pushes_parts_ = repaints_ && FitFrame();
  }
  SDL_ShowWindow(window_.get());
  software_gl_.reset();
}

// Members go in reverse order: the engine (and the pictures it held), the textures, the renderer,
// then what it drew into.
DesktopApp::~DesktopApp() = default;

void DesktopApp::SdlDelete::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
void DesktopApp::SdlDelete::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
void DesktopApp::SdlDelete::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
void DesktopApp::SdlDelete::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

FontMetrics& DesktopApp::Fonts() { return *fonts_; }

TextureCache& DesktopApp::Textures() { return drawer_->Textures(); }

TextureDecoder& DesktopApp::GetPictures() { return *pictures_; }

void DesktopApp::Run(const std::function<void()>& after_present) {
  const double ticks_per_second = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 previous = SDL_GetPerformanceCounter();
  while (PumpEvents()) {
    const Uint64 start = SDL_GetPerformanceCounter();
    Frame(static_cast<double>(start - previous) / ticks_per_second);
    previous = start;
    // A frame that shows nothing new is a still screen: the next one may wait until something is due.
    const bool still = window_ && shown_.Valid() && shown_.LooksLike(engine_->Drawn());
    Present();
    if (after_present) after_present();
    const int fps = engine_->GetClock().TargetFrameRate();
    if (fps <= 0 && !still) continue;
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / ticks_per_second;  // [s]
    double left = fps > 0 ? 1.0 / fps - spent : 0;                                                     // [s]
    if (still) left = std::max(left, engine_->SecondsUntilDue() - spent);
    if (left <= 0) continue;
    if (still)
      WaitForEvent(left);
    else
      SDL_Delay(static_cast<Uint32>(left * 1000.0));
  }
}

void DesktopApp::WaitForEvent(double seconds) {
  // A touch, a key or the window's own news ends the wait at once, and is handled as it comes. Whole
  // milliseconds rounded up: woken a little early, the loop would find nothing due yet.
  SDL_Event event;
  if (SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(seconds * 1000.0))) == 1) HandleEvent(event);
}

bool DesktopApp::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) HandleEvent(event);
  return !quitting_;
}

void DesktopApp::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      // A closed window is gone without a word from the game, like a phone's application ended in the
      // background: it goes there first, which saves what the player changed.
      engine_->SetApplicationPaused(true);
      quitting_ = true;
      return;
    case SDL_APP_WILLENTERBACKGROUND:
      engine_->SetApplicationPaused(true);
      return;
    case SDL_APP_DIDENTERFOREGROUND:
      engine_->SetApplicationPaused(false);
      return;
    case SDL_RENDER_DEVICE_RESET:
      drawer_->ForgetTextures();  // the renderer lost them all; they are made again when drawn
      ForgetShown();
      return;
    case SDL_RENDER_TARGETS_RESET:
      ForgetShown();
      return;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          FitCanvas();
          ForgetShown();
          break;
        case SDL_WINDOWEVENT_EXPOSED:
          ForgetShown();
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          engine_->SetApplicationPaused(true);
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
          engine_->SetApplicationPaused(false);
          ForgetShown();
          break;
        default:
          break;
      }
      return;
    default:
      break;
  }
  const Canvas& canvas = engine_->GetCanvas();
  const Vec2 output{static_cast<float>(canvas.ScreenWidth()), static_cast<float>(canvas.ScreenHeight())};
  if (auto pointer = pointers_->Translate(event, PointsToPixels(), output)) engine_->GetInput().Queue(*pointer);
}

Vec2 DesktopApp::PointsToPixels() const {
  if (!window_) return {1, 1};
  int points_w = 0, points_h = 0, pixels_w = 0, pixels_h = 0;
  SDL_GetWindowSize(window_.get(), &points_w, &points_h);
  SDL_GetRendererOutputSize(renderer_.get(), &pixels_w, &pixels_h);
  if (points_w <= 0 || points_h <= 0) return {1, 1};
  return {static_cast<float>(pixels_w) / static_cast<float>(points_w),
          static_cast<float>(pixels_h) / static_cast<float>(points_h)};
}

bool DesktopApp::FitFrame() {
  // Set again at every frame: after a resize SDL's software renderer goes back to the window's surface.
  SDL_SetRenderTarget(renderer_.get(), nullptr);  // the output's size is then the window's
  int w = 0, h = 0, frame_w = 0, frame_h = 0;
  if (SDL_GetRendererOutputSize(renderer_.get(), &w, &h) != 0 || w <= 0 || h <= 0) return false;
  if (!frame_ || SDL_QueryTexture(frame_.get(), nullptr, nullptr, &frame_w, &frame_h) != 0 || frame_w != w ||
      frame_h != h) {
    frame_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h));
    if (!frame_) return false;
    SDL_SetTextureBlendMode(frame_.get(), SDL_BLENDMODE_NONE);  // copied to the window as it is
    if (drawer_) ForgetShown();                                 // a new frame holds nothing yet
  }
  return SDL_SetRenderTarget(renderer_.get(), frame_.get()) == 0;
}

void DesktopApp::FitCanvas() {
  // Output pixels, not window points: on a high-DPI screen the canvas gets every pixel there is.
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_.get(), &w, &h) != 0 || w <= 0 || h <= 0) return;
  Canvas& canvas = engine_->GetCanvas();
  if (w == canvas.ScreenWidth() && h == canvas.ScreenHeight()) return;
  canvas.SetScreenSize(w, h);
  ForgetShown();
}

void DesktopApp::ForgetShown() {
  shown_.Forget();
  drawer_->ForgetShown();
}

void DesktopApp::Frame(double real_dt) {
  FitCanvas();
  engine_->Frame(real_dt);  // behind a minimised window, a frame in which nothing happens
  // Frames go on while the window is minimised, which is when the reminders come due.
  notifications_.Poll();
}

void DesktopApp::Present() {
  if (window_) {
    if (shown_.LooksLike(engine_->Drawn())) return;
    shown_.Remember(engine_->Drawn());
  }
  if (pushes_parts_ && !FitFrame()) {
    log::Error(std::string("cannot draw the window's frame, only all of the window from now on: ") + SDL_GetError());
    pushes_parts_ = false;
    frame_.reset();
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    ForgetShown();
  }
  if (repaints_) {
    drawer_->Repaint(engine_->Drawn(), engine_->GetCanvas());
  } else {
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    drawer_->Draw(engine_->Drawn(), engine_->GetCanvas());
  }
  if (image_ && window_) {
    // Read before presenting: what a window holds after that is undefined.
    const SDL_Rect all{0, 0, image_->w, image_->h};
    if (SDL_RenderReadPixels(renderer_.get(), &all, image_->format->format, image_->pixels, image_->pitch) != 0)
      log::Error(std::string("cannot read the drawn image back: ") + SDL_GetError());
    // A window shows no transparency, whatever alpha its buffer happens to keep.
    for (int y = 0; y < image_->h; ++y) {
      auto* row = static_cast<uint8_t*>(image_->pixels) + static_cast<ptrdiff_t>(y) * image_->pitch;
      for (int x = 0; x < image_->w; ++x) row[x * 4 + 3] = 255;  // RGBA32: alpha is the fourth byte
    }
  }
  if (pushes_parts_) {
    // Only what was repainted goes to the screen: a card turning in one corner sends that corner.
    const std::vector<SDL_Rect>& parts = drawer_->Repainted();
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    for (const SDL_Rect& part : parts) SDL_RenderCopy(renderer_.get(), frame_.get(), &part, &part);
    SDL_RenderFlush(renderer_.get());
    if (parts.empty() || SDL_UpdateWindowSurfaceRects(window_.get(), parts.data(), static_cast<int>(parts.size())) == 0)
      return;
    log::Error(std::string("cannot show parts of the window, only all of it from now on: ") + SDL_GetError());
    pushes_parts_ = false;
  }
  if (window_)
    SDL_RenderPresent(renderer_.get());
  else
    SDL_RenderFlush(renderer_.get());
}

bool DesktopApp::SavePng(const std::string& path) const {
  if (!image_) {
    log::Error("only an offscreen image can be saved");
    return false;
  }
  if (IMG_SavePNG(image_.get(), path.c_str()) != 0) {
    log::Error("cannot write " + path + ": " + IMG_GetError());
    return false;
  }
  return true;
}

std::array<uint8_t, 4> DesktopApp::PixelAt(int x, int y) const {
  if (!image_ || x < 0 || y < 0 || x >= image_->w || y >= image_->h) return {0, 0, 0, 0};
  const auto* row = static_cast<const uint8_t*>(image_->pixels) + static_cast<ptrdiff_t>(y) * image_->pitch;
  Uint32 value;
  SDL_memcpy(&value, row + x * 4, sizeof value);
  std::array<uint8_t, 4> rgba{};
  SDL_GetRGBA(value, image_->format, &rgba[0], &rgba[1], &rgba[2], &rgba[3]);
  return rgba;
}

}  // namespace plk::sdl
