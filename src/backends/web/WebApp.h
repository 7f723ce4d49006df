// The browser application: the services, the engine, and the frames requestAnimationFrame drives.
#pragma once

#include <memory>
#include <string>
#include "backends/shared/BackendSide.h"

#include "BrowserPictures.h"
#include "CanvasFontMetrics.h"
#include "CanvasRenderer.h"
#include "WebDevice.h"
#include "WebNotifications.h"
#include "WebStorage.h"
#include "backends/shared/HouseRewardedVideo.h"
#include "backends/shared/JsonLinesAnalytics.h"
#include "backends/shared/ShownFrame.h"
#include "engine/Engine.h"

namespace plk::web {

struct WebOptions {
  std::string language;               // forces the device language when set (?lang=)
  HouseRewardedVideo::Options video;  // rewarded videos come from the house provider
};

class WebApp {
 public:
  // The page has mounted the persistent folder, loaded it from IndexedDB, loaded the fonts and
  // written the package's list to MANIFEST before the game's main runs.
  static constexpr const char* MANIFEST = "/package/manifest.txt";

  explicit WebApp(const WebOptions& options);
  ~WebApp();
  WebApp(const WebApp&) = delete;
  WebApp& operator=(const WebApp&) = delete;

  // The one application of the page, for the entry points the page calls.
  static WebApp* Current() { return current_; }

  Engine& GetEngine() { return *engine_; }
  WebFiles& GetFiles() { return *files_; }

  // Frames from now on, one per animation frame of the page, paced to the clock's target rate. While
  // the screen stays still, animation frames pass without one until the page brings news (a touch, a
  // new size) or the engine has something due.
  void Run();
  // News from the page that the next animation frame must run a frame for.
  void Wake() { woken_ = true; }
  // One engine frame `real_dt` seconds after the previous one, then drawn if it looks different.
  void Frame(double real_dt);
  // The page goes out of sight or is frozen (true), or is back (false): the engine's background.
  void SetPaused(bool paused);
  long long FramesDrawn() const { return frames_drawn_; }
  size_t LastDrawCount() const { return engine_->Drawn().size(); }

 private:
  static int AnimationFrame(double time_ms, void* self);
  void FitCanvas();

  static WebApp* current_;
  PackageManifest manifest_;
  BrowserPictures pictures_{manifest_};
  CanvasFontMetrics fonts_;
  WebDevice device_;
  LocalStoragePrefs prefs_;
  std::unique_ptr<WebFiles> files_;
  std::unique_ptr<sdl::JsonLinesAnalytics> analytics_;
  HouseRewardedVideo video_;
  WebNotifications notifications_;
  std::unique_ptr<Engine> engine_;
  CanvasRenderer renderer_{pictures_};
  sdl::ShownFrame shown_;
  double last_time_ms_ = -1;
  bool still_ = false;  // the last frame looked like the one before
  bool woken_ = false;
  long long frames_drawn_ = 0;
};

}  // namespace plk::web
