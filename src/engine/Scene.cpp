// Scene: templates, instantiation, lifecycle of components, find by tag, deferred removal.
#include "Scene.h"

#include <algorithm>
#include <set>

#include "Behaviour.h"
#include "Engine.h"
#include "Log.h"

namespace plk {

// --- Templates -------------------------------------------------------------------------------

void Templates::Register(std::string name, TemplateBuilder builder) { builders_[std::move(name)] = std::move(builder); }

const TemplateBuilder* Templates::Find(std::string_view name) const {
  auto it = builders_.find(name);
  return it == builders_.end() ? nullptr : &it->second;
}

std::vector<std::string> Templates::Names() const {
  std::vector<std::string> names;
  for (auto& [name, builder] : builders_) names.push_back(name);
  return names;
}

// --- Scene -----------------------------------------------------------------------------------

Scene::~Scene() {
  // Index loop: an OnDestroy may open one more root, which goes too.
  do {
    for (size_t i = 0; i < roots_.size(); ++i) Destroy(roots_[i].get());
    FlushDestroyed();
  } while (!roots_.empty());
}

Node& Scene::CreateRoot(std::string name) {
  roots_.push_back(std::make_unique<Node>(*this, std::move(name), nullptr));
  return *roots_.back();
}

Node* Scene::Instantiate(std::string_view template_name, const Node* at, Node* parent) {
  const TemplateBuilder* builder = engine_.GetTemplates().Find(template_name);
  if (!builder) {
    log::Error("no screen template named \"" + std::string(template_name) + "\"");
    return nullptr;
  }
  Node& root = parent ? parent->AddChild(std::string(template_name)) : CreateRoot(std::string(template_name));
  // A screen opened while another is being built wakes when the outermost build is complete.
  if (building_ && !parent) woken_later_.push_back(&root);
  const bool was_building = building_;
  building_ = true;
  (*builder)(root);
  building_ = was_building;
  if (at) {
    // The new screen takes the opener's place: same pivot point on the canvas, same rotation.
    Affine parent_to_canvas = root.Parent() ? root.Parent()->LocalToCanvas() : Affine{};
    Affine canvas_to_parent;
    if (parent_to_canvas.Invert(canvas_to_parent)) {
      Vec2 target = canvas_to_parent.Apply(at->CanvasPosition());
      Vec2 current = root.LocalToParent().Apply({0, 0});
      root.rect.anchored_position += target - current;
    }
    root.rotation = at->CanvasRotation() - (root.Parent() ? root.Parent()->CanvasRotation() : 0.0f);
  }
  if (!building_) {
    if (root.ActiveInHierarchy()) AwakeSubtree(root);
    std::vector<Node*> later;
    later.swap(woken_later_);
    for (Node* n : later)
      if (n->ActiveInHierarchy()) AwakeSubtree(*n);
  }
  return &root;
}

void Scene::Attach(Behaviour& component) {
  behaviours_.push_back(&component);
  // A component added outside a template build (by a running screen) wakes at once.
  if (!building_ && component.GetNode().ActiveInHierarchy() && !component.GetNode().IsDestroyed()) {
    component.awoken_ = true;
    component.Awake();
  }
}

void Scene::AwakeSubtree(Node& node) {
  if (!node.ActiveSelf() || node.IsDestroyed()) return;
  // Index loops: an Awake may add components or children.
  for (size_t i = 0; i < node.components_.size(); ++i) {
    Behaviour& b = *node.components_[i];
    if (!b.awoken_) {
      b.awoken_ = true;
      b.Awake();
      if (node.IsDestroyed()) return;
    }
  }
  for (size_t i = 0; i < node.children_.size(); ++i) AwakeSubtree(*node.children_[i]);
}

void Scene::ActivationChanged(Node& node) {
  if (!building_ && node.ActiveInHierarchy()) AwakeSubtree(node);
}

void Scene::RunPendingStarts() {
  // Starts may create screens whose components start in the same pass.
  for (size_t i = 0; i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i];
    if (b && b->awoken_ && !b->started_ && b->IsActive()) {
      b->started_ = true;
      b->Start();
    }
  }
}

