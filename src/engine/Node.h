// A node of the scene: name, tag, active flag, children, rect transform and optional elements.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Elements.h"
#include "Math.h"

namespace plk {

class Behaviour;
class Scene;

// Placement of a node's rectangle inside its parent's, as in most UI toolkits: anchors are
// fractions of the parent rect, the pivot a fraction of the node's own rect. Units are canvas units.
struct RectTransform {
  Vec2 anchor_min{0.5f, 0.5f};
  Vec2 anchor_max{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchored_position{0, 0};  // pivot relative to the anchor reference point
  Vec2 size_delta{100, 100};     // size beyond what the anchors span

  // Lower-left and upper-right corners relative to the anchor corners.
  Vec2 OffsetMin() const { return anchored_position - Vec2::Scale(size_delta, pivot); }
  Vec2 OffsetMax() const { return anchored_position + Vec2::Scale(size_delta, Vec2{1, 1} - pivot); }
  void SetOffsetMin(Vec2 v);  // moves the lower-left corner, keeps the upper-right one
  void SetOffsetMax(Vec2 v);  // moves the upper-right corner, keeps the lower-left one

  // Helpers for templates.
  void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);  // fill the parent, inset
  void Place(Vec2 anchor, Vec2 position, Vec2 size);                               // fixed size at an anchor point
};

class Node {
 public:
  Node(Scene& scene, std::string name, Node* parent);
  ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  std::string name;
  std::string tag;
  RectTransform rect;
  Vec2 scale{1, 1};    // local scale; a negative value mirrors
  float rotation = 0;  // degrees, counter-clockwise

  // Local position is the anchored position of the pivot.
  Vec2 LocalPosition() const { return rect.anchored_position; }
  void SetLocalPosition(Vec2 p) { rect.anchored_position = p; }

  bool ActiveSelf() const { return active_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);

  // Tree.
  Node* Parent() const { return parent_; }
  Node& Root();
  const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
  Node& AddChild(std::string child_name);
  Node* Child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
  // Descendant by a path of child names ("Panel/Title"); a name that is a number and matches no
  // child picks the child at that index.
  Node* Find(std::string_view path) const;
  std::string Path() const;  // from the root, e.g. "GamePlay/FourPics/1"
  Scene& GetScene() const { return scene_; }
  bool IsDestroyed() const { return destroyed_; }  // removal requested, gone at the end of the frame

  // Elements.
  Image& AddImage();
  Text& AddText();
  Button& AddButton();
  ScrollView& AddScrollView();
  Image* image() const { return image_.get(); }
  Text* text() const { return text_.get(); }
  Button* button() const { return button_.get(); }
  ScrollView* scroll_view() const { return scroll_view_.get(); }

  // Components.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Behaviour, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    AttachComponent(std::move(owned));
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren() const {
    if (auto* t = GetComponent<T>()) return t;
    for (auto& child : children_)
      if (auto* t = child->GetComponentInChildren<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Behaviour>>& Components() const { return components_; }

  // Geometry, canvas units with the canvas centre at the origin and y up.
  Rect LocalRect() const;        // the node's rect in its own space (pivot at the origin)
  Affine LocalToParent() const;  // places the node's space inside the parent's space
  Affine LocalToCanvas() const;  // includes every ancestor
  Rect ParentRect() const;       // the parent's local rect, or the canvas rect for a root
  Vec2 CanvasPosition() const { return LocalToCanvas().Apply({0, 0}); }  // the pivot on the canvas
  float CanvasRotation() const;

 private:
  friend class Scene;
  void AttachComponent(std::unique_ptr<Behaviour> component);

  Scene& scene_;
  Node* parent_;
  bool active_ = true;
  bool destroyed_ = false;
  bool persistent_ = false;  // survives clearing the screens
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Behaviour>> components_;
  std::unique_ptr<Image> image_;
  std::unique_ptr<Text> text_;
  std::unique_ptr<Button> button_;
  std::unique_ptr<ScrollView> scroll_view_;
};

}  // namespace plk
