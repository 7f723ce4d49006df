// The game on the desktop: a resizable window, mouse and touch, the system's language.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/common/Game.h"
#include "platform/sdl/DesktopApp.h"
#include "state/GameData.h"
#include "state/ProgressJson.h"

namespace {

constexpr const char* USAGE =
    "usage: plinketo [--debug] [--lang CODE] [--data-dir DIR] [--seed N]\n"
    "  --debug         test build: no analytics, test ads, quick reminders\n"
    "  --lang CODE     play in this language (en, fr, de, es, it, pt) instead of the system's\n"
    "  --data-dir DIR  keep saves and preferences in DIR instead of the per-user folder\n"
    "  --seed N        fixed random stream, to repeat a game exactly\n"
    "  --video-load S  seconds a rewarded video takes to arrive (default 1.5)\n"
    "  --no-videos     no rewarded video ever arrives, to try the game without them\n"
    "  --print-progress  load the saved progress as a start would, print it as JSON and exit\n";

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  for (const std::string& arg : args)
    if (arg == "--help" || arg == "-h") {
      std::fputs(USAGE, stdout);
      return 0;
    }
  plk::ParsedArgs parsed = plk::ParseSettings(args);
  const bool print_progress = std::erase(parsed.rest, "--print-progress") > 0;
  if (!parsed.error.empty() || !parsed.rest.empty()) {
    std::fprintf(stderr, "plinketo: %s\n%s",
                 parsed.error.empty() ? ("unknown argument " + parsed.rest.front()).c_str() : parsed.error.c_str(),
                 USAGE);
    return 2;
  }
  try {
    plk::sdl::DesktopOptions options;
    options.language = parsed.settings.language;
    options.data_dir = parsed.settings.data_dir;
    options.offscreen = print_progress;  // support runs need no window
    options.video = {parsed.settings.HouseVideoLoadSeconds, parsed.settings.HouseVideoCountdownSeconds,
                     parsed.settings.HouseVideoFails};
    plk::sdl::DesktopApp app(options);
    plk::RegisterTemplates(app.GetEngine().GetTemplates(), parsed.settings);
    plk::Boot(app.GetEngine(), parsed.settings);
    if (print_progress) {
      app.Frame(0);
      std::fputs(plk::ProgressJson(*plk::GameData::instance).c_str(), stdout);
      return 0;
    }
    app.Run();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "plinketo: %s\n", e.what());
    return 1;
  }
  return 0;
}