void Scene::ForEachActiveBehaviour(const std::function<void(Behaviour&)>& fn) {
  for (size_t i = 0; i < behaviours_.size(); ++i) {
    Behaviour* b = behaviours_[i];
    if (b && b->started_ && b->IsActive()) fn(*b);
  }
}

Node* Scene::FindWithTag(std::string_view tag) const {
  auto all = FindAllWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

namespace {
void CollectTagged(Node& node, std::string_view tag, std::vector<Node*>& out) {
  if (node.IsDestroyed() || !node.ActiveSelf()) return;
  if (node.tag == tag) out.push_back(&node);
  for (auto& child : node.Children()) CollectTagged(*child, tag, out);
}
}  // namespace

std::vector<Node*> Scene::FindAllWithTag(std::string_view tag) const {
  std::vector<Node*> out;
  for (auto& root : roots_) CollectTagged(*root, tag, out);
  return out;
}

Node* Scene::Find(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view root_name = path.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  for (auto& root : roots_)
    if (root->name == root_name && !root->IsDestroyed() && root->ActiveSelf())
      if (Node* found = root->Find(rest)) return found;
  return nullptr;
}

void Scene::StopSubtree(Node& node) {
  node.destroyed_ = true;
  for (auto& c : node.components_) {
    engine_.GetScheduler().StopAll(c.get());
    engine_.GetScheduler().CancelInvoke(c.get(), {});
  }
  for (auto& child : node.children_) StopSubtree(*child);
}

void Scene::Destroy(Node* node) {
  if (!node || node->IsDestroyed()) return;
  StopSubtree(*node);
  to_destroy_.push_back(node);
}

void Scene::DestroyScreens() {
  for (auto& root : roots_)
    if (!root->persistent_) Destroy(root.get());
}

void Scene::MarkPersistent(Node& node) { node.persistent_ = true; }

void Scene::CollectBehaviours(Node& node, std::vector<Behaviour*>& out) {
  for (auto& c : node.components_) out.push_back(c.get());
  for (auto& child : node.children_) CollectBehaviours(*child, out);
}

void Scene::FlushDestroyed() {
  // OnDestroy may remove more; loop until nothing is waiting.
  while (!to_destroy_.empty()) {
    std::vector<Node*> batch;
    batch.swap(to_destroy_);
    // First every OnDestroy of the batch, while all its nodes still exist: one may look at another.
    std::set<Behaviour*> told;
    for (Node* node : batch) {
      std::vector<Behaviour*> dying;
      CollectBehaviours(*node, dying);
      for (Behaviour* b : dying)
        if (b->awoken_ && told.insert(b).second) b->OnDestroy();  // one that never woke has nothing to undo
    }
    // Then the nodes go, with what OnDestroy may have added to them; a node whose ancestor is in
    // the batch goes with that ancestor.
    const std::set<Node*> in_batch(batch.begin(), batch.end());
    std::vector<Node*> tops;
    std::set<Behaviour*> gone;
    for (Node* node : batch) {
      bool with_ancestor = false;
      for (Node* up = node->parent_; up && !with_ancestor; up = up->parent_) with_ancestor = in_batch.count(up) > 0;
      if (with_ancestor) continue;
      tops.push_back(node);
      std::vector<Behaviour*> dying;
      CollectBehaviours(*node, dying);
      for (Behaviour* b : dying) {
        gone.insert(b);
        engine_.GetScheduler().StopAll(b);  // sequences started by OnDestroy itself
        engine_.GetScheduler().CancelInvoke(b, {});
      }
    }
    std::erase_if(behaviours_, [&](Behaviour* b) { return gone.count(b) > 0; });
    for (Node* node : tops) {
      engine_.GetInput().Forget(*node);
      auto& siblings = node->parent_ ? node->parent_->children_ : roots_;
      auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& n) { return n.get() == node; });
      if (it != siblings.end()) siblings.erase(it);
    }
  }
}

}  // namespace plk
