// Browser application wiring, frame loop and the entry points the page calls; see WebApp.h.
#include "WebApp.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

#include "WebBridge.h"
#include "backends/shared/DiskFiles.h"
#include "backends/shared/PictureLimits.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace plk::web {

WebApp* WebApp::current_ = nullptr;

WebApp::WebApp(const WebOptions& options) : device_(options.language), video_(options.video) {
  // The browser's console keeps the levels apart, where standard error would make every line a warning.
  log::SetSink([](log::Level level, std::string_view message) {
    const int flags = level == log::Level::Error     ? EM_LOG_ERROR
                      : level == log::Level::Warning ? EM_LOG_WARN
                                                     : EM_LOG_CONSOLE;
    emscripten_log(flags, "%.*s", static_cast<int>(message.size()), message.data());
  });
  if (auto text = ReadWholeFile(MANIFEST))
    manifest_.Parse(std::string(text->begin(), text->end()));
  else
    log::Error("the package's list is missing: no interface picture or photograph will show");
  files_ = std::make_unique<WebFiles>(manifest_, pictures_,
                                      [this](std::function<void()> call) { engine_->Post(std::move(call)); });
  analytics_ = std::make_unique<sdl::JsonLinesAnalytics>(std::string(WebFiles::PERSISTENT) + "/analytics.jsonl");
  Services services;
  services.device = &device_;
  services.prefs = &prefs_;
  services.files = files_.get();
  services.pictures = &pictures_;
  services.analytics = analytics_.get();
  services.rewarded_video = &video_;
  services.notifications = &notifications_;
  services.fonts = &fonts_;
  engine_ = std::make_unique<Engine>(services);
  video_.Attach(*engine_);
  FitCanvas();
  current_ = this;
}

WebApp::~WebApp() {
  if (current_ == this) current_ = nullptr;
}

void WebApp::Run() {
  // A page opened behind other tabs starts hidden, and hears no change until it is shown.
  if (plk_js_page_hidden()) SetPaused(true);
  emscripten_request_animation_frame_loop(&WebApp::AnimationFrame, this);
}

int WebApp::AnimationFrame(double time_ms, void* self) {
  auto& app = *static_cast<WebApp*>(self);
  if (app.engine_->InBackground()) return EM_TRUE;  // a hidden page's frames would change nothing
  const int fps = app.engine_->GetClock().TargetFrameRate();
  const double elapsed = app.last_time_ms_ < 0 ? 0 : time_ms - app.last_time_ms_;  // [ms]
  // Screens faster than the rate the game asks for skip animation frames; a little slack keeps a
  // 60 Hz screen from skipping on jitter and lets a 90 Hz one run at its own pace.
  if (app.last_time_ms_ >= 0 && fps > 0 && elapsed < 0.6 * 1000.0 / fps) return EM_TRUE;
  // A still screen needs no frame until the page brings news or the engine has something due.
  app.FitCanvas();
  if (plk_js_take_redraw()) app.shown_.Forget();
  const bool news = std::exchange(app.woken_, false) || !app.shown_.Valid();
  if (app.still_ && !news && elapsed < 1000.0 * app.engine_->SecondsUntilDue()) return EM_TRUE;
  app.last_time_ms_ = time_ms;
  app.Frame(elapsed / 1000.0);
  return EM_TRUE;
}

void WebApp::FitCanvas() {
  int w = 0, h = 0;
  plk_js_canvas_size(&w, &h);
  if (w <= 0 || h <= 0) return;
  Canvas& canvas = engine_->GetCanvas();
  if (w == canvas.ScreenWidth() && h == canvas.ScreenHeight()) return;
  canvas.SetScreenSize(w, h);
  shown_.Forget();
}

void WebApp::Frame(double real_dt) {
  FitCanvas();
  engine_->Frame(real_dt);
  if (plk_js_take_redraw()) shown_.Forget();
  still_ = shown_.LooksLike(engine_->Drawn());
  if (still_) return;  // a still screen costs no drawing
  shown_.Remember(engine_->Drawn());
  renderer_.Draw(engine_->Drawn(), engine_->GetCanvas());
  ++frames_drawn_;
}

void WebApp::SetPaused(bool paused) {
  engine_->SetApplicationPaused(paused);
  Wake();
}

}  // namespace plk::web

// --- What the page calls ---------------------------------------------------------------------------

namespace {

using plk::web::WebApp;

std::string& Answer() {
  static std::string answer;  // read by the page before its next call
  return answer;
}

std::string Quoted(const std::string& text) { return "\"" + plk::sdl::JsonEscape(text) + "\""; }

}  // namespace

