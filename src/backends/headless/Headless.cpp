// Headless backend: the engine wired to recording services and real files; see Headless.h.
#include "Headless.h"

#include <filesystem>

namespace plk::headless {
namespace fs = std::filesystem;

// Wires an engine to in-memory services and folders on disk, then answers questions about the
// screen from the node tree or from the engine's draw list. Objects passed in the options replace
// the host's own and stay the caller's to keep alive. The folders come first, then the files on
// them, the engine over the services, and last the driver, which needs the engine.
Headless::Headless(Options options) {
  device.language = options.language;
  std::string persistent = options.persistent_path.empty() ? temp_dir_.Path() + "/persistent" : options.persistent_path;
  std::string data = options.data_path.empty() ? temp_dir_.Path() + "/data" : options.data_path;
  fs::create_directories(persistent);
  fs::create_directories(data);
  // The lambda looks engine_ up only when called, so it may be made here before the engine is, but
  // must not run until then.
  files_ = std::make_unique<DiskFiles>(persistent, data,
                                       [this](std::function<void()> call) { engine_->Post(std::move(call)); });
  fonts_ = options.fonts ? options.fonts : &approx_fonts;
  Services services;
  services.device = &device;
  services.prefs = options.prefs ? options.prefs : &prefs;
  // files_ is built even when replaced here, so GetFiles still has an object to return.
  services.files = options.files ? options.files : files_.get();
  services.pictures = &pictures;
  services.analytics = &analytics;
  services.rewarded_video = &video;
  services.notifications = &notifications;
  services.fonts = fonts_;
  engine_ = std::make_unique<Engine>(services);
  engine_->GetCanvas().SetScreenSize(options.width, options.height);
  driver_.emplace(*engine_, [this](double real_dt) { engine_->Frame(real_dt); });
}

// The engine goes first: its screens may still save into the folder as they are removed.
Headless::~Headless() { engine_.reset(); }

std::string Headless::TextOf(std::string_view path) const {
  Node* n = Get(path);
  // A node without text reads the same as a missing one.
  return n && n->text() ? n->text()->text : std::string();
}

std::string Headless::SpriteOf(std::string_view path) const {
  Node* n = Get(path);
  return n && n->image() ? n->image()->SpriteName() : std::string();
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
  // Only the last path kept is compared, so a run of commands from one node gives one entry: A, A,
  // B becomes A, B, while A, B, A stays as it is.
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
