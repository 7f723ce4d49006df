// Plays a running game as a player would: frames of a chosen length, fingers down and up on nodes
// found by path. The headless host runs its tests with it, the screenshot tool the desktop window.
#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include "backends/shared/BackendSide.h"

#include "engine/Engine.h"

namespace plk::headless {

class Driver {
 public:
  static constexpr double FRAME = 1.0 / 60.0;  // [s] default frame length

  // `frame` runs one frame of the given real length [s]: the engine's own, or a backend's that also
  // draws it, so what is driven is what the backend shows.
  Driver(Engine& engine, std::function<void(double real_dt)> frame) : engine_(engine), frame_(std::move(frame)) {}

  Engine& GetEngine() const { return engine_; }

  // Time.
  void Frame(double real_dt = FRAME) { frame_(real_dt); }
  void Frames(int count, double real_dt = FRAME);
  void Advance(double seconds, double real_dt = FRAME);  // whole frames until `seconds` have passed

  // Touch, at the centre of a node found by path ("GamePlay/FourPics/1"). Tap presses in one frame
  // and releases in the next; it returns false, and runs no frame, when the node is missing or hidden.
  bool Tap(std::string_view path, int finger = 0);
  bool Press(std::string_view path, int finger = 0);  // held until Release
  void Release(int finger = 0);
  void PointerAt(PointerEvent::Type type, Vec2 window_px, int finger = 0);
  Vec2 ScreenPointOf(const Node& node) const;  // centre of its rect in window pixels

  Node* Get(std::string_view path) const { return engine_.GetScene().Find(path); }
  bool IsVisible(std::string_view path) const;  // active in the hierarchy and not being removed

 private:
  Engine& engine_;
  std::function<void(double)> frame_;
  Vec2 last_press_{0, 0};
};

}  // namespace plk::headless
