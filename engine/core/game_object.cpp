/*
 * Implements the parts of a hierarchy node that depend on its ancestors or on the running engine:
 * finding its scene, working out whether it is active, switching it, attaching components and
 * sending messages by name. The active state is cached against the global hierarchy revision, so a
 * change here bumps that revision before the lifecycle code reads the state.
 */
#include "engine/core/game_object.h"

#include "engine/core/hierarchy_revision.h"
#include "engine/core/lifecycle.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/scheduler.h"
#include "engine/core/type_info.h"

namespace eng {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}
GameObject::~GameObject() = default;

Scene* GameObject::scene() const {
  const GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return o->scene_;
}

bool GameObject::activeInHierarchy() const {
  std::uint64_t now = HierarchyRevision::Current();
  if (activeAt_ != now) {
    activeInHierarchy_ = WorkOutActiveInHierarchy();
    activeAt_ = now;
  }
  return activeInHierarchy_;
}

// Active, not destroyed, not a prototype, and so is every ancestor; the root
// sits in a scene.
bool GameObject::WorkOutActiveInHierarchy() const {
  if (!activeSelf_ || destroyed_ || prototype_) return false;
  if (!parent_) return scene_ != nullptr;
  // Uses the parent's cached answer, so siblings asked at one revision share a single walk up.
  return parent_->activeInHierarchy();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || destroyed_) return;
  activeSelf_ = active;
  HierarchyRevision::Bump();
  if (Engine* e = Engine::currentOrNull()) Engine::Lifecycle::ActivateSubtree(*this, e->scheduler());
}

Component* GameObject::AddComponent(std::shared_ptr<Component> component) {
  if (!component) return nullptr;
  // Set before the sync below, which reaches the object through this pointer.
  component->gameObject_ = this;
  components_.push_back(component);
  HierarchyRevision::Bump();
  if (Engine* e = Engine::currentOrNull()) Engine::Lifecycle::SyncComponent(*component, e->scheduler());
  return component.get();
}

void GameObject::SendMessage(const std::string& method, const CallArg& arg) {
  if (destroyed_) return;
  // The copied shared pointers keep the receivers alive and the loop valid if a handler adds or
  // removes components; ones added meanwhile miss this message.
  auto snapshot = components_;
  for (auto& c : snapshot) {
    if (c->destroyed()) continue;
    const MethodInfo* m = c->typeInfo().FindMethod(method);
    if (!m || !m->call) continue;
    if (Engine::exists()) Engine::current().SafeCall(*c, method.c_str(), [&] { m->call(*c, arg); });
    else m->call(*c, arg);
  }
}

}  // namespace eng
