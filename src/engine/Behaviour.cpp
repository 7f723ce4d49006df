// Behaviour: a component's sequences, delayed calls and scene shorthands, all through its node's engine.
#include "Behaviour.h"

#include <utility>

#include "Engine.h"
#include "Node.h"
#include "Scene.h"

namespace plk {

// Passes a component's requests on to the scheduler or the scene, both reached through node_.
// Sequences and delayed calls are filed under `this` as their owner, which is how StopAllSequences
// and CancelInvoke find them again, while a single sequence is addressed by its handle alone.
// node_ is still null while a derived class's constructor runs, so none of this can be used before
// Awake.
Scene& Behaviour::GetScene() const { return node_->GetScene(); }
Engine& Behaviour::GetEngine() const { return node_->GetScene().GetEngine(); }
bool Behaviour::IsActive() const { return !node_->IsDestroyed() && node_->ActiveInHierarchy(); }

SequenceHandle Behaviour::StartSequence(Sequence sequence) {
  if (node_->IsDestroyed()) return {};  // a screen on its way out starts nothing
  return GetEngine().GetScheduler().Start(this, std::move(sequence));
}
void Behaviour::StopSequence(SequenceHandle handle) { GetEngine().GetScheduler().Stop(handle); }
void Behaviour::StopAllSequences() { GetEngine().GetScheduler().StopAll(this); }
bool Behaviour::IsRunning(SequenceHandle handle) const { return GetEngine().GetScheduler().IsRunning(handle); }

void Behaviour::Invoke(std::string name, std::function<void()> action, double seconds) {
  // The action is dropped without being run, and the caller gets no sign of it.
  if (node_->IsDestroyed()) return;
  GetEngine().GetScheduler().Invoke(this, std::move(name), std::move(action), seconds);
}
void Behaviour::CancelInvoke(const std::string& name) { GetEngine().GetScheduler().CancelInvoke(this, name); }
bool Behaviour::IsInvoking(const std::string& name) const { return GetEngine().GetScheduler().IsInvoking(this, name); }

Node* Behaviour::FindWithTag(std::string_view tag) const { return GetScene().FindWithTag(tag); }
Node* Behaviour::Instantiate(std::string_view template_name, const Node* at, Node* parent) const {
  return GetScene().Instantiate(template_name, at, parent);
}
void Behaviour::Destroy(Node* node) const { GetScene().Destroy(node); }

void RegisterLongLived(Behaviour& self, bool is_first) {
  // The first one keeps its whole tree from the root down, while a later one gives up only its own
  // node. LongLived::Awake has set `instance` before this call, and its OnDestroy clears
  // `instance` only for the registered object, so a duplicate's removal leaves it set.
  if (is_first)
    self.GetScene().MarkPersistent(self.GetNode().Root());
  else
    self.GetScene().Destroy(&self.GetNode());
}

}  // namespace plk
