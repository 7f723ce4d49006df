// The least a program does to show the game's window: the floor the game's figures are compared with.
//
// It opens a window of the same size and flags, draws into the window's own surface with framebuffer
// acceleration off (no OpenGL is loaded) and pushes only the rectangles it repainted. A level's worth
// of drawing: three cards that turn (narrow and widen) and a time bar that shrinks, at the game's 60
// frames a second. Still: one frame, then waiting for events. The output is one "name: value" line
// per figure, as plinketo_perf prints them.
#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Measure.h"

namespace {

constexpr const char* USAGE =
    "usage: plinketo_floor [--size WxH] --first-frame | --level SECONDS | --still SECONDS\n"
    "  --first-frame     print the wall-clock moment the first frame is shown, then quit\n"
    "  --level SECONDS   cards turning and a shrinking bar, every frame shown at 60 a second\n"
    "  --still SECONDS   one frame, then waiting for events\n";

constexpr int FPS = 60;

using namespace plk::perf;

// The game's layout at its 1080 × 1920 canvas, scaled to the window: three cards and a time bar.
struct Scene {
  SDL_Surface* surface;
  float scale;

  SDL_Rect Scaled(float x, float y, float w, float h) const {
    return {static_cast<int>(x * scale), static_cast<int>(y * scale), static_cast<int>(w * scale),
            static_cast<int>(h * scale)};
  }
  SDL_Rect Card(int i) const {
    return Scaled(i == 2 ? 333 : 93 + static_cast<float>(i) * 480, i == 2 ? 1150 : 550, 414, 414);
  }
  SDL_Rect Bar() const { return Scaled(90, 300, 900, 40); }

  void Fill(const SDL_Rect& r, Uint8 red, Uint8 green, Uint8 blue) const {
    SDL_FillRect(surface, &r, SDL_MapRGB(surface->format, red, green, blue));
  }
  void Whole() const {
    const SDL_Rect all{0, 0, surface->w, surface->h};
    Fill(all, 40, 90, 160);
  }
  // The frame `t` seconds into a level; returns the rectangles repainted.
  std::vector<SDL_Rect> At(double t) const {
    std::vector<SDL_Rect> dirty;
    for (int i = 0; i < 3; ++i) {
      const SDL_Rect slot = Card(i);
      Fill(slot, 40, 90, 160);
      const double turn = std::abs(std::cos(t * 2 + i));  // 1: facing, 0: edge on
      SDL_Rect face = slot;
      face.w = std::max(1, static_cast<int>(slot.w * turn));
      face.x = slot.x + (slot.w - face.w) / 2;
      Fill(face, 250, 250, 250);
      dirty.push_back(slot);
    }
    const SDL_Rect bar = Bar();
    Fill(bar, 30, 30, 30);
    SDL_Rect left = bar;
    left.w = static_cast<int>(bar.w * (1 - std::fmod(t / 10, 1.0)));
    Fill(left, 240, 200, 40);
    dirty.push_back(bar);
    return dirty;
  }
};

void Wait(double seconds) {
  const Clock::time_point until = After(seconds);
  for (;;) {
    const double left = std::chrono::duration<double, std::milli>(until - Clock::now()).count();
    if (left <= 0) return;
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(left))) && event.type == SDL_QUIT) return;
  }
}

int Run(int width, int height, const std::string& what, double seconds) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) throw std::runtime_error(SDL_GetError());
  SDL_Window* window = SDL_CreateWindow("Plinketo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) throw std::runtime_error(SDL_GetError());
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface) throw std::runtime_error(SDL_GetError());
  const Scene scene{surface, std::min(static_cast<float>(surface->w) / 1080, static_cast<float>(surface->h) / 1920)};

  scene.Whole();
  scene.At(0);
  SDL_UpdateWindowSurface(window);
  const double wall = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  if (what == "first-frame") std::printf("first-frame: %.6f\n", wall);

  if (what == "level") {
    std::vector<double> frames_ms;
    const double cpu_start = CpuSeconds();
    const Clock::time_point level_start = Clock::now();
    for (;;) {
      const Clock::time_point start = Clock::now();
      const double t = std::chrono::duration<double>(start - level_start).count();
      if (t >= seconds) break;
      SDL_Event event;
      while (SDL_PollEvent(&event)) {
      }
      const std::vector<SDL_Rect> dirty = scene.At(t);
      SDL_UpdateWindowSurfaceRects(window, dirty.data(), static_cast<int>(dirty.size()));
      frames_ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
      std::this_thread::sleep_until(start + std::chrono::duration<double>(1.0 / FPS));
    }
    const double wall_s = std::chrono::duration<double>(Clock::now() - level_start).count();
    std::printf("level-frames-ms: %zu p50: %.2f p99: %.2f max: %.2f\n", frames_ms.size(), Percentile(frames_ms, 50),
                Percentile(frames_ms, 99), Percentile(frames_ms, 100));
    std::printf("level-cpu: %.4f over %.1f s\n", (CpuSeconds() - cpu_start) / wall_s, wall_s);
  } else if (what == "still") {
    Wait(1);  // as the game's screens settle
    const double cpu_start = CpuSeconds();
    const Clock::time_point start = Clock::now();
    Wait(seconds);
    const double wall_s = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("still-cpu: %.4f over %.1f s\n", (CpuSeconds() - cpu_start) / wall_s, wall_s);
  }
  std::printf("rss-mb: %.1f peak-mb: %.1f\n", StatusMb("VmRSS"), StatusMb("VmHWM"));
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  int width = 540, height = 960;
  std::string what;
  double seconds = 0;
  try {
    for (int i = 1; i < argc; ++i) {
      const std::string arg = argv[i];
      if (arg == "--size" && i + 1 < argc) {
        const std::string size = argv[++i];
        const size_t x = size.find('x');
        if (x == std::string::npos) throw std::invalid_argument("--size needs WxH");
        width = std::stoi(size.substr(0, x));
        height = std::stoi(size.substr(x + 1));
      } else if (arg == "--first-frame") {
        what = "first-frame";
      } else if ((arg == "--level" || arg == "--still") && i + 1 < argc) {
        what = arg.substr(2);
        seconds = std::stod(argv[++i]);
      } else {
        throw std::invalid_argument("unknown argument " + arg);
      }
    }
    if (what.empty()) throw std::invalid_argument("what to measure?");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "plinketo_floor: %s\n%s", e.what(), USAGE);
    return 2;
  }
  try {
    return Run(width, height, what, seconds);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "plinketo_floor: %s\n", e.what());
    return 1;
  }
}
