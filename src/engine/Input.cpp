// Pointer handling: hit testing in draw order, presses, taps, scrolling drags.
#include "Input.h"

#include <algorithm>

#include "Canvas.h"
#include "Node.h"
#include "Scene.h"

namespace plk {
namespace {

bool TakesTouches(const Node& n) {
  return n.button() || n.scroll_view() || (n.image() && n.image()->raycast_target) ||
         (n.text() && n.text()->raycast_target);
}

// Walks the tree in drawing order; the last node hit is the top-most one.
void HitWalk(const Node& node, const Affine& parent_to_canvas, Vec2 point, const Node*& top) {
  if (!node.ActiveSelf() || node.IsDestroyed()) return;
  Affine to_canvas = parent_to_canvas * node.LocalToParent();
  Affine to_local;
  const bool invertible = to_canvas.Invert(to_local);
  if (invertible && TakesTouches(node) && node.LocalRect().Contains(to_local.Apply(point))) top = &node;
  if (node.scroll_view() && !(invertible && node.LocalRect().Contains(to_local.Apply(point))))
    return;  // content scrolled out of view is not touchable
  for (auto& child : node.Children()) HitWalk(*child, to_canvas, point, top);
}

template <class Pred>
Node* FirstUpwards(Node* n, Pred pred) {
  for (; n; n = n->Parent())
    if (pred(*n)) return n;
  return nullptr;
}

bool IsAncestorOrSelf(const Node& ancestor, const Node* n) {
  for (; n; n = n->Parent())
    if (n == &ancestor) return true;
  return false;
}

void ScrollBy(Node& area, float canvas_dy) {
  ScrollView& view = *area.scroll_view();
  Node* content = area.Child(0);
  if (!content) return;
  float overflow = std::max(0.0f, content->LocalRect().height - area.LocalRect().height);
  view.position = std::clamp(view.position + canvas_dy, 0.0f, overflow);
  // Content hangs from the top of the area.
  content->rect.anchor_min = {content->rect.anchor_min.x, 1};
  content->rect.anchor_max = {content->rect.anchor_max.x, 1};
  content->rect.pivot = {content->rect.pivot.x, 1};
  content->rect.anchored_position.y = view.position;
}

}  // namespace

void Input::Queue(const PointerEvent& event) {
  std::lock_guard lock(queue_mutex_);
  queue_.push_back(event);
}

void Input::Process() {
  std::vector<PointerEvent> events;
  {
    std::lock_guard lock(queue_mutex_);
    events.swap(queue_);
  }
  for (auto& e : events) Handle(e);
}

Node* Input::HitTest(Vec2 canvas_point) const {
  const Node* top = nullptr;
  for (auto& root : scene_.Roots()) HitWalk(*root, Affine{}, canvas_point, top);
  return const_cast<Node*>(top);
}

Input::Pointer* Input::Find(int id) {
  auto it = std::find_if(pointers_.begin(), pointers_.end(), [&](auto& p) { return p.id == id; });
  return it == pointers_.end() ? nullptr : &*it;
}

void Input::Release(Pointer& p) {
  if (p.pressed && p.pressed->button() && p.pressed->button()->press_count_ > 0) --p.pressed->button()->press_count_;
  p.pressed = nullptr;
}

void Input::Handle(const PointerEvent& e) {
  const Vec2 point = canvas_.ScreenToCanvas(e.position);
  switch (e.type) {
    case PointerEvent::Type::Down: {
      if (Pointer* old = Find(e.id)) {  // a lost up: forget the old press
        Release(*old);
        std::erase_if(pointers_, [&](auto& p) { return p.id == e.id; });
      }
      Pointer p{e.id, e.position, e.position};
      Node* hit = HitTest(point);
      // The touch goes to the first button at or above what it hit; anything else that takes
      // touches (a panel) swallows it.
      Node* button_node = FirstUpwards(hit, [](const Node& n) { return n.button() != nullptr; });
      if (button_node && button_node->button()->interactable) {
        p.pressed = button_node;
        ++button_node->button()->press_count_;
      }
      p.scroll = FirstUpwards(hit, [](const Node& n) { return n.scroll_view() != nullptr; });
      pointers_.push_back(p);
      break;
    }
    case PointerEvent::Type::Move: {
      Pointer* p = Find(e.id);
      if (!p) break;
      if (p->scroll && !p->dragging && (e.position - p->start).Length() > drag_threshold_) {
        p->dragging = true;  // the touch becomes a scroll; the button under it is not tapped
        Release(*p);
      }
      if (p->dragging && p->scroll) ScrollBy(*p->scroll, (p->last.y - e.position.y) / canvas_.ScaleFactor());
      p->last = e.position;
      break;
    }
    case PointerEvent::Type::Up:
    case PointerEvent::Type::Cancel: {
      Pointer* p = Find(e.id);
      if (!p) break;
      Node* pressed = p->pressed;
      Release(*p);
      std::erase_if(pointers_, [&](auto& q) { return q.id == e.id; });
      if (e.type == PointerEvent::Type::Cancel || !pressed) break;
      // Two fingers on one button make one tap, when the last of them lifts.
      if (pressed->button()->IsPressed()) break;
      // A tap: released over the button it pressed, which can still take it.
      Node* hit = HitTest(point);
      Node* button_node = FirstUpwards(hit, [](const Node& n) { return n.button() != nullptr; });
      if (button_node == pressed && !pressed->IsDestroyed() && pressed->ActiveInHierarchy() &&
          pressed->button()->interactable && pressed->button()->on_click) {
        auto action = pressed->button()->on_click;  // the action may replace the binding
        action();
      }
      break;
    }
  }
}

void Input::Forget(const Node& subtree_root) {
  for (auto& p : pointers_) {
    if (IsAncestorOrSelf(subtree_root, p.pressed)) p.pressed = nullptr;
    if (IsAncestorOrSelf(subtree_root, p.scroll)) p.scroll = nullptr;
  }
}

}  // namespace plk
