// The one scene of a run: screens built from registered templates, find by tag, deferred removal.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Log.h"
#include "Node.h"

namespace plk {

class Behaviour;
class Engine;

// A template builds a screen into a fresh root node: children, elements, layout, components and
// their fields, button bindings. Templates are registered by name before they are instantiated.
using TemplateBuilder = std::function<void(Node& root)>;

class Templates {
 public:
  void Register(std::string name, TemplateBuilder builder);
  const TemplateBuilder* Find(std::string_view name) const;
  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  std::vector<std::string> Names() const;

 private:
  std::map<std::string, TemplateBuilder, std::less<>> builders_;
};

// A field that names a screen template, as screens hold the templates of the screens they open.
struct Template {
  std::string name;
};

class Scene {
 public:
  explicit Scene(Engine& engine) : engine_(engine) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Engine& GetEngine() const { return engine_; }

  // Builds the screen `template_name` as a new root (or under `parent`), placed at the position
  // and rotation of `at` when given. Its components are awake when this returns; they start before
  // the next update. Returns null for an unknown template (logged).
  Node* Instantiate(std::string_view template_name, const Node* at = nullptr, Node* parent = nullptr);
  Node* Instantiate(const Template& t, const Node* at = nullptr, Node* parent = nullptr) {
    return Instantiate(t.name, at, parent);
  }
  // An empty root, for long-lived components and for tests.
  Node& CreateRoot(std::string name);

  // The first active node with this tag, in scene order; null if none.
  Node* FindWithTag(std::string_view tag) const;
  std::vector<Node*> FindAllWithTag(std::string_view tag) const;
  // The component T of the first active node with this tag. Callers expect both to be there: a
  // missing node or component is logged as a warning (and gives null) rather than passing silently.
  template <class T>
  T* FindComponent(std::string_view tag) const {
    Node* node = FindWithTag(tag);
    T* component = node ? node->GetComponent<T>() : nullptr;
    if (!node)
      log::Warn("no active node tagged \"" + std::string(tag) + "\"");
    else if (!component)
      log::Warn("the node tagged \"" + std::string(tag) + "\" has no component of the kind looked for");
    return component;
  }
  // A node by its path from a root, e.g. "GamePlay/FourPics/1" (first active root of that name).
  Node* Find(std::string_view path) const;

  // Removal happens at the end of the frame; from now on the node and its subtree are neither
  // updated, drawn nor touched, and their sequences and delayed calls are stopped.
  void Destroy(Node* node);
  // Removes every root that is not long-lived, as when the first screen is loaded again.
  void DestroyScreens();
  void MarkPersistent(Node& node);

  const std::vector<std::unique_ptr<Node>>& Roots() const { return roots_; }

  // Engine hooks.
  void ActivationChanged(Node& node);  // awakes components that became active
  void RunPendingStarts();
  void ForEachActiveBehaviour(const std::function<void(Behaviour&)>& fn);
  void FlushDestroyed();  // end of frame
  bool RemovalsPending() const { return !to_destroy_.empty(); }
  void Attach(Behaviour& component);

 private:
  void AwakeSubtree(Node& node);
  void StopSubtree(Node& node);
  void CollectBehaviours(Node& node, std::vector<Behaviour*>& out);
  void ReleaseBehaviours(Node& node);

  Engine& engine_;
  std::vector<std::unique_ptr<Node>> roots_;
  std::vector<Behaviour*> behaviours_;  // in creation order; null once removed
  std::vector<Node*> to_destroy_;
  bool building_ = false;           // a template is being built: awake comes after it is complete
  std::vector<Node*> woken_later_;  // roots opened during a build
};

}  // namespace plk
