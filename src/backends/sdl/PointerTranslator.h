// SDL mouse and touch events as the engine's pointers: one per finger, the mouse as one more.
#pragma once

#include <SDL.h>
#include "backends/shared/BackendSide.h"

#include <optional>
#include <vector>

#include "engine/Input.h"

namespace plk::sdl {

class PointerTranslator {
 public:
  static constexpr int MOUSE_POINTER = -1;  // fingers are numbered from 0

  // `points_to_pixels` maps window points (mouse coordinates) to output pixels; `output_px` is the
  // output size that normalised finger coordinates span. Empty for events that are no pointer's.
  std::optional<PointerEvent> Translate(const SDL_Event& event, Vec2 points_to_pixels, Vec2 output_px);
  int FingersDown() const { return static_cast<int>(fingers_.size()); }

 private:
  struct Finger {
    SDL_TouchID touch;
    SDL_FingerID finger;
    int pointer;
  };
  std::optional<PointerEvent> FromMouse(const SDL_Event& event, Vec2 points_to_pixels);
  std::optional<PointerEvent> FromFinger(const SDL_Event& event, Vec2 output_px);

  std::vector<Finger> fingers_;
  bool mouse_down_ = false;
};

}  // namespace plk::sdl
