// Renders the real game to a PNG without a display, optionally after a script of waits and taps, or
// the whole gallery: every screen and state of Gallery.h at every size and in every language.
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "Gallery.h"
#include "app/common/Game.h"
#include "backends/headless/Driver.h"
#include "backends/headless/TemporaryFolder.h"
#include "backends/sdl/DesktopApp.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "ui/Names.h"

namespace {

using plk::headless::Driver;
using plk::headless::TemporaryFolder;

// Turns the command line into either one picture or a whole gallery. main lets the game's settings
// parser go first and hands what it leaves to ParseToolArgs, then sets SDL's video driver before
// anything of SDL starts. Both ways build an offscreen DesktopApp, register the templates in its
// engine and drive it frame by frame through a Driver, then present and save. Shoot follows the
// user's script, while ShootGallery runs the shared shot list for each language, normally in a
// process of its own. A bad command line ends with status 2, a picture that could not be made with
// 1.
constexpr const char* USAGE =
    "usage: plinketo_screenshot --out FILE.png [--size WxH] [--lang CODE] [--seed N] [--data-dir DIR]\n"
    "                           [--screen TEMPLATE] [--script STEPS] [--frames N] [--debug]\n"
    "                           [--renderer software|accelerated]\n"
    "       plinketo_screenshot --gallery OUT_DIR [--lang CODE] [--renderer software|accelerated]\n"
    "  --size WxH       image size in pixels (default 1080x1920)\n"
    "  --screen NAME    show this screen template alone instead of starting the game\n"
    "  --script STEPS   steps separated by ';': wait SECONDS | tap NODE/PATH | frames N\n"
    "  --frames N       frames run after the script before the shot (default 1)\n"
    "  --data-dir DIR   the game's saved files (default: a fresh folder, removed afterwards)\n"
    "  --gallery DIR    every screen and state from a fresh save, at the phone, tablet and desktop sizes\n"
    "                   in every language (or only --lang), as DIR/LANG/SIZE/SCREEN-STATE.png\n"
    "  --renderer WAY   software (default): SDL's software renderer, the same pixels on every machine;\n"
    "                   accelerated: SDL's OpenGL renderer through EGL, as players' windows draw\n";

// One step of --script. Wait reads only seconds, Frames only frames and Tap only path; the other
// fields stay at zero or empty.
struct Step {
  enum class Kind { Wait, Tap, Frames } kind;
  double seconds = 0;
  int frames = 0;
  std::string path;
};

// What the tool itself was asked for. An empty string or script means the option was not given,
// and a non-empty gallery is what makes main choose the gallery over a single picture.
struct ToolArgs {
  std::string out, screen, data_dir, gallery;
  int width = 1080, height = 1920, frames = 1;
  bool accelerated = false;
  std::vector<Step> script;
};

// Kept apart from other runtime errors so that main can answer it with the usage text and status 2
// instead of a plain failure.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string Trim(const std::string& s) {
  const size_t first = s.find_first_not_of(" \t\n");
  // Text of blanks alone ends here, because substr would throw if it were given npos as its start.
  if (first == std::string::npos) return {};
  // For " tap A " the first kept character is at 1 and the last at 5, so 5 - 1 + 1 = 5 characters
  // remain: "tap A".
  return s.substr(first, s.find_last_not_of(" \t\n") - first + 1);
}

// Accepts the text only if all of it is one number that is zero or more. The `what` argument names
// the option or step in the error.
template <class Number>
Number ParseNumber(const std::string& text, const std::string& what) {
  Number value{};
  auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops quietly at the first character it cannot use, so the end must be compared
  // too: "12px" would otherwise pass as 12. Empty text and numbers too large for the type come
  // back as an error code.
  if (err != std::errc() || end != text.data() + text.size() || value < 0)
    throw UsageError(what + " needs a number, not \"" + text + "\"");
  return value;
}

