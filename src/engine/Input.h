// Pointer input: one pointer per finger (or the mouse), taps on buttons, blocking, drag threshold.
#pragma once

#include <mutex>
#include <vector>

#include "Math.h"

namespace plk {

class Canvas;
class Node;
class Scene;

struct PointerEvent {
  enum class Type { Down, Move, Up, Cancel };
  Type type = Type::Down;
  int id = 0;     // stays the same from down to up; several may be down at once
  Vec2 position;  // window pixels, origin top-left
};

class Input {
 public:
  Input(Scene& scene, const Canvas& canvas) : scene_(scene), canvas_(canvas) {}

  // Backends queue events as they arrive (any thread); the engine handles them at the frame start.
  void Queue(const PointerEvent& event);
  void Process();

  // Distance [px] a pointer must move before it counts as a drag rather than a tap. A drag only
  // matters inside a scrolling area: elsewhere a finger that slides a little still taps.
  float DragThreshold() const { return drag_threshold_; }
  void SetDragThreshold(float pixels) { drag_threshold_ = pixels; }

  int PointersDown() const { return static_cast<int>(pointers_.size()); }

  // The top-most node under a canvas point that takes touches (an interactable or not button, a
  // raycast-target image or text, a scrolling area); null if none.
  Node* HitTest(Vec2 canvas_point) const;

  // The scene forgets a subtree that is being removed.
  void Forget(const Node& subtree_root);

 private:
  struct Pointer {
    int id;
    Vec2 start, last;         // window pixels
    Node* pressed = nullptr;  // the button node held, if it took the press
    Node* scroll = nullptr;   // the scrolling area under the pointer, if any
    bool dragging = false;
  };
  void Handle(const PointerEvent& event);
  void Release(Pointer& p);
  Pointer* Find(int id);

  Scene& scene_;
  const Canvas& canvas_;
  float drag_threshold_ = 10;
  std::mutex queue_mutex_;
  std::vector<PointerEvent> queue_;
  std::vector<Pointer> pointers_;
};

}  // namespace plk
