// Pointer translation; see PointerTranslator.h.
#include "PointerTranslator.h"

#include <algorithm>

namespace plk::sdl {

// Mouse and finger events take separate paths, each with its own state from press to release:
// mouse_down_ for the left button, fingers_ for touches. Events must therefore come in the order
// SDL gives them, since a move or release counts only after its press was seen here.
std::optional<PointerEvent> PointerTranslator::Translate(const SDL_Event& event, Vec2 points_to_pixels,
                                                         Vec2 output_px) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
      return FromMouse(event, points_to_pixels);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return FromFinger(event, output_px);
    default:
      return std::nullopt;
  }
}

std::optional<PointerEvent> PointerTranslator::FromMouse(const SDL_Event& event, Vec2 points_to_pixels) {
  // SDL also reports each touch as a mouse; the finger events already carry it.
  if (event.type == SDL_MOUSEMOTION) {
    // Motion with the button up is dropped, so hovering yields no Move.
    if (event.motion.which == SDL_TOUCH_MOUSEID || !mouse_down_) return std::nullopt;
    return PointerEvent{
        PointerEvent::Type::Move, MOUSE_POINTER,
        Vec2::Scale({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}, points_to_pixels)};
  }
  if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
  const bool down = event.type == SDL_MOUSEBUTTONDOWN;
  // A release whose press was never seen is dropped, so each mouse Up follows a Down.
  if (!down && !mouse_down_) return std::nullopt;
  mouse_down_ = down;
  return PointerEvent{
      down ? PointerEvent::Type::Down : PointerEvent::Type::Up, MOUSE_POINTER,
      Vec2::Scale({static_cast<float>(event.button.x), static_cast<float>(event.button.y)}, points_to_pixels)};
}

std::optional<PointerEvent> PointerTranslator::FromFinger(const SDL_Event& event, Vec2 output_px) {
  const SDL_TouchFingerEvent& f = event.tfinger;
  auto it = std::find_if(fingers_.begin(), fingers_.end(),
                         [&](const Finger& k) { return k.touch == f.touchId && k.finger == f.fingerId; });
  PointerEvent out;
  // Finger positions are fractions of the output: x 0.5 on an output 800 wide gives 400.
  out.position = {f.x * output_px.x, f.y * output_px.y};
  if (event.type == SDL_FINGERDOWN) {
    // A repeated press of a finger already held keeps its number and gives another Down.
    if (it == fingers_.end()) {
      // The smallest free number, so pointer ids stay small however long the game runs.
      int id = 0;
      while (std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& k) { return k.pointer == id; })) ++id;
      // With 0 and 2 held, the new finger gets 1. The insertion may move the vector's storage, so
      // `it` is taken anew.
      it = fingers_.insert(fingers_.end(), Finger{f.touchId, f.fingerId, id});
    }
    out.type = PointerEvent::Type::Down;
    out.id = it->pointer;
    return out;
  }
  if (it == fingers_.end()) return std::nullopt;  // a finger that was down before the game saw it
  out.id = it->pointer;
  out.type = event.type == SDL_FINGERUP ? PointerEvent::Type::Up : PointerEvent::Type::Move;
  // Erasing frees the number for a later finger and invalidates `it`, so the id is copied out
  // first.
  if (event.type == SDL_FINGERUP) fingers_.erase(it);
  return out;
}

}  // namespace plk::sdl