// Splits at ';' and then at the first space of each item: "wait 1.5; tap Menu/Play" gives a Wait
// of 1.5 seconds and a Tap on Menu/Play. The whole script is parsed before the game starts, so a
// mistyped step costs no rendering.
std::vector<Step> ParseScript(const std::string& script) {
  std::vector<Step> steps;
  std::stringstream all(script);
  for (std::string item; std::getline(all, item, ';');) {
    item = Trim(item);
    // Lets a script end in ';' or hold blank steps.
    if (item.empty()) continue;
    const size_t space = item.find(' ');
    const std::string verb = item.substr(0, space);
    // Everything after the first space is the argument, so a node path may itself contain spaces.
    // A verb standing alone gets an empty argument, which each of the three verbs rejects.
    const std::string arg = space == std::string::npos ? std::string() : Trim(item.substr(space));
    if (verb == "wait")
      steps.push_back({Step::Kind::Wait, ParseNumber<double>(arg, "wait"), 0, {}});
    else if (verb == "frames")
      steps.push_back({Step::Kind::Frames, 0, ParseNumber<int>(arg, "frames"), {}});
    else if (verb == "tap" && !arg.empty())
      steps.push_back({Step::Kind::Tap, 0, 0, arg});
    else
      throw UsageError("unknown script step \"" + item + "\" (wait SECONDS, tap NODE/PATH, frames N)");
  }
  return steps;
}

// Reads the arguments that the settings parser left over, so anything not recognised here is an
// error. Options may be written as "--out FILE" or "--out=FILE"; if one is repeated, the last
// wins.
ToolArgs ParseToolArgs(const std::vector<std::string>& rest) {
  ToolArgs out;
  for (size_t i = 0; i < rest.size(); ++i) {
    std::string flag = rest[i], value;
    bool inline_value = false;
    // Splits at the first '=' only, so a value may contain more of them.
    if (size_t eq = flag.find('='); flag.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = flag.substr(eq + 1);
      flag = flag.substr(0, eq);
      inline_value = true;
    }
    // Fetches the value of the current option. In the two-word form it moves `i` on, so the loop
    // does not read the value as an option; it must therefore be called just once per option.
    auto take = [&] {
      if (inline_value) return value;
      if (i + 1 >= rest.size()) throw UsageError(flag + " needs a value");
      return rest[++i];
    };
    if (flag == "--out") {
      out.out = take();
    } else if (flag == "--size") {
      const std::string size = take();
      // "1080x1920" splits at index 4 into 1080 and 1920. A second 'x' stays in the height text
      // and fails in ParseNumber.
      const size_t x = size.find('x');
      if (x == std::string::npos) throw UsageError("--size needs WIDTHxHEIGHT, not \"" + size + "\"");
      out.width = ParseNumber<int>(size.substr(0, x), "--size");
      out.height = ParseNumber<int>(size.substr(x + 1), "--size");
      if (out.width < 1 || out.height < 1 || out.width > 8192 || out.height > 8192)
        throw UsageError("--size must lie between 1x1 and 8192x8192");
    } else if (flag == "--screen") {
      out.screen = take();
    } else if (flag == "--script") {
      out.script = ParseScript(take());
    } else if (flag == "--frames") {
      out.frames = ParseNumber<int>(take(), "--frames");
    } else if (flag == "--gallery") {
      out.gallery = take();
    } else if (flag == "--renderer") {
      const std::string way = take();
      if (way != "software" && way != "accelerated")
        throw UsageError("--renderer is software or accelerated, not \"" + way + "\"");
      out.accelerated = way == "accelerated";
    } else {
      // Quotes the argument as typed, since `flag` may already have lost its "=value" part.
      throw UsageError("unknown argument " + rest[i]);
    }
  }
  if (!out.gallery.empty()) {
    if (!out.out.empty() || !out.screen.empty() || !out.script.empty())
      throw UsageError("--gallery draws its own screens: no --out, --screen or --script with it");
    return out;
  }
  if (out.out.empty()) throw UsageError("--out is required");
  return out;
}

// Every frame is the driver's own length, so shots repeat exactly.
Driver DriverOf(plk::sdl::DesktopApp& app) {
  // The driver's callback refers to the application, so the application must outlive the driver.
  // Both callers declare the application first, and it is thus destroyed last.
  return Driver(app.GetEngine(), [&app](double real_dt) { app.Frame(real_dt); });
}

void RunScript(Driver& driver, const std::vector<Step>& script) {
  for (const Step& step : script) {
    switch (step.kind) {
      case Step::Kind::Wait:
        driver.Advance(step.seconds);
        break;
      case Step::Kind::Frames:
        driver.Frames(step.frames);
        break;
      case Step::Kind::Tap:
        // A tap that finds nothing ends the run without a picture, rather than saving one of the
        // wrong state.
        if (!driver.Tap(step.path)) throw std::runtime_error("no visible node " + step.path + " to tap");
        break;
    }
  }
}

