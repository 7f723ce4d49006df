// Plays the real game in a real window and prints what it costs: frame times, processor share and memory.
//
// Games: Classic games from the main menu, played by a seeded player who knows the odd picture and
// still misses now and then, each frame shown as the game's own loop shows it (events, frame,
// present, paced to the game's frame rate). Still: the game's own loop on a screen nobody touches.
// The output is one "name: value" line per figure, for tools/perf-figures.sh.
#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/common/Game.h"
#include "backends/headless/Driver.h"
#include "backends/sdl/DesktopApp.h"
#include "engine/Input.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "game/GamePlay.h"
#include "state/GameData.h"
#include "ui/Names.h"

#include "Measure.h"

namespace {

constexpr const char* USAGE =
    "usage: plinketo_perf --data-dir DIR [--size WxH] [--seed N] --games N\n"
    "       plinketo_perf --data-dir DIR [--size WxH] --still menu|consent SECONDS\n"
    "  --games N     N Classic games from the main menu (the folder holds a returning player's save)\n"
    "  --still WHAT  the game's own loop on the main menu or the first start's consent question, untouched,\n"
    "                measured for SECONDS after it has settled\n";

constexpr double SETTLE = 2;        // [s] a screen's own entrance, before a still screen is measured
constexpr double SKILL = 0.5;       // chance that the player touches the right picture
constexpr double THINK_MIN = 0.3;   // [s] the player looks at a level this long at least
constexpr double THINK_MAX = 0.8;   // [s] and this long at most
constexpr double SCREEN_WAIT = 30;  // [s] a screen that takes longer to come is a failure
const std::string CARD = "Retry/Block/Card/";

using namespace plk::perf;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void PrintFrames(const char* name, const std::vector<double>& ms) {
  std::printf("%s: %zu p50: %.2f p99: %.2f max: %.2f\n", name, ms.size(), Percentile(ms, 50), Percentile(ms, 99),
              Percentile(ms, 100));
}

// What SDL draws the window with, and whether its surface goes through OpenGL.
void PrintRenderer() {
  // Window ids count up from 1, and a backend may have opened and closed windows to probe the machine.
  for (Uint32 id = 1; id < 16; ++id) {
    SDL_Window* window = SDL_GetWindowFromID(id);
    SDL_Renderer* renderer = window ? SDL_GetRenderer(window) : nullptr;
    SDL_RendererInfo info{};
    if (renderer && SDL_GetRendererInfo(renderer, &info) == 0) std::printf("renderer: %s\n", info.name);
  }
  const char* framebuffer = SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
  std::printf("framebuffer-acceleration-hint: %s\n", framebuffer ? framebuffer : "unset");
}

// Shown, and a touch on its button would reach it: nothing covers it.
bool TakesTouch(plk::Engine& engine, const std::string& path) {
  const plk::Node* node = engine.GetScene().Find(path);
  if (!node || node->IsDestroyed() || !node->ActiveInHierarchy() || !node->button() || !node->button()->interactable)
    return false;
  const plk::Rect r = node->LocalRect();
  const plk::Node* hit =
      engine.GetInput().HitTest(node->LocalToCanvas().Apply({r.x + r.width / 2, r.y + r.height / 2}));
  while (hit && !hit->button()) hit = hit->Parent();
  return hit == node;
}

struct Args {
  std::string data_dir, still;
  int width = 540, height = 960, games = 0;
  double still_seconds = 0;
  uint64_t seed = 1;
};

template <class Number>
Number ParseNumber(const std::string& text) {
  Number value{};
  auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (err != std::errc() || end != text.data() + text.size()) throw std::invalid_argument("not a number: " + text);
  return value;
}

Args Parse(int argc, char** argv) {
  Args args;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw std::invalid_argument(arg + " needs a value");
      return argv[++i];
    };
    if (arg == "--data-dir") {
      args.data_dir = value();
    } else if (arg == "--size") {
      const std::string size = value();
      const size_t x = size.find('x');
      if (x == std::string::npos) throw std::invalid_argument("--size needs WxH");
      args.width = ParseNumber<int>(size.substr(0, x));
      args.height = ParseNumber<int>(size.substr(x + 1));
    } else if (arg == "--seed") {
      args.seed = ParseNumber<uint64_t>(value());
    } else if (arg == "--games") {
      args.games = ParseNumber<int>(value());
    } else if (arg == "--still") {
      args.still = value();
      args.still_seconds = ParseNumber<double>(value());
    } else {
      throw std::invalid_argument("unknown argument " + arg);
    }
  }
  if (args.data_dir.empty() || (args.games <= 0) == args.still.empty() ||
      !(args.still.empty() || args.still == "menu" || args.still == "consent"))
    throw std::invalid_argument("one of --games or --still, and --data-dir");
  return args;
}

