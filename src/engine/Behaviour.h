// Base of every component: lifecycle callbacks, sequences and delayed calls owned by it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Sequence.h"

namespace plk {

class Engine;
class Node;
class Scene;

class Behaviour {
 public:
  virtual ~Behaviour() = default;

  // Awake: the node has been built (or first became active). Start: before the first update.
  virtual void Awake() {}
  virtual void Start() {}
  virtual void Update() {}
  // The default does nothing and notes so: fixed steps need not be waited for on its account.
  virtual void FixedUpdate() { without_fixed_update_ = true; }
  virtual void OnDestroy() {}
  // true when the application goes to the background, false when it comes back.
  virtual void OnApplicationPause(bool /*paused*/) {}

  Node& GetNode() const { return *node_; }
  Scene& GetScene() const;
  Engine& GetEngine() const;
  bool IsActive() const;  // its node is active in the hierarchy and not being removed

  // Stopping a sequence, or removing this component, ends the sub-sequences it awaits as well.
  SequenceHandle StartSequence(Sequence sequence);
  void StopSequence(SequenceHandle handle);
  void StopAllSequences();
  bool IsRunning(SequenceHandle handle) const;

  void Invoke(std::string name, std::function<void()> action, double seconds);
  void CancelInvoke(const std::string& name = {});
  bool IsInvoking(const std::string& name) const;

  // Shorthands for the scene.
  Node* FindWithTag(std::string_view tag) const;
  Node* Instantiate(std::string_view template_name, const Node* at, Node* parent = nullptr) const;
  void Destroy(Node* node) const;

 private:
  friend class Engine;
  friend class Node;
  friend class Scene;
  Node* node_ = nullptr;
  bool without_fixed_update_ = false;
  bool awoken_ = false;
  bool started_ = false;
};

// The rule of the components that live for the whole run: the first one registers itself as
// `instance` and survives every screen change; a later one removes itself at once and leaves the
// first untouched. Derived classes put their own set-up in Registered().
template <class T>
class LongLived : public Behaviour {
 public:
  static inline T* instance = nullptr;

  void Awake() final;
  void OnDestroy() override {
    if (instance == static_cast<T*>(this)) instance = nullptr;
  }

 protected:
  virtual void Registered() {}
};

// Defined in Behaviour.cpp, where the full Node and Scene types are known.
void RegisterLongLived(Behaviour& self, bool is_first);

template <class T>
void LongLived<T>::Awake() {
  const bool first = instance == nullptr;
  if (first) instance = static_cast<T*>(this);
  RegisterLongLived(*this, first);
  if (first) Registered();
}

}  // namespace plk