// The game writes saves and preferences; a shot must neither depend on nor touch the player's own.
constexpr const char* SCRATCH_PREFIX = "plinketo-shot";

plk::sdl::DesktopOptions OptionsFor(const plk::Settings& settings, bool accelerated) {
  plk::sdl::DesktopOptions options;
  options.offscreen = true;
  options.accelerated = accelerated;
  options.language = settings.language;
  options.data_dir = settings.data_dir;
  options.video = {settings.HouseVideoLoadSeconds, settings.HouseVideoCountdownSeconds, settings.HouseVideoFails,
                   plk::tmpl::SPONSOR_VIDEO};
  return options;
}

// One language at every size: one application per size, as a player would start the game, and the
// shots one after the other in it. A shot that cannot be taken is reported and the others are still
// drawn. Returns how many failed.
int ShootLanguage(const plk::Settings& settings, const std::string& language, const std::string& out_dir,
                  bool accelerated) {
  int failures = 0, written = 0;
  for (const plk::gallery::WindowSize& size : plk::gallery::SIZES) {
    const std::filesystem::path folder = std::filesystem::path(out_dir) / language / size.name;
    std::filesystem::create_directories(folder);
    // Declared before the application so that it is destroyed after it: the folder stays in place
    // while the game may still use it.
    TemporaryFolder scratch(SCRATCH_PREFIX);  // every picture starts from the same first start, never a player's save
    plk::Settings own = settings;
    own.language = language;
    own.data_dir = scratch.Path();
    plk::sdl::DesktopOptions options = OptionsFor(own, accelerated);
    options.width = size.width;
    options.height = size.height;
    plk::sdl::DesktopApp app(options);
    // Must come before Prepare, which expects the templates to be registered.
    plk::RegisterTemplates(app.GetEngine().GetTemplates(), own);
    Driver driver = DriverOf(app);
    plk::gallery::Stage stage(driver);
    plk::gallery::Prepare(stage, own);
    for (const plk::gallery::Shot& shot : plk::gallery::Shots()) {
      const std::string file = (folder / (shot.Name() + ".png")).string();
      try {
        plk::gallery::Show(stage, shot);
      } catch (const plk::gallery::ShotError& e) {
        // Only ShotError is forgiven. Any other exception leaves the function and gives up the
        // rest of this language.
        std::fprintf(stderr, "plinketo_screenshot: %s: %s\n", file.c_str(), e.what());
        ++failures;
        continue;
      }
      app.Present();
      if (app.SavePng(file))
        ++written;
      else
        ++failures;
    }
  }
  std::printf("%s: %d pictures\n", (std::filesystem::path(out_dir) / language).string().c_str(), written);
  std::fflush(stdout);
  return failures;
}

// Runs one language and reduces the outcome to 0 or 1, fit for a process's exit status: that keeps
// only eight bits, so a raw count of 256 failures would read as success. Catching here also stops
// an exception in a child from unwinding into the parent's code, and lets the next language go on
// when they run in turn.
int ShootLanguageAlone(const plk::Settings& settings, const std::string& language, const std::string& out_dir,
                       bool accelerated) {
  try {
    return ShootLanguage(settings, language, out_dir, accelerated) ? 1 : 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "plinketo_screenshot: %s: %s\n", language.c_str(), e.what());
    return 1;
  }
}

