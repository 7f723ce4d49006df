// Headless backend and test driver; see Headless.h.
#include "Headless.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace plk::headless {
namespace fs = std::filesystem;

namespace {
std::string MakeTempDir() {
  std::string pattern = (fs::temp_directory_path() / "plinketo-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
  return pattern;
}
}  // namespace

Headless::Headless(Options options) : temp_dir_(MakeTempDir()) {
  device.language = options.language;
  std::string persistent = options.persistent_path.empty() ? temp_dir_ + "/persistent" : options.persistent_path;
  std::string data = options.data_path.empty() ? temp_dir_ + "/data" : options.data_path;
  fs::create_directories(persistent);
  fs::create_directories(data);
  files_ = std::make_unique<DiskFiles>(persistent, data, [this](std::function<void()> call) {
    engine_->Post(std::move(call));
  });
  fonts_ = options.fonts ? options.fonts : &approx_fonts;
  Services services;
  services.device = &device;
  services.prefs = options.prefs ? options.prefs : &prefs;
  services.files = options.files ? options.files : files_.get();
  services.image_decoder = &codecs;
  services.analytics = &analytics;
  services.rewarded_video = &video;
  services.notifications = &notifications;
  services.fonts = fonts_;
  engine_ = std::make_unique<Engine>(services);
  engine_->GetCanvas().SetScreenSize(options.width, options.height);
}

Headless::~Headless() {
  engine_.reset();
  std::error_code ec;
  fs::remove_all(temp_dir_, ec);
}

void Headless::Frames(int count, double real_dt) {
  for (int i = 0; i < count; ++i) Frame(real_dt);
}

// Counted here, not on the engine's clock, which stands still in the background.
void Headless::Advance(double seconds, double real_dt) {
  if (real_dt <= 0) return;
  for (double passed = 0; passed < seconds - 1e-9; passed += real_dt) Frame(real_dt);
}

Vec2 Headless::ScreenPointOf(const Node& node) const {
  Rect r = node.LocalRect();
  Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
  return engine_->GetCanvas().CanvasToScreen(node.LocalToCanvas().Apply(centre));
}

void Headless::PointerAt(PointerEvent::Type type, Vec2 window_px, int finger) {
  engine_->GetInput().Queue({type, finger, window_px});
}

bool Headless::Press(std::string_view path, int finger) {
  Node* node = Get(path);
  if (!node || !IsVisible(path)) return false;
  last_press_ = ScreenPointOf(*node);
  PointerAt(PointerEvent::Type::Down, last_press_, finger);
  Frame();
  return true;
}

void Headless::Release(int finger) {
  PointerAt(PointerEvent::Type::Up, last_press_, finger);
  Frame();
}

bool Headless::Tap(std::string_view path, int finger) {
  if (!Press(path, finger)) return false;
  Release(finger);
  return true;
}

std::string Headless::TextOf(std::string_view path) const {
  Node* n = Get(path);
  return n && n->text() ? n->text()->text : std::string();
}

std::string Headless::SpriteOf(std::string_view path) const {
  Node* n = Get(path);
  return n && n->image() ? n->image()->SpriteName() : std::string();
}

bool Headless::IsVisible(std::string_view path) const {
  Node* n = Get(path);
  return n && !n->IsDestroyed() && n->ActiveInHierarchy();
}

Vec2 Headless::ScaleOf(std::string_view path) const {
  Node* n = Get(path);
  return n ? n->scale : Vec2{0, 0};
}

bool Headless::IsInteractable(std::string_view path) const {
  Node* n = Get(path);
  return n && n->button() && n->button()->interactable;
}

std::vector<std::string> Headless::OverflowingTexts() const {
  std::vector<std::string> paths;
  for (auto& cmd : engine_->Drawn())
    if (cmd.kind == DrawCommand::Kind::Text && cmd.overflows && (paths.empty() || paths.back() != cmd.node_path))
      paths.push_back(cmd.node_path);
  return paths;
}

std::vector<std::string> Headless::DrawnTexts() const {
  std::vector<std::string> lines;
  for (auto& cmd : engine_->Drawn())
    if (cmd.kind == DrawCommand::Kind::Text) lines.push_back(cmd.text);
  return lines;
}

}  // namespace plk::headless
