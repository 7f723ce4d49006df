// The seeded random player of the whole-game tests; see RandomPlayer.h.
#include "RandomPlayer.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "app/common/Game.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "game/GamePlay.h"
#include "state/GameData.h"
#include "twoplayer/MultiPlayer.h"

namespace plk::test {
namespace {

constexpr size_t TRAIL_LENGTH = 60;      // actions kept for a failure message
constexpr double FRAME = 1.0 / 60;       // [s]
constexpr double SLOW_FRAME = 1.0 / 20;  // [s] a device that stutters for a while
constexpr double EXPERT = 0.95;          // skill beyond which a player is an expert

// The screens that live for the whole run are not screens a player sees.
bool IsLongLived(const std::string& name) {
  return name == "GameData" || name == "LoadnSAv" || name == "Trad" || name == "AdManager" || name == "Reminder";
}

Node* FirstButtonUpwards(Node* n) {
  for (; n; n = n->Parent())
    if (n->button()) return n;
  return nullptr;
}

void CollectButtons(Node& node, std::vector<Node*>& out) {
  if (!node.ActiveSelf() || node.IsDestroyed()) return;
  if (Button* b = node.button(); b && b->interactable && b->on_click) out.push_back(&node);
  for (auto& child : node.Children()) CollectButtons(*child, out);
}

struct Device {
  int width, height;
  const char* language;
};
// A phone, a tall phone, a tablet, a desktop window.
constexpr Device DEVICES[] = {{1080, 1920, "en"}, {1080, 2340, "fr"}, {1536, 2048, "de"},
                              {1280, 800, "es"},  {720, 1280, "it"},  {1170, 2532, "pt"}};
}  // namespace

long FromEnvironment(const char* name, long fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::strtol(value, nullptr, 10) : fallback;
}

RandomPlayer::RandomPlayer(Options options) : options_(options), state_(options.seed) {
  // Other lines are the game's chatter; warnings and errors are what a test must see.
  previous_sink_ = log::SetSink([this](log::Level level, std::string_view message) {
    if (level != log::Level::Warning && level != log::Level::Error) return;
    logged_.push_back((level == log::Level::Error ? "error: " : "warning: ") + std::string(message) + " (run " +
                      std::to_string(runs_) + ", step " + std::to_string(steps_) + ")");
  });
  Restart();
}

RandomPlayer::~RandomPlayer() {
  host_.reset();
  log::SetSink(std::move(previous_sink_));
}

uint64_t RandomPlayer::Next() {  // splitmix64: small, and the same stream on every compiler
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
int RandomPlayer::Below(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<uint64_t>(n)); }
double RandomPlayer::Between(double a, double b) { return a + (b - a) * static_cast<double>(Next() >> 11) * 0x1.0p-53; }
bool RandomPlayer::Chance(double p) { return Between(0, 1) < p; }

GameData& RandomPlayer::Data() const { return *GameData::instance; }

void RandomPlayer::Restart() {
  ++runs_;
  headless::Options o = headless::Options::WithGameAssets();
  o.persistent_path = persistent_dir_.Path();
  RuntimePlatform platform = RuntimePlatform::Desktop;
  if (options_.vary_device) {
    const Device& d = DEVICES[static_cast<size_t>(Below(static_cast<int>(std::size(DEVICES))))];
    o.width = d.width;
    o.height = d.height;
    o.language = d.language;
    // The web fetches photographs: they arrive a frame later than the desktop's plain files.
    if (Chance(0.5)) platform = RuntimePlatform::Web;
  }
  host_.reset();  // the old program ends before the new one starts, as on a device
  host_ = std::make_unique<headless::Headless>(o);
  host_->device.platform = platform;
  videos_handled_ = 0;
  // Now and then an expert, whose games run to the trophies.
  skill_ = !options_.skilled ? 0 : Chance(0.2) ? 0.998 : Between(0, EXPERT);
  settings_ = Settings{};
  settings_.seed = Next();
  RegisterTemplates(host_->GetEngine().GetTemplates(), settings_);
  Boot(host_->GetEngine(), settings_);
  host_->Frame();
  Note("start " + std::to_string(o.width) + "x" + std::to_string(o.height) + " " + o.language +
       (platform == RuntimePlatform::Web ? " web" : " desktop") + ", skill " + std::to_string(skill_).substr(0, 4));
}

void RandomPlayer::Note(std::string action) {
  recent_.push_back(std::to_string(runs_) + "." + std::to_string(steps_) + " " + std::move(action));
  if (recent_.size() > TRAIL_LENGTH) recent_.pop_front();
}

std::string RandomPlayer::Trail() const {
  std::ostringstream out;
  out << "seed " << options_.seed << ", run " << runs_ << ", step " << steps_ << "; last actions:";
  for (const std::string& a : recent_) out << "\n  " << a;
  return out.str();
}

std::vector<RandomPlayer::Target> RandomPlayer::Reachable() const {
  std::vector<Node*> buttons;
  for (auto& root : host_->GetScene().Roots()) CollectButtons(*root, buttons);
  Engine& engine = host_->GetEngine();
  const Canvas& canvas = engine.GetCanvas();
  // The centre first, as a finger aims; then points nearer the corners, for a button partly covered.
  static constexpr Vec2 PROBES[] = {{0.5f, 0.5f}, {0.3f, 0.3f}, {0.7f, 0.3f}, {0.3f, 0.7f}, {0.7f, 0.7f}};
  std::vector<Target> targets;
  for (Node* node : buttons) {
    const Rect r = node->LocalRect();
    const Affine to_canvas = node->LocalToCanvas();
    for (Vec2 f : PROBES) {
      const Vec2 screen = canvas.CanvasToScreen(to_canvas.Apply({r.x + r.width * f.x, r.y + r.height * f.y}));
      if (screen.x < 0 || screen.y < 0 || screen.x >= canvas.ScreenWidth() || screen.y >= canvas.ScreenHeight())
        continue;
      if (FirstButtonUpwards(engine.GetInput().HitTest(canvas.ScreenToCanvas(screen))) == node) {
        targets.push_back({node, screen});
        break;
      }
    }
  }
  return targets;
}

bool RandomPlayer::MenuUsable(const std::vector<Target>& targets) const {
  for (auto& root : host_->GetScene().Roots())
    if (!root->IsDestroyed() && root->tag == "GamePlay") return false;
  for (const Target& t : targets)
    if (t.node->Root().name == "MainMenu") return true;
  return false;
}

std::string RandomPlayer::ScreenProblem() const {
  int games = 0, menus = 0, start_up = 0;
  std::string names;
  for (auto& root : host_->GetScene().Roots()) {
    if (root->IsDestroyed() || IsLongLived(root->name)) continue;
    names += " " + root->name;
    if (root->tag == "GamePlay") ++games;
    if (root->name == "MainMenu") ++menus;
    if (root->name == "StartGame" || root->name == "RGPD") ++start_up;
  }
  if (games > 1) return "two game screens at once:" + names;
  if (menus > 1) return "two main menus at once:" + names;
  if (games && menus) return "a game beside the main menu:" + names;
  if (!games && !menus && !start_up) return "neither the main menu, a game nor the start-up screen is alive:" + names;
  return {};
}

bool RandomPlayer::VideoShowing() const { return host_->video.shows > videos_handled_; }

void RandomPlayer::Step(Mode mode) {
  ++steps_;
  const int run = runs_;
  const double start = host_->GetClock().RealTime();
  if (VideoShowing()) {
    WatchVideo();
  } else {
    if (mode == Mode::Explore) ChangeVideoProvider();
    // An expert's fingers hardly stray: a stray touch on a picture would end the game too soon.
    if (mode == Mode::Explore && options_.stray_touches && Chance(skill_ > EXPERT ? 0.01 : 0.25))
      StrayTouch();
    else
      TapButton(mode);
    if (mode == Mode::Explore && Chance(0.01)) {
      // The player switches away and comes back.
      Note("to the background and back");
      host_->GetEngine().SetApplicationPaused(true);
      host_->GetEngine().SetApplicationPaused(false);
    }
    if (!host_->device.quit_requested) Wait();
  }
  if (!tapped_.first.empty()) led_to_[tapped_.first][tapped_.second].insert(ScreenSet());
  tapped_ = {};
  if (host_->device.quit_requested) {
    // The program ends at once; what it saved is all the next start has.
    Note("quit: the program ends");
    save_at_quit_ = host_->GetFiles().ReadAll(SavePath()).value_or(Bytes{});
    Restart();
  }
  for (auto& root : host_->GetScene().Roots())
    if (!root->IsDestroyed() && !IsLongLived(root->name)) screens_seen_.insert(root->name);
  const std::vector<Target> targets = Reachable();
  at_menu_ = MenuUsable(targets);
  if (at_menu_) menu_sets_.insert(ScreenSet());
  if (runs_ == run && !VideoShowing() && targets.empty())
    seconds_without_button_ += host_->GetClock().RealTime() - start;
  else
    seconds_without_button_ = 0;
}

void RandomPlayer::ChangeVideoProvider() {
  auto& video = host_->video;
  if (!video.loaded && Chance(0.08)) {
    video.loaded = true;
    Note("a video is ready");
  } else if (video.loaded && Chance(0.02)) {
    video.loaded = false;  // a loaded video may expire before it is shown
    Note("the ready video expires");
  }
}

void RandomPlayer::WatchVideo() {
  // The video covers the screen: nothing of the game can be touched until it closes.
  const double length = Between(0.5, 4);
  host_->Advance(length);
  const bool to_the_end = Chance(0.7);
  videos_handled_ = host_->video.shows;
  Note(std::string("video closed ") + (to_the_end ? "after the reward" : "early"));
  host_->video.FinishWatching(to_the_end);
  host_->Frame();  // the provider's news arrive on the frame thread
}

void RandomPlayer::TapAt(Vec2 screen_point, int finger) {
  host_->PointerAt(PointerEvent::Type::Down, screen_point, finger);
  host_->Frame();
  host_->PointerAt(PointerEvent::Type::Up, screen_point, finger);
  host_->Frame();
}

std::string RandomPlayer::ScreenSet() const {
  std::vector<std::string> names;
  for (auto& root : host_->GetScene().Roots())
    if (!root->IsDestroyed() && !IsLongLived(root->name)) names.push_back(root->name);
  std::sort(names.begin(), names.end());
  std::string set;
  for (const std::string& n : names) set += n + " ";
  return set;
}

namespace {
constexpr int FAR = 1 << 20;  // no remembered way to the menu
}  // namespace

std::map<std::string, int> RandomPlayer::TapsToMenu() const {
  // Fewest taps from each screen set seen to the menu, counting the best of what a button did;
  // the sets are few, so relaxing until nothing changes is cheap.
  std::map<std::string, int> distance;
  auto of = [&](const std::string& set) {
    if (menu_sets_.count(set)) return 0;
    auto it = distance.find(set);
    return it == distance.end() ? FAR : it->second;
  };
  for (bool changed = true; changed;) {
    changed = false;
    for (const auto& [set, buttons] : led_to_)
      for (const auto& [button, outcomes] : buttons)
        for (const std::string& o : outcomes)
          if (of(o) < FAR && of(o) + 1 < of(set)) {
            distance[set] = of(o) + 1;
            changed = true;
          }
  }
  return distance;
}

void RandomPlayer::TapButton(Mode mode) {
  const std::vector<Target> targets = Reachable();
  if (targets.empty()) {
    Note("nothing to touch");
    return;
  }
  const std::string before = ScreenSet();
  const Target* chosen = &targets[static_cast<size_t>(Below(static_cast<int>(targets.size())))];
  const std::vector<Target> right =
      mode == Mode::Explore && skill_ > 0 ? RightPictures(targets) : std::vector<Target>{};
  if (!right.empty() && Chance(skill_)) {
    const Target& t = right[static_cast<size_t>(Below(static_cast<int>(right.size())))];
    Note("tap " + t.node->Path() + ", knowing it is right");
    TapAt(t.screen_point);
    tapped_ = {before, t.node->Path()};
    return;
  }
  if (mode == Mode::Homing && !Chance(0.25)) {
    const std::map<std::string, int> distance = TapsToMenu();
    const auto& buttons = led_to_[before];
    int best = FAR + 1, ties = 0;
    for (const Target& t : targets) {
      int d = FAR;
      if (auto b = buttons.find(t.node->Path()); b != buttons.end()) {
        for (const std::string& o : b->second) {
          auto it = distance.find(o);
          const int rest = menu_sets_.count(o) ? 0 : it == distance.end() ? FAR : it->second;
          if (rest < FAR) d = std::min(d, rest + 1);
        }
      }
      if (d < best) {
        best = d;
        ties = 1;
        chosen = &t;
      } else if (d == best && Below(++ties) == 0) {
        chosen = &t;
      }
    }
  }
  const std::string path = chosen->node->Path();
  Note("tap " + path);
  TapAt(chosen->screen_point);
  tapped_ = {before, path};  // what it led to is known at the end of the step
}

Vec2 RandomPlayer::RandomPoint() {
  const Canvas& canvas = host_->GetEngine().GetCanvas();
  return {static_cast<float>(Between(0, canvas.ScreenWidth())), static_cast<float>(Between(0, canvas.ScreenHeight()))};
}

std::vector<RandomPlayer::Target> RandomPlayer::RightPictures(const std::vector<Target>& targets) const {
  Node* node = host_->GetScene().FindWithTag("GamePlay");
  if (!node) return {};
  const GameData& data = Data();
  std::vector<const Node*> right;
  if (auto* game = node->GetComponent<GamePlay>()) {
    // Normal: the odd picture; Reverse: a common one not yet touched.
    for (size_t p = 0; p < 3; ++p)
      if (data.GameMode == GameData::NORMAL ? data.Answer[p] : !data.Answer[p] && !game->ReverseState[p])
        right.push_back(game->FourPics[p]);
  } else if (auto* match = node->GetComponent<MultiPlayer>()) {
    for (size_t p = 0; p < 3; ++p)
      if (data.Answer[p]) right.insert(right.end(), {match->FourPicsP1[p], match->FourPicsP2[p]});
  }
  std::vector<Target> out;
  for (const Target& t : targets)
    if (std::find(right.begin(), right.end(), t.node) != right.end()) out.push_back(t);
  return out;
}

std::string RandomPlayer::WhatIsAt(Vec2 screen_point) const {
  const Canvas& canvas = host_->GetEngine().GetCanvas();
  Node* hit = host_->GetEngine().GetInput().HitTest(canvas.ScreenToCanvas(screen_point));
  const std::string where =
      std::to_string(static_cast<int>(screen_point.x)) + "," + std::to_string(static_cast<int>(screen_point.y));
  if (!hit) return where + " (nothing)";
  Node* button = FirstButtonUpwards(hit);
  return where + " (" + (button ? button->Path() : hit->Path()) + ")";
}

void RandomPlayer::StrayTouch() {
  const std::vector<Target> targets = Reachable();
  auto some_point = [&] {
    return targets.empty() || Chance(0.3)
               ? RandomPoint()
               : targets[static_cast<size_t>(Below(static_cast<int>(targets.size())))].screen_point;
  };
  switch (Below(4)) {
    case 0: {
      const Vec2 p = RandomPoint();
      Note("touch at " + WhatIsAt(p));
      TapAt(p);
      break;
    }
    case 1: {  // two fingers, as two players touch at once
      const Vec2 a = some_point(), b = some_point();
      const bool same_frame = Chance(0.5);
      const int first_up = Below(2);
      Note(std::string("two fingers ") + (same_frame ? "together" : "one after the other") + " at " + WhatIsAt(a) +
           " and " + WhatIsAt(b));
      host_->PointerAt(PointerEvent::Type::Down, a, 0);
      if (!same_frame) host_->Frame();
      host_->PointerAt(PointerEvent::Type::Down, b, 1);
      host_->Frame();
      host_->PointerAt(PointerEvent::Type::Up, first_up == 0 ? a : b, first_up);
      if (!same_frame) host_->Frame();
      host_->PointerAt(PointerEvent::Type::Up, first_up == 0 ? b : a, 1 - first_up);
      host_->Frame();
      break;
    }
    case 2: {  // a finger that rests a while
      const Vec2 p = some_point();
      const double hold = Between(0.1, 1.5);
      Note("hold " + std::to_string(hold).substr(0, 4) + " s at " + WhatIsAt(p));
      host_->PointerAt(PointerEvent::Type::Down, p, 0);
      host_->Advance(hold);
      host_->PointerAt(PointerEvent::Type::Up, p, 0);
      host_->Frame();
      break;
    }
    default: {  // a slide, short or long
      const Vec2 from = some_point();
      const Vec2 to = Chance(0.5)
                          ? RandomPoint()
                          : from + Vec2{static_cast<float>(Between(-15, 15)), static_cast<float>(Between(-15, 15))};
      Note("slide from " + WhatIsAt(from) + " to " + WhatIsAt(to));
      host_->PointerAt(PointerEvent::Type::Down, from, 0);
      host_->Frame();
      for (int i = 1; i <= 5; ++i) {
        host_->PointerAt(PointerEvent::Type::Move, from + (to - from) * (i / 5.0f), 0);
        host_->Frame();
      }
      host_->PointerAt(PointerEvent::Type::Up, to, 0);
      host_->Frame();
      break;
    }
  }
}

void RandomPlayer::Wait() {
  // Mostly quick taps; now and then long enough for a clock to run out or a sequence to finish.
  const double r = Between(0, 1);
  double seconds = r < 0.6 ? Between(0, 0.2) : r < 0.9 ? Between(0.2, 1.2) : Between(1.2, 5);
  // An expert in a game hardly waits: a clock of a minute then holds enough levels for a trophy.
  if (skill_ > EXPERT && host_->GetScene().FindWithTag("GamePlay") && Chance(0.9)) seconds = Between(0, 0.15);
  host_->Advance(seconds, Chance(0.05) ? SLOW_FRAME : FRAME);
}

}  // namespace plk::test
