// Node tree, rect transform geometry and elements.
#include "Node.h"

#include <charconv>

#include "Behaviour.h"
#include "Engine.h"
#include "Scene.h"

namespace plk {

// Keeps the node tree and works out where each rectangle lies. Geometry is derived on demand and
// not cached: LocalRect asks for the parent's rect, which recurses up to the canvas rect at a
// root, and LocalToCanvas multiplies the LocalToParent maps along the same chain. A change to an
// ancestor's rect therefore shows in the next query. Activation and new components are reported to
// the scene, which the whole tree shares.
void RectTransform::SetOffsetMin(Vec2 v) {
  Vec2 offset = v - (anchored_position - Vec2::Scale(size_delta, pivot));
  size_delta -= offset;
  anchored_position += Vec2::Scale(offset, Vec2{1, 1} - pivot);
}

// The growth is split by the pivot so that the lower-left corner stays put. With size 100, pivot
// 0.5 and position 0 the right edge is at 50; asking for 70 gives size 120 and position 10, and
// the left edge is still 10 - 60 = -50.
void RectTransform::SetOffsetMax(Vec2 v) {
  Vec2 offset = v - (anchored_position + Vec2::Scale(size_delta, Vec2{1, 1} - pivot));
  size_delta += offset;
  anchored_position += Vec2::Scale(offset, pivot);
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
  anchor_min = {0, 0};
  anchor_max = {1, 1};
  SetOffsetMin({left, bottom});
  // Insets count inwards but offsets count right and up, hence the signs.
  SetOffsetMax({-right, -top});
}

void RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size) {
  anchor_min = anchor_max = anchor;
  anchored_position = position;
  size_delta = size;
}

Node::Node(Scene& scene, std::string node_name, Node* parent)
    : name(std::move(node_name)), scene_(scene), parent_(parent) {}

Node::~Node() = default;

bool Node::ActiveInHierarchy() const {
  for (const Node* n = this; n; n = n->parent_)
    if (!n->active_) return false;
  return true;
}

void Node::SetActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  if (active) scene_.ActivationChanged(*this);
}

Node& Node::Root() {
  Node* n = this;
  while (n->parent_) n = n->parent_;
  return *n;
}

Node& Node::AddChild(std::string child_name) {
  children_.push_back(std::make_unique<Node>(scene_, std::move(child_name), this));
  Node& child = *children_.back();
  // A child added to a node already marked for removal is marked too, so IsDestroyed holds for it
  // as well.
  if (destroyed_) child.destroyed_ = true;
  return child;
}

Node* Node::Find(std::string_view path) const {
  const Node* current = this;
  while (!path.empty() && current) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Node* next = nullptr;
    for (auto& child : current->children_)
      if (child->name == part) {
        next = child.get();
        break;
      }
    if (!next) {
      size_t index = 0;
      auto [end, err] = std::from_chars(part.data(), part.data() + part.size(), index);
      // The whole part must be digits: "1" can be an index, "1a" ends the search with null. A
      // child named "1" has already won over the index.
      if (err == std::errc() && end == part.data() + part.size()) next = current->Child(index);
    }
    current = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Node*>(current);
}

std::string Node::Path() const { return parent_ ? parent_->Path() + "/" + name : name; }

Image& Node::AddImage() {
  if (!image_) image_ = std::make_unique<Image>();
  return *image_;
}

Text& Node::AddText() {
  if (!text_) text_ = std::make_unique<Text>();
  return *text_;
}

Button& Node::AddButton() {
  if (!button_) button_ = std::make_unique<Button>();
  return *button_;
}

ScrollView& Node::AddScrollView() {
  if (!scroll_view_) scroll_view_ = std::make_unique<ScrollView>();
  return *scroll_view_;
}

void Node::AttachComponent(std::unique_ptr<Behaviour> component) {
  component->node_ = this;
  // The node takes ownership before the scene is told, and node_ is already set by then.
  components_.push_back(std::move(component));
  scene_.Attach(*components_.back());
}

Rect Node::ParentRect() const { return parent_ ? parent_->LocalRect() : scene_.GetEngine().GetCanvas().CanvasRect(); }

Rect Node::LocalRect() const {
  Rect parent = ParentRect();
  // Across a parent 800 wide, anchors 0 and 1 with size_delta -20 give 800 - 20 = 780; pivot 0.5
  // then puts the left edge at -390.
  Vec2 size = Vec2::Scale(parent.Size(), rect.anchor_max - rect.anchor_min) + rect.size_delta;
  Vec2 min = -Vec2::Scale(size, rect.pivot);
  return {min.x, min.y, size.x, size.y};
}

Affine Node::LocalToParent() const {
  Rect parent = ParentRect();
  // The anchor reference point: the pivot's place within the anchors' rectangle.
  Vec2 reference = rect.anchor_min + Vec2::Scale(rect.anchor_max - rect.anchor_min, rect.pivot);
  Vec2 pivot_in_parent = parent.Min() + Vec2::Scale(parent.Size(), reference) + rect.anchored_position;
  // Applied right to left: scale and rotation act about the pivot, which is the local origin,
  // before it is moved into place.
  return Affine::Translate(pivot_in_parent) * Affine::Rotate(rotation) * Affine::Scale(scale);
}

Affine Node::LocalToCanvas() const { return parent_ ? parent_->LocalToCanvas() * LocalToParent() : LocalToParent(); }

float Node::CanvasRotation() const { return parent_ ? parent_->CanvasRotation() + rotation : rotation; }

}  // namespace plk