// The game's own loop, one iteration per driven frame: events, frame, present, then the rest of the
// frame's time at the game's frame rate given back to the machine. Keeps each frame's work time.
class PacedLoop {
 public:
  explicit PacedLoop(plk::sdl::DesktopApp& app) : app_(app), previous_(Clock::now()) {}

  void Frame() {
    const Clock::time_point start = Clock::now();
    app_.PumpEvents();
    app_.Frame(Seconds(start - previous_));
    previous_ = start;
    app_.Present();
    const Clock::time_point done = Clock::now();
    last_ms_ = std::chrono::duration<double, std::milli>(done - start).count();
    if (recording_) recorded_.push_back(last_ms_);
    const int fps = app_.GetEngine().GetClock().TargetFrameRate();
    if (fps > 0) std::this_thread::sleep_until(start + std::chrono::duration<double>(1.0 / fps));
  }

  double LastMs() const { return last_ms_; }
  void Record(bool on) { recording_ = on; }
  std::vector<double>& Recorded() { return recorded_; }

 private:
  plk::sdl::DesktopApp& app_;
  Clock::time_point previous_;
  double last_ms_ = 0;
  bool recording_ = false;
  std::vector<double> recorded_;
};

plk::GamePlay* Game(plk::Engine& engine) {
  plk::Node* node = engine.GetScene().FindWithTag("GamePlay");
  return node && !node->IsDestroyed() ? node->GetComponent<plk::GamePlay>() : nullptr;
}

class Player {
 public:
  Player(plk::sdl::DesktopApp& app, uint64_t seed)
      : engine_(app.GetEngine()), loop_(app), driver_(engine_, [this](double) { loop_.Frame(); }), random_(seed) {}

  // Frames until `done` holds; false after SCREEN_WAIT.
  template <class Condition>
  bool FramesUntil(Condition done) {
    const Clock::time_point limit = After(SCREEN_WAIT);
    while (!done()) {
      if (Clock::now() > limit) return false;
      loop_.Frame();
    }
    return true;
  }

  void Tap(const std::string& path) {
    if (!FramesUntil([&] { return TakesTouch(engine_, path); })) throw std::runtime_error("no " + path + " to touch");
    driver_.Tap(path);
  }

  // One level: the reveal, a look, a touch. False when the game has ended instead.
  bool PlayLevel() {
    plk::GamePlay* game = nullptr;
    const double cpu_start = CpuSeconds();
    const Clock::time_point wall_start = Clock::now();
    loop_.Record(true);
    const bool level = FramesUntil([&] {
      game = Game(engine_);
      return EndShown() || (game && game->PicturesTouchable());
    });
    loop_.Record(false);
    reveal_ms_.insert(reveal_ms_.end(), loop_.Recorded().begin(), loop_.Recorded().end());
    all_ms_.insert(all_ms_.end(), loop_.Recorded().begin(), loop_.Recorded().end());
    loop_.Recorded().clear();
    if (!level) throw std::runtime_error("a level never became touchable");
    if (EndShown()) return false;

    std::uniform_real_distribution<double> think(THINK_MIN, THINK_MAX);
    const Clock::time_point touch_at = After(think(random_));
    loop_.Record(true);
    FramesUntil([&] { return Clock::now() >= touch_at; });
    loop_.Record(false);
    all_ms_.insert(all_ms_.end(), loop_.Recorded().begin(), loop_.Recorded().end());
    loop_.Recorded().clear();
    level_cpu_ += CpuSeconds() - cpu_start;
    level_wall_ += Seconds(Clock::now() - wall_start);

    const bool right = std::bernoulli_distribution(SKILL)(random_);
    const auto& answer = plk::GameData::instance->Answer;
    const bool reverse = plk::GameData::instance->GameMode == plk::GameData::REVERSE;
    for (int i = 0; i < 3; ++i) {
      const bool odd = answer[static_cast<size_t>(i)];
      if (right ? odd != reverse : odd == reverse) {
        driver_.Tap("GamePlay/FourPics/" + std::to_string(i));
        if (!right) break;
      }
    }
    ++levels_;
    return true;
  }

