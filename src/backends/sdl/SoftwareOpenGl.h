// Telling an OpenGL that runs on the processor (Mesa's llvmpipe and the like) from one on a GPU.
#pragma once

#include "backends/shared/BackendSide.h"

#include <string>
#include <string_view>

namespace plk::sdl {

// Whether an OpenGL naming itself `gl_renderer` (its GL_RENDERER string) rasterises on the processor.
// There SDL's accelerated renderer costs far more than its software one: each frame is drawn whole by
// the rasteriser, and the software renderer repaints only what changed.
bool IsSoftwareOpenGl(std::string_view gl_renderer);

// The GL_RENDERER string of the OpenGL context current on this thread; empty without one.
std::string CurrentOpenGlRenderer();

// Why OpenGL draws on the processor here, for a window of SDL's accelerated renderer. Loading OpenGL
// leaves it in a process for good (a software one holds some 60 MB), so this loads none: an X display
// that offers no direct rendering (no DRI3, DRI2 or NVIDIA's GLX) leaves Mesa nothing but its
// rasterisers, and any other display's OpenGL is asked by a short-lived process of its own.
// Made before SDL's video starts in this process and kept until SDL has opened its window: an X
// server with no other client (a virtual one) starts afresh when its last one leaves, and SDL would
// wait for that.
class SoftwareOpenGlCheck {
 public:
  SoftwareOpenGlCheck();
  ~SoftwareOpenGlCheck();
  SoftwareOpenGlCheck(const SoftwareOpenGlCheck&) = delete;
  SoftwareOpenGlCheck& operator=(const SoftwareOpenGlCheck&) = delete;

  // "OpenGL here is llvmpipe (…)"; empty when it has a GPU or cannot be told.
  const std::string& Why() const { return why_; }

 private:
  std::string why_;
  void* x11_ = nullptr;      // the X library, loaded as SDL loads it
  void* display_ = nullptr;  // the connection the display was asked through
};

}  // namespace plk::sdl
