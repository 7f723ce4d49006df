// The desktop application: SDL, the services, the engine and its drawing, in a window or offscreen.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include "backends/shared/BackendSide.h"

#include "DesktopDevice.h"
#include "DesktopNotifications.h"
#include "backends/shared/DiskFiles.h"
#include "backends/shared/HouseRewardedVideo.h"
#include "backends/shared/ImageCodecs.h"
#include "backends/shared/JsonLinesAnalytics.h"
#include "backends/shared/ShownFrame.h"
#include "engine/Engine.h"

// Kept out of this header so that programs built on it never see SDL.
struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
union SDL_Event;

namespace plk::sdl {

class DrawListRenderer;
class PointerTranslator;
class TextureCache;
class TextureDecoder;
class TtfFontMetrics;
class DataFolderLock;
class SoftwareOpenGlCheck;

struct DesktopOptions {
  std::string language;  // forces the device language when set (--lang)
  std::string data_dir;  // replaces the per-user folder when set (--data-dir)
  // Offscreen: drawn into a width × height pixel image; no window shows and no display is needed.
  bool offscreen = false;
  // Offscreen only: drawn by SDL's accelerated renderer (OpenGL, what players' windows get) in a
  // hidden window and read back into the image at each Present, instead of by its software
  // renderer straight into the image. Needs a video driver with OpenGL, such as SDL's "offscreen".
  bool accelerated = false;
  // A window only: which of SDL's renderers draws it. Chosen, SDL's accelerated renderer on a GPU and
  // its software renderer when OpenGL itself runs on the processor (Mesa's llvmpipe, what machines
  // without a GPU driver get): there the software renderer repaints only what changed and costs a
  // fraction. The other two force either way, for support.
  enum class Drawing { Chosen, Software, Accelerated };
  Drawing drawing = Drawing::Chosen;
  int width = 540;   // [points] of the window, or [px] of the offscreen image
  int height = 960;  // portrait, like the phones the game is designed for
  std::string title = "Plinketo";
  HouseRewardedVideo::Options video;  // rewarded videos come from the house provider
};

class DesktopApp {
 public:
  // Throws std::runtime_error with SDL's reason when something essential cannot start, and
  // AlreadyRunning (DataFolderLock.h) when another game uses the same data folder.
  explicit DesktopApp(const DesktopOptions& options);
  ~DesktopApp();
  DesktopApp(const DesktopApp&) = delete;
  DesktopApp& operator=(const DesktopApp&) = delete;

  Engine& GetEngine() { return *engine_; }
  FontMetrics& Fonts();
  const std::string& PersistentFolder() const { return persistent_; }

  // Frames paced to the clock's target rate until the window is closed or the game quits. While the
  // screen stays still the loop sleeps until an event comes or the engine has something due.
  // `after_present` runs after each frame is shown: where start-up timings can see what the player sees.
  void Run(const std::function<void()>& after_present = {});
  // Handles the pending SDL events; false once the application is quitting.
  bool PumpEvents();
  // Waits up to `seconds` for the next SDL event and handles it: what a still screen's loop does.
  void WaitForEvent(double seconds);
  void HandleEvent(const SDL_Event& event);
  // One engine frame `real_dt` seconds after the previous one, on a canvas fitted to the output.
  void Frame(double real_dt);
  // Draws the last frame (shown in the window, or kept in the offscreen image). A window is left as it
  // is when the frame looks exactly like the one it shows: a still screen then costs no drawing.
  void Present();
  bool Quitting() const { return quitting_; }

  // The textures the window or image is drawn from, and the pictures they are made of.
  TextureCache& Textures();
  TextureDecoder& GetPictures();

  // Offscreen only: the image as drawn by the last Present.
  bool SavePng(const std::string& path) const;
  std::array<uint8_t, 4> PixelAt(int x, int y) const;  // RGBA; zero outside the image

 private:
  struct SdlSession;
  struct SdlDelete {
    void operator()(SDL_Window* window) const;
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
  };
  // The windowed renderer as `drawing` asks, on the window it needs (made again when it must be).
  void MakeWindowRenderer(const DesktopOptions& options);
  // The window's frame as drawn, the window's size, made again when that changes.
  bool FitFrame();
  void FitCanvas();
  // The window's or image's pixels are no longer the last frame's: the next one is drawn whole.
  void ForgetShown();
  Vec2 PointsToPixels() const;

  // Declared in the order they start; they stop in reverse, SDL itself last.
  // A window whose renderer is chosen: whether its OpenGL would draw on the processor. Asked before
  // SDL starts, and let go once the window is open.
  std::unique_ptr<SoftwareOpenGlCheck> software_gl_;
  std::unique_ptr<SdlSession> sdl_;
  std::unique_ptr<TtfFontMetrics> fonts_;
  std::unique_ptr<SDL_Surface, SdlDelete> image_;
  std::unique_ptr<SDL_Window, SdlDelete> window_;
  std::unique_ptr<SDL_Renderer, SdlDelete> renderer_;  // draws into the window or the image
  // Drawn into by the software renderer in a window, parts then copied to the window: in the image's
  // format, so that it blends to exactly the pixels an offscreen image gets.
  std::unique_ptr<SDL_Texture, SdlDelete> frame_;
  ImageCodecs codecs_;
  std::unique_ptr<TextureDecoder> pictures_;  // on the software renderer: photographs into textures
  std::unique_ptr<DrawListRenderer> drawer_;
  std::unique_ptr<PointerTranslator> pointers_;
  std::string persistent_;
  std::unique_ptr<DataFolderLock> folder_lock_;  // taken before anything in the folder is read
  DesktopDevice device_;
  std::unique_ptr<FilePrefs> prefs_;
  std::unique_ptr<DiskFiles> files_;
  std::unique_ptr<JsonLinesAnalytics> analytics_;
  HouseRewardedVideo video_;
  DesktopNotifications notifications_;
  std::unique_ptr<Engine> engine_;
  ShownFrame shown_;           // what the window shows
  bool repaints_ = false;      // the target keeps its pixels: each frame repaints only what changed
  bool pushes_parts_ = false;  // drawn into frame_: only the parts repainted are sent to the screen
  bool quitting_ = false;
};

}  // namespace plk::sdl
