// The screens with a veil look the same drawn by SDL's OpenGL renderer, as players' windows are, and by
// its software renderer, as the gallery and every other test draw them.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/common/Game.h"
#include "backends/headless/Driver.h"
#include "backends/sdl/SdlTestSupport.h"
#include "screenshot/Gallery.h"
#include "ui/Names.h"

using namespace plk;
using namespace plk::sdl::testing;

namespace {

// Both renderers blend with 8-bit arithmetic and filter pictures their own way: a few steps apart
// on edges and gradients. A veil drawn wrong is a hundred steps off over most of the screen.
constexpr int TOLERANCE = 12;             // [of 255] per channel
constexpr double MOST_DIFFERING = 0.001;  // of the image's pixels may lie beyond it

// A veil over another screen each: the consent question, the end of a level, the options over the
// menu, the shop over the end of a level, the match paused.
const std::set<std::string> VEILED = {"RGPD", "Retry-after-a-game", "Options", "Shop", "MultiLoose-pause"};

using Image = std::vector<std::array<uint8_t, 4>>;

// The veiled shots drawn at the desktop window's size by one renderer, as the screenshot tool draws them.
std::map<std::string, Image> Draw(bool accelerated) {
  ScopedEnv video{"SDL_VIDEODRIVER", accelerated ? "offscreen" : "dummy"};
  ScratchDir data;
  const gallery::WindowSize& window = gallery::SIZES[2];
  Settings settings;
  settings.language = "en";
  settings.data_dir = data.Path();
  sdl::DesktopOptions options;
  options.offscreen = true;
  options.accelerated = accelerated;
  options.width = window.width;
  options.height = window.height;
  options.language = settings.language;
  options.data_dir = settings.data_dir;
  options.video = {settings.HouseVideoLoadSeconds, settings.HouseVideoCountdownSeconds, settings.HouseVideoFails,
                   tmpl::SPONSOR_VIDEO};
  sdl::DesktopApp app(options);
  RegisterTemplates(app.GetEngine().GetTemplates(), settings);
  headless::Driver driver(app.GetEngine(), [&app](double real_dt) { app.Frame(real_dt); });
  gallery::Stage stage(driver);
  gallery::Prepare(stage, settings);
  std::map<std::string, Image> drawn;
  for (const gallery::Shot& shot : gallery::Shots()) {
    if (!VEILED.contains(shot.Name())) continue;
    gallery::Show(stage, shot);
    app.Present();
    Image& image = drawn[shot.Name()];
    for (int y = 0; y < window.height; ++y)
      for (int x = 0; x < window.width; ++x) image.push_back(app.PixelAt(x, y));
  }
  return drawn;
}

// Mesa keeps some memory to the end of a process, which the sanitizer build's leak check would blame
// on this test: the OpenGL drawing is done in a child process that ends without that check. Empty
// when it cannot draw (the child says why).
std::map<std::string, Image> DrawAcceleratedApart() {
  const size_t pixels = static_cast<size_t>(gallery::SIZES[2].width) * static_cast<size_t>(gallery::SIZES[2].height);
  const size_t bytes = VEILED.size() * pixels * sizeof(Image::value_type);
  void* shared = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) return {};
  auto* images = static_cast<Image::value_type*>(shared);
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    int status = 0;
    try {
      const std::map<std::string, Image> drawn = Draw(true);
      size_t i = 0;
      for (const auto& [name, image] : drawn) std::copy(image.begin(), image.end(), images + pixels * i++);
      if (drawn.size() != VEILED.size()) status = 3;
    } catch (const std::exception& e) {
      std::fprintf(stderr, "cannot draw with OpenGL through SDL's offscreen driver (Mesa's EGL): %s\n", e.what());
      status = 2;
    }
    std::fflush(nullptr);
    _exit(status);
  }
  int status = -1;
  std::map<std::string, Image> drawn;
  if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
    size_t i = 0;
    for (const std::string& name : VEILED) drawn[name].assign(images + pixels * i, images + pixels * (i + 1)), ++i;
  }
  munmap(shared, bytes);
  return drawn;
}

TEST(AcceleratedLookTest, VeiledScreensLookTheSameOnTheOpenGlAndTheSoftwareRenderer) {
  const std::map<std::string, Image> accelerated = DrawAcceleratedApart();
  const std::map<std::string, Image> software = Draw(false);
  ASSERT_EQ(software.size(), VEILED.size());
  ASSERT_EQ(accelerated.size(), VEILED.size());
  const int width = gallery::SIZES[2].width;
  for (const auto& [name, soft] : software) {
    const Image& gl = accelerated.at(name);
    ASSERT_EQ(gl.size(), soft.size()) << name;
    size_t differing = 0, first = 0;
    int worst = 0;
    for (size_t i = 0; i < soft.size(); ++i) {
      int most = 0;
      for (int c = 0; c < 3; ++c) most = std::max(most, std::abs(soft[i][c] - gl[i][c]));
      worst = std::max(worst, most);
      if (most > TOLERANCE && differing++ == 0) first = i;
    }
    std::ostringstream at;
    if (differing) {
      const auto rgb = [](const std::array<uint8_t, 4>& p) {
        return "(" + std::to_string(p[0]) + ", " + std::to_string(p[1]) + ", " + std::to_string(p[2]) + ")";
      };
      at << "; the first at (" << first % width << ", " << first / width << "): software " << rgb(soft[first])
         << ", OpenGL " << rgb(gl[first]);
    }
    EXPECT_LE(static_cast<double>(differing), MOST_DIFFERING * static_cast<double>(soft.size()))
        << name << ": " << differing << " of " << soft.size() << " pixels differ by more than " << TOLERANCE
        << " (the most " << worst << ")" << at.str();
  }
}

}  // namespace
