// The game on the desktop: a resizable window, mouse and touch, the system's language.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "app/common/Game.h"
#include "backends/sdl/Assets.h"
#include "backends/sdl/DataFolderLock.h"
#include "backends/sdl/DesktopApp.h"
#include "backends/sdl/PrefPath.h"
#include "backends/shared/DiskFiles.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "state/GameData.h"
#include "state/LoadnSAv.h"
#include "state/ProgressJson.h"
#include "ui/Names.h"

namespace {

constexpr const char* USAGE =
    "usage: plinketo [--debug] [--lang CODE] [--data-dir DIR] [--seed N] [--renderer software|accelerated]\n"
    "  --debug         test build: no analytics, test ads, quick reminders, step-by-step log\n"
    "  --lang CODE     play in this language (en, fr, de, es, it, pt) instead of the system's\n"
    "  --data-dir DIR  keep saves and preferences in DIR instead of the per-user folder\n"
    "  --seed N        fixed random stream, to repeat a game exactly\n"
    "  --video-load S  seconds a rewarded video takes to arrive (default 1.5)\n"
    "  --no-videos     no rewarded video ever arrives, to try the game without them\n"
    "  --renderer WAY  draw the window with SDL's software or accelerated (GPU) renderer; by default the\n"
    "                  accelerated one, unless OpenGL here runs on the processor (no GPU driver)\n"
    "  --print-progress  load the saved progress as a start would, print it as JSON and exit\n"
    "  --time-start    print when the first frame is shown and when the main menu takes a touch, then quit\n";

namespace fs = std::filesystem;

// An installed game keeps its assets beside it (<prefix>/bin/plinketo, <prefix>/share/plinketo), and a
// prefix may be moved or unpacked anywhere, so that folder is found from the running binary. A build
// tree has none and keeps the folder it was built with; $PLINKETO_ASSETS still overrides both.
void FindInstalledAssets() {
  if (const char* env = std::getenv("PLINKETO_ASSETS"); env && *env) return;
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return;
  const fs::path share = (exe.parent_path() / PLINKETO_ASSETS_FROM_BIN).lexically_normal();
  if (fs::is_regular_file(share / "fonts" / "DejaVuSans.ttf", ec)) setenv("PLINKETO_ASSETS", share.c_str(), 1);
}

std::chrono::steady_clock::time_point main_started;

// Start-up timings as the player would feel them, for tools/perf-figures.sh: each moment is printed as
// wall-clock seconds, which a launcher compares with the moment it started the process (loading the
// program and its libraries comes before main), and as the time since main.
class StartTimer {
 public:
  static constexpr double MENU_WAIT = 20;  // [s] a first run shows the consent question, never the menu

  explicit StartTimer(plk::sdl::DesktopApp& app) : app_(app) {
    std::printf("assets: %s\n", plk::sdl::AssetsDir().c_str());
  }
  bool MenuSeen() const { return menu_seen_; }

  // After each shown frame.
  void Shown() {
    if (!first_seen_) {
      first_seen_ = true;
      Print("first-frame");
    }
    if (MenuTakesTouch()) {
      menu_seen_ = true;
      Print("menu-ready");
      app_.GetEngine().GetDevice().Quit();
    } else if (SinceMain() > MENU_WAIT) {
      std::printf("menu-ready: none within %.0f s\n", MENU_WAIT);
      app_.GetEngine().GetDevice().Quit();
    }
    std::fflush(stdout);
  }

 private:
  static double SinceMain() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - main_started).count();
  }
  static void Print(const char* what) {
    const double wall = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    std::printf("%s: %.6f (%.1f ms after main)\n", what, wall, SinceMain() * 1000);
  }
  // Shown, and a touch on its Normal button would reach that button: nothing covers it, it can be pressed.
  bool MenuTakesTouch() {
    plk::Engine& engine = app_.GetEngine();
    const plk::Node* normal = engine.GetScene().Find("MainMenu/Modes/NormalBtn");
    if (!normal || normal->IsDestroyed() || !normal->ActiveInHierarchy() || !normal->button() ||
        !normal->button()->interactable)
      return false;
    const plk::Rect r = normal->LocalRect();
    const plk::Node* hit =
        engine.GetInput().HitTest(normal->LocalToCanvas().Apply({r.x + r.width / 2, r.y + r.height / 2}));
    while (hit && !hit->button()) hit = hit->Parent();
    return hit == normal;
  }

  plk::sdl::DesktopApp& app_;
  bool first_seen_ = false;
  bool menu_seen_ = false;
};

