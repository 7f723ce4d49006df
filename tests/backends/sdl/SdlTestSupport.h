// Shared pieces of the desktop backend's tests: environment changes undone, scratch folders, an
// offscreen application, colour comparison.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "backends/headless/TemporaryFolder.h"
#include "backends/sdl/DesktopApp.h"

namespace plk::sdl::testing {

// Sets (or with nullopt, unsets) an environment variable and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(std::string name, std::optional<std::string> value) : name_(std::move(name)) {
    if (const char* old = std::getenv(name_.c_str())) old_ = old;
    Apply(value);
  }
  ~ScopedEnv() { Apply(old_); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  void Apply(const std::optional<std::string>& value) {
    if (value)
      setenv(name_.c_str(), value->c_str(), 1);
    else
      unsetenv(name_.c_str());
  }
  std::string name_;
  std::optional<std::string> old_;
};

// A desktop test's own folder, gone at its end.
struct ScratchDir : headless::TemporaryFolder {
  ScratchDir() : TemporaryFolder("plinketo-sdl") {}
};

// The real desktop application drawing into memory, its files in a scratch folder.
struct OffscreenApp {
  ScopedEnv video{"SDL_VIDEODRIVER", "dummy"};
  ScratchDir data;
  std::unique_ptr<DesktopApp> app;

  explicit OffscreenApp(int width = 540, int height = 960) {
    DesktopOptions options;
    options.offscreen = true;
    options.width = width;
    options.height = height;
    options.data_dir = data.Path();
    options.language = "en";
    app = std::make_unique<DesktopApp>(options);
  }
  Engine& GetEngine() { return app->GetEngine(); }
  void FrameAndDraw() {
    app->Frame(1.0 / 60);
    app->Present();
  }
  // The pixel under a canvas point.
  std::array<uint8_t, 4> At(Vec2 canvas_point) {
    Vec2 px = GetEngine().GetCanvas().CanvasToScreen(canvas_point);
    return app->PixelAt(static_cast<int>(px.x), static_cast<int>(px.y));
  }
};

using Rgb = std::array<int, 3>;

inline ::testing::AssertionResult Near(const std::array<uint8_t, 4>& got, Rgb want, int tolerance = 10) {
  for (int i = 0; i < 3; ++i)
    if (std::abs(got[i] - want[i]) > tolerance)
      return ::testing::AssertionFailure() << "got (" << int(got[0]) << ", " << int(got[1]) << ", " << int(got[2])
                                           << "), want (" << want[0] << ", " << want[1] << ", " << want[2] << ")";
  return ::testing::AssertionSuccess();
}

}  // namespace plk::sdl::testing