int ShootGallery(const plk::Settings& settings, const std::string& out_dir, bool accelerated) {
  // The game's running commentary would bury the list of pictures; warnings and errors still show.
  plk::log::SetSink([](plk::log::Level level, std::string_view message) {
    // A string_view need not end in a zero byte, so the length is passed along with the pointer.
    if (level != plk::log::Level::Info)
      std::fprintf(stderr, "%s%.*s\n",
                   level == plk::log::Level::Warning ? "warning: " : "error: ", static_cast<int>(message.size()),
                   message.data());
  });
  if (!settings.language.empty()) return ShootLanguageAlone(settings, settings.language, out_dir, accelerated);
  // The languages share nothing and each takes a while: one process each, all at once. Nothing of
  // SDL has started yet, so each child starts its own.
  std::fflush(nullptr);
  std::vector<pid_t> children;
  // Counts languages, not pictures: each adds at most one.
  int failed = 0;
  for (const char* language : plk::gallery::LANGUAGES) {
    // The flush above leaves no pending output for the child to inherit; otherwise the same text
    // could be printed by both processes.
    const pid_t child = fork();
    if (child == 0) {
      const int status = ShootLanguageAlone(settings, language, out_dir, accelerated);
      std::fflush(nullptr);
      // _exit skips the exit handlers and static destructors copied from the parent. It also skips
      // the flushing of stdio, hence the explicit flush before it.
      _exit(status);
    }
    if (child < 0)
      failed += ShootLanguageAlone(settings, language, out_dir, accelerated);  // no process to spare: here, in turn
    else
      children.push_back(child);
  }
  // Waiting begins only after every language has been started, so they overlap. A child killed by
  // a signal has no exit status to read, so WIFEXITED is asked first and such a child counts as
  // failed.
  for (const pid_t child : children) {
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failed;
  }
  if (failed) std::fprintf(stderr, "plinketo_screenshot: some pictures of %s are missing (above)\n", out_dir.c_str());
  return failed ? 1 : 0;
}

int Shoot(const plk::Settings& settings, const ToolArgs& args) {
  // Filled only when no data folder was given. It stands before the application so that the folder
  // outlives it.
  std::optional<TemporaryFolder> scratch;
  plk::sdl::DesktopOptions options = OptionsFor(settings, args.accelerated);
  options.width = args.width;
  options.height = args.height;
  if (options.data_dir.empty()) options.data_dir = scratch.emplace(SCRATCH_PREFIX).Path();

  plk::sdl::DesktopApp app(options);
  plk::Engine& engine = app.GetEngine();
  plk::RegisterTemplates(engine.GetTemplates(), settings);
  if (args.screen.empty()) {
    plk::Boot(engine, settings);
  } else {
    // Checked first so that a mistyped name is answered with the list of valid ones.
    if (!engine.GetTemplates().Has(args.screen)) {
      std::string known;
      for (const std::string& name : engine.GetTemplates().Names()) known += (known.empty() ? "" : ", ") + name;
      throw std::runtime_error("no screen template \"" + args.screen + "\" (known: " + known + ")");
    }
    plk::PrepareWithoutScreens(engine, settings);
    engine.GetScene().Instantiate(args.screen);
  }
  Driver driver = DriverOf(app);
  RunScript(driver, args.script);
  // With --frames 0 and no script, one frame is still run. With a script, 0 is kept, and the
  // picture shows the state right after the last step.
  driver.Frames(args.frames < 1 && args.script.empty() ? 1 : args.frames);  // something must be drawn
  app.Present();
  if (!app.SavePng(args.out)) return 1;
  std::printf("%s\n", args.out.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  // Help is looked for before any parsing, so it is printed even when other arguments are wrong.
  for (const std::string& arg : args)
    if (arg == "--help" || arg == "-h") {
      std::fputs(USAGE, stdout);
      return 0;
    }
  plk::ParsedArgs parsed = plk::ParseSettings(args);
  ToolArgs tool;
  try {
    // A settings error takes the same way out as the tool's own: message, usage text, status 2.
    if (!parsed.error.empty()) throw UsageError(parsed.error);
    tool = ParseToolArgs(parsed.rest);
  } catch (const UsageError& e) {
    std::fprintf(stderr, "plinketo_screenshot: %s\n%s", e.what(), USAGE);
    return 2;
  }
  // Never a display: the software renderer draws in memory under the dummy video driver; the
  // accelerated one draws in a hidden window of the offscreen driver, which has OpenGL through EGL.
  setenv("SDL_VIDEODRIVER", tool.accelerated ? "offscreen" : "dummy", 1);
  // From here on a failure concerns the drawing and not the command line, so the usage text is not
  // repeated and the status is 1.
  try {
    if (!tool.gallery.empty()) return ShootGallery(parsed.settings, tool.gallery, tool.accelerated);
    return Shoot(parsed.settings, tool);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "plinketo_screenshot: %s\n", e.what());
    return 1;
  }
}