extern "C" {

// type: 0 down, 1 move, 2 up, 3 cancel; position in canvas pixels.
EMSCRIPTEN_KEEPALIVE void plk_pointer(int type, int id, float x, float y) {
  WebApp* app = WebApp::Current();
  if (!app || type < 0 || type > 3) return;
  try {
    app->GetEngine().GetInput().Queue({static_cast<plk::PointerEvent::Type>(type), id, {x, y}});
    app->Wake();
  } catch (const std::exception& error) {
    plk::log::Error(std::string("a touch was lost: ") + error.what());  // the page's handler must not throw
  }
}

// The page is hidden or frozen (1), or shown again (0).
EMSCRIPTEN_KEEPALIVE void plk_visibility(int hidden) {
  if (WebApp* app = WebApp::Current()) app->SetPaused(hidden != 0);
}

// The page's answer to plk_js_fetch; takes over the buffers it allocated. Nothing thrown here may
// reach the page: it would leave the buffers and the waiting screen behind.
EMSCRIPTEN_KEEPALIVE void plk_fetch_done(int request, uint8_t* bytes, int length, int ok, uint8_t* rgba, int width,
                                         int height) {
  std::unique_ptr<uint8_t, decltype(&std::free)> held_bytes(bytes, &std::free);
  std::unique_ptr<uint8_t, decltype(&std::free)> held_rgba(rgba, &std::free);
  WebApp* app = WebApp::Current();
  if (!app) return;
  try {
    std::optional<plk::Bytes> data;
    if (ok && bytes && length >= 0) data.emplace(bytes, bytes + length);
    std::optional<plk::Bitmap> pixels;
    if (data && rgba) {
      if (std::string problem = plk::PictureSizeProblem(width, height); !problem.empty()) {
        plk::log::Warn("the browser's picture is refused: " + problem);
      } else {
        pixels.emplace(width, height);
        std::memcpy(pixels->rgba.data(), rgba, pixels->rgba.size());
      }
    }
    held_bytes.reset();
    held_rgba.reset();
    app->GetFiles().Fetched(request, std::move(data), std::move(pixels));
  } catch (...) {
    plk::log::Error("a fetched file could not be taken in (no memory left?)");
    try {
      app->GetFiles().Fetched(request, std::nullopt, std::nullopt);  // the screen waiting for it goes on without
    } catch (...) {
    }
  }
}

// For tests and support: what the scene holds, as JSON.
EMSCRIPTEN_KEEPALIVE const char* plk_debug_state() {
  WebApp* app = WebApp::Current();
  if (!app) return "{}";
  plk::Engine& engine = app->GetEngine();
  std::string& out = Answer();
  out = "{\"frames\": " + std::to_string(engine.GetClock().FrameCount()) +
        ", \"drawn_frames\": " + std::to_string(app->FramesDrawn()) +
        ", \"commands\": " + std::to_string(app->LastDrawCount()) +
        ", \"pointers\": " + std::to_string(engine.GetInput().PointersDown()) + ", \"canvas\": [" +
        std::to_string(engine.GetCanvas().ScreenWidth()) + ", " + std::to_string(engine.GetCanvas().ScreenHeight()) +
        "], \"roots\": [";
  bool first = true;
  for (const auto& root : engine.GetScene().Roots()) {
    if (!first) out += ", ";
    first = false;
    const bool visible = !root->IsDestroyed() && root->ActiveInHierarchy();
    out += "{\"name\": " + Quoted(root->name) + ", \"visible\": " + (visible ? "true" : "false") + "}";
  }
  out += "]}";
  return out.c_str();
}

// A node by path: whether it shows, its centre in canvas pixels, its text and its picture's name.
EMSCRIPTEN_KEEPALIVE const char* plk_debug_node(const char* path) {
  WebApp* app = WebApp::Current();
  const plk::Node* node = app && path ? app->GetEngine().GetScene().Find(path) : nullptr;
  std::string& out = Answer();
  if (!node) {
    out = "{\"found\": false}";
    return out.c_str();
  }
  const plk::Rect r = node->LocalRect();
  const plk::Vec2 centre =
      app->GetEngine().GetCanvas().CanvasToScreen(node->LocalToCanvas().Apply({r.x + r.width / 2, r.y + r.height / 2}));
  const bool visible = !node->IsDestroyed() && node->ActiveInHierarchy();
  out = "{\"found\": true, \"visible\": " + std::string(visible ? "true" : "false") +
        ", \"x\": " + std::to_string(centre.x) + ", \"y\": " + std::to_string(centre.y) +
        ", \"interactable\": " + (node->button() && node->button()->interactable ? "true" : "false") +
        ", \"text\": " + Quoted(node->text() ? node->text()->text : "") +
        ", \"sprite\": " + Quoted(node->image() ? node->image()->SpriteName() : "") + "}";
  return out.c_str();
}
}