  void PlayGames(int games) {
    Tap("MainMenu/Modes/NormalBtn");
    Tap("MainMenu/Lower/Line1/classic");
    Tap(CARD + "ButtonBegin");
    for (int g = 1; g <= games; ++g) {
      const int levels_before = levels_;
      while (PlayLevel()) {
      }
      std::printf("game: %d levels: %d rss-mb: %.1f peak-mb: %.1f\n", g, levels_ - levels_before, StatusMb("VmRSS"),
                  StatusMb("VmHWM"));
      std::fflush(stdout);
      if (g < games) Tap(CARD + "ButtonRetry");
    }
    PrintFrames("reveal-frames-ms", reveal_ms_);
    PrintFrames("level-frames-ms", all_ms_);
    std::printf("level-cpu: %.4f over %.1f s\n", level_cpu_ / level_wall_, level_wall_);
  }

 private:
  bool EndShown() const {
    plk::Node* retry = engine_.GetScene().Find(CARD + "ButtonRetry");
    return retry && retry->ActiveInHierarchy() && !retry->IsDestroyed();
  }

  plk::Engine& engine_;
  PacedLoop loop_;
  plk::headless::Driver driver_;
  std::mt19937_64 random_;
  std::vector<double> reveal_ms_, all_ms_;
  double level_cpu_ = 0, level_wall_ = 0;
  int levels_ = 0;
};

// The game's own loop (DesktopApp::Run, however it waits) on a screen nobody touches: once the screen
// is shown and has settled, a watcher thread takes the processor time over the stretch, then closes
// the window as a player would.
int MeasureStill(plk::sdl::DesktopApp& app, const Args& args) {
  const std::string button = args.still == "menu" ? "MainMenu/Modes/NormalBtn" : "RGPD/Card/Relevant";
  std::atomic<bool> shown{false};
  std::atomic<bool> measured{false};
  std::thread watcher;
  const Clock::time_point started = Clock::now();
  int turns_in_stretch = 0;  // of the loop, each an after-present call
  std::atomic<bool> in_stretch{false};
  app.Run([&] {
    if (in_stretch) ++turns_in_stretch;
    if (shown || !TakesTouch(app.GetEngine(), button)) {
      if (!shown && Seconds(Clock::now() - started) > SCREEN_WAIT) {
        std::printf("still: %s never shown\n", args.still.c_str());
        app.GetEngine().GetDevice().Quit();
      }
      return;
    }
    shown = true;
    watcher = std::thread([&] {
      std::this_thread::sleep_for(std::chrono::duration<double>(SETTLE));
      const double cpu_start = CpuSeconds();
      const Clock::time_point wall_start = Clock::now();
      in_stretch = true;
      std::this_thread::sleep_for(std::chrono::duration<double>(args.still_seconds));
      in_stretch = false;
      const double cpu = CpuSeconds() - cpu_start;
      const double wall = Seconds(Clock::now() - wall_start);
      std::printf("still-cpu: %.4f over %.1f s\n", cpu / wall, wall);
      std::printf("rss-mb: %.1f peak-mb: %.1f\n", StatusMb("VmRSS"), StatusMb("VmHWM"));
      measured = true;
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    });
  });
  if (watcher.joinable()) watcher.join();
  std::printf("still-loop-turns: %d\n", turns_in_stretch);
  return measured ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const Args args = Parse(argc, argv);
    plk::Settings settings;
    settings.data_dir = args.data_dir;
    settings.HouseVideoFails = true;  // a lost game always ends on its result screen, never on a video offer
    plk::sdl::DesktopOptions options;
    options.data_dir = settings.data_dir;
    options.width = args.width;
    options.height = args.height;
    options.video = {settings.HouseVideoLoadSeconds, settings.HouseVideoCountdownSeconds, settings.HouseVideoFails,
                     plk::tmpl::SPONSOR_VIDEO};
    plk::sdl::DesktopApp app(options);
    plk::RegisterTemplates(app.GetEngine().GetTemplates(), settings);
    plk::Random::Seed(args.seed);
    plk::Boot(app.GetEngine(), settings);
    PrintRenderer();
    if (!args.still.empty()) return MeasureStill(app, args);
    Player player(app, args.seed);
    player.PlayGames(args.games);
    return 0;
  } catch (const std::invalid_argument& e) {
    std::fprintf(stderr, "plinketo_perf: %s\n%s", e.what(), USAGE);
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "plinketo_perf: %s\n", e.what());
    return 1;
  }
}
