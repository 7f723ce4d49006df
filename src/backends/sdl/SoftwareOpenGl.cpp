// Software OpenGL detection; see SoftwareOpenGl.h.
#include "SoftwareOpenGl.h"

#include <SDL.h>
#include <SDL_opengl.h>

#if defined(__unix__) && !defined(__EMSCRIPTEN__)
#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#define PLINKETO_ASKS_ASIDE 1
#endif

namespace plk::sdl {

bool IsSoftwareOpenGl(std::string_view gl_renderer) {
  // Mesa's rasterisers as they name themselves: "llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe",
  // and the older "Software Rasterizer".
  for (std::string_view name : {"llvmpipe", "softpipe", "Software Rasterizer"})
    if (gl_renderer.find(name) != std::string_view::npos) return true;
  return false;
}

std::string CurrentOpenGlRenderer() {
  if (!SDL_GL_GetCurrentContext()) return {};
  // Looked up rather than linked: the game needs no OpenGL library of its own.
  using GetString = const GLubyte*(APIENTRY*)(GLenum);
  const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!get_string) return {};
  const GLubyte* name = get_string(GL_RENDERER);
  return name ? reinterpret_cast<const char*>(name) : "";
}

#ifdef PLINKETO_ASKS_ASIDE
namespace {

using OpenDisplay = void* (*)(const char*);
using QueryExtension = int (*)(void*, const char*, int*, int*, int*);
using CloseDisplay = int (*)(void*);

// Whether SDL would open an X display (its first choice where there is one).
bool SdlOpensX() {
  const char* driver = SDL_getenv("SDL_VIDEODRIVER");
  const char* display = SDL_getenv("DISPLAY");
  return (!driver || !*driver || SDL_strcasecmp(driver, "x11") == 0) && display && *display;
}

// GL_RENDERER of the OpenGL a window of SDL's accelerated renderer gets, from a child process;
// empty when that renderer is no OpenGL or the answer does not come.
std::string AskOpenGlRendererAside() {
  int fds[2];
  if (pipe(fds) != 0) return {};
  const pid_t child = fork();
  if (child < 0) {
    close(fds[0]);
    close(fds[1]);
    return {};
  }
  if (child == 0) {
    close(fds[0]);
    std::string name;
    if (SDL_Init(SDL_INIT_VIDEO) == 0)
      if (SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL))
        if (SDL_GL_CreateContext(window)) name = CurrentOpenGlRenderer();
    if (write(fds[1], name.data(), name.size()) < 0) _exit(1);
    _exit(0);  // no clean-up of this copy of the game: the display server frees what it made
  }
  close(fds[1]);
  std::string name;
  constexpr int WAIT_MS = 3000;  // a driver that takes longer is not waited for: asked again in the game
  for (char part[256];;) {
    pollfd ready{fds[0], POLLIN, 0};
    const int polled = poll(&ready, 1, WAIT_MS);
    if (polled < 0 && errno == EINTR) continue;
    if (polled <= 0) {
      kill(child, SIGKILL);
      name.clear();
      break;
    }
    const ssize_t got = read(fds[0], part, sizeof part);
    if (got <= 0) break;
    name.append(part, static_cast<size_t>(got));
  }
  close(fds[0]);
  waitpid(child, nullptr, 0);
  return name;
}

}  // namespace
#endif

SoftwareOpenGlCheck::SoftwareOpenGlCheck() {
#ifdef PLINKETO_ASKS_ASIDE
  SDL_RendererInfo first;  // the renderer SDL makes when none is asked for
  if (SDL_GetRenderDriverInfo(0, &first) != 0 || std::string_view(first.name).rfind("opengl", 0) != 0) return;
  if (SdlOpensX() && (x11_ = SDL_LoadObject("libX11.so.6"))) {
    // Through the X library SDL loads itself, without linking it.
    const auto open = reinterpret_cast<OpenDisplay>(SDL_LoadFunction(x11_, "XOpenDisplay"));
    const auto query = reinterpret_cast<QueryExtension>(SDL_LoadFunction(x11_, "XQueryExtension"));
    if (open && query && SDL_LoadFunction(x11_, "XCloseDisplay") && (display_ = open(nullptr))) {
      bool direct = false;
      int opcode = 0, event = 0, error = 0;
      for (const char* extension : {"DRI3", "DRI2", "NV-GLX"})
        direct = direct || query(display_, extension, &opcode, &event, &error) != 0;
      if (!direct) {
        why_ = "the X display offers OpenGL no direct rendering";
        return;
      }
    }
  }
  const std::string name = AskOpenGlRendererAside();
  if (IsSoftwareOpenGl(name)) why_ = "OpenGL here is " + name;
#endif
}

SoftwareOpenGlCheck::~SoftwareOpenGlCheck() {
#ifdef PLINKETO_ASKS_ASIDE
  if (display_) reinterpret_cast<CloseDisplay>(SDL_LoadFunction(x11_, "XCloseDisplay"))(display_);
  if (x11_) SDL_UnloadObject(x11_);
#endif
}

}  // namespace plk::sdl