// --renderer WAY (or --renderer=WAY) taken out of `rest`; an error message when WAY is neither way.
std::string TakeRenderer(std::vector<std::string>& rest, plk::sdl::DesktopOptions::Drawing& drawing) {
  for (size_t i = 0; i < rest.size(); ++i) {
    std::string way;
    size_t taken = 1;
    if (rest[i] == "--renderer") {
      if (i + 1 >= rest.size()) return "--renderer needs a value";
      way = rest[i + 1];
      taken = 2;
    } else if (rest[i].rfind("--renderer=", 0) == 0) {
      way = rest[i].substr(std::string("--renderer=").size());
    } else {
      continue;
    }
    if (way == "software")
      drawing = plk::sdl::DesktopOptions::Drawing::Software;
    else if (way == "accelerated")
      drawing = plk::sdl::DesktopOptions::Drawing::Accelerated;
    else
      return "--renderer is software or accelerated, not \"" + way + "\"";
    rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i), rest.begin() + static_cast<std::ptrdiff_t>(i + taken));
    --i;
  }
  return {};
}

// The support view of a player's save: read as a start would, printed, and nothing in the folder
// changes, not even a damaged save set aside, so the folder can be looked at as the player left it.
int PrintProgress(const std::string& data_dir) {
  const std::string folder = data_dir.empty() ? plk::sdl::PersistentFolder() : data_dir;
  const plk::DiskFiles files(folder, plk::sdl::AssetsDir(), [](std::function<void()>) {});
  const plk::FilePrefs prefs(folder + "/prefs.txt");
  plk::GameData data;
  plk::LoadnSAv::ReadProgress(files, prefs, folder + plk::LoadnSAv::FILE_NAME, data);
  std::fputs(plk::ProgressJson(data).c_str(), stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  main_started = std::chrono::steady_clock::now();
  const std::vector<std::string> args(argv + 1, argv + argc);
  for (const std::string& arg : args)
    if (arg == "--help" || arg == "-h") {
      std::fputs(USAGE, stdout);
      return 0;
    }
  plk::ParsedArgs parsed = plk::ParseSettings(args);
  const bool print_progress = std::erase(parsed.rest, "--print-progress") > 0;
  const bool time_start = std::erase(parsed.rest, "--time-start") > 0;
  plk::sdl::DesktopOptions::Drawing drawing = plk::sdl::DesktopOptions::Drawing::Chosen;
  if (parsed.error.empty()) parsed.error = TakeRenderer(parsed.rest, drawing);
  if (!parsed.error.empty() || !parsed.rest.empty()) {
    std::fprintf(stderr, "plinketo: %s\n%s",
                 parsed.error.empty() ? ("unknown argument " + parsed.rest.front()).c_str() : parsed.error.c_str(),
                 USAGE);
    return 2;
  }
  FindInstalledAssets();
  plk::log::SetDebugLines(parsed.settings.DebugMode);  // a test build traces its steps
  try {
    if (print_progress) return PrintProgress(parsed.settings.data_dir);
    plk::sdl::DesktopOptions options;
    options.language = parsed.settings.language;
    options.data_dir = parsed.settings.data_dir;
    options.drawing = drawing;
    options.video = {parsed.settings.HouseVideoLoadSeconds, parsed.settings.HouseVideoCountdownSeconds,
                     parsed.settings.HouseVideoFails, plk::tmpl::SPONSOR_VIDEO};
    plk::sdl::DesktopApp app(options);
    plk::RegisterTemplates(app.GetEngine().GetTemplates(), parsed.settings);
    plk::Boot(app.GetEngine(), parsed.settings);
    if (time_start) {
      StartTimer timer(app);
      app.Run([&timer] { timer.Shown(); });
      return timer.MenuSeen() ? 0 : 1;
    }
    app.Run();
  } catch (const plk::sdl::AlreadyRunning& e) {
    // Not a failure: the player's game is there already, and its progress is left to it.
    std::printf("plinketo: %s\n", e.what());
    plk::log::Warn(e.what());
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "plinketo: %s\n", e.what());
    return 1;
  }
  return 0;
}
