#pragma once
// GameObject: a named, tagged node of a scene's hierarchy that carries a
// transform and components.
//
// activeSelf is the object's own switch; activeInHierarchy also needs every
// ancestor active. Only objects active in the hierarchy get calls, physics and
// animation. Find-style lookups never return destroyed objects.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/component_cast.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace eng {

class Scene;

// What a subtree visitor tells the walk after visiting an object.
enum class SubtreeWalk { Continue, SkipChildren };

class GameObject : public Object {
 public:
  explicit GameObject(std::string name = "GameObject");
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(const std::string& t) const { return tag_ == t; }

  bool activeSelf() const { return activeSelf_; }
  // Worked out once per hierarchy revision (hierarchy_revision.h).
  bool activeInHierarchy() const;
  // Activation runs Awake (first time) and OnEnable over the subtree, with the
  // Starts deferred; deactivation runs OnDisable over the subtree.
  void SetActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  GameObject* parent() const { return parent_; }
  // True when ancestor is this object or one of its parents (false for null).
  bool IsSelfOrBeneath(const GameObject* ancestor) const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (o == ancestor) return true;
    return false;
  }
  const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
  // The scene whose hierarchy holds this object; null for templates.
  Scene* scene() const;
  // True for template prototypes: never in a scene, never called.
  bool isPrototype() const { return prototype_; }

  // Components. T may be a base class: the first component that is a T.
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInParent() const;  // self, then ancestors
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;  // pre-order, self first
  template <class T>
  T* AddComponent();
  Component* AddComponent(std::shared_ptr<Component> component);
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

  // Calls the method of that name on every component that registered it.
  // No receiver is not an error.
  void SendMessage(const std::string& method, const CallArg& arg = {});

  // Visits this object, then each child's subtree in child order (pre-order).
  // fn(GameObject&) returns SubtreeWalk; SkipChildren leaves out the visited
  // object's descendants. Destroyed objects are visited too: the visitor
  // decides. The walk follows the live child lists, so fn must not add,
  // remove or re-parent objects.
  template <class Fn>
  void VisitSubtree(Fn&& fn);
  template <class Fn>
  void VisitSubtree(Fn&& fn) const;
  // The same walk without skipping: fn(GameObject&) returns nothing.
  template <class Fn>
  void ForEachInSubtree(Fn&& fn);

 private:
  friend class Transform;
  friend class Engine;
  friend class Scene;
  friend class SceneLoader;
  friend struct SceneLoaderAccess;
  friend class Component;
  template <class Self, class Fn>
  static void Visit(Self& object, Fn& fn);
  bool WorkOutActiveInHierarchy() const;
  std::string name_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool prototype_ = false;
  Transform transform_{this};
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;  // set on roots only; children ask their root
  std::vector<std::shared_ptr<GameObject>> children_;
  std::vector<std::shared_ptr<Component>> components_;
  // activeInHierarchy as worked out at hierarchy revision activeAt_ (0: not yet).
  mutable std::uint64_t activeAt_ = 0;
  mutable bool activeInHierarchy_ = false;
};

template <class T>
T* GameObject::GetComponent() const {
  for (auto& c : components_)
    if (!c->destroyed())
      if (auto* t = ComponentCast<T>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (auto& c : components_)
    if (!c->destroyed())
      if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (auto* t = o->GetComponent<T>()) return t;
  return nullptr;
}

template <class Self, class Fn>
void GameObject::Visit(Self& object, Fn& fn) {
  if (fn(object) == SubtreeWalk::SkipChildren) return;
  for (auto& child : object.children_) Visit<Self, Fn>(*child, fn);
}

template <class Fn>
void GameObject::VisitSubtree(Fn&& fn) {
  Visit<GameObject, Fn>(*this, fn);
}

template <class Fn>
void GameObject::VisitSubtree(Fn&& fn) const {
  Visit<const GameObject, Fn>(*this, fn);
}

template <class Fn>
void GameObject::ForEachInSubtree(Fn&& fn) {
  VisitSubtree([&fn](GameObject& o) {
    fn(o);
    return SubtreeWalk::Continue;
  });
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  VisitSubtree([&](const GameObject& o) {
    if (o.destroyed() || (!includeInactive && !o.activeInHierarchy())) return SubtreeWalk::SkipChildren;
    for (auto* t : o.GetComponents<T>()) out.push_back(t);
    return SubtreeWalk::Continue;
  });
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  auto all = GetComponentsInChildren<T>(includeInactive);
  return all.empty() ? nullptr : all.front();
}

template <class T>
T* GameObject::AddComponent() {
  return static_cast<T*>(AddComponent(std::make_shared<T>()));
}

}  // namespace eng
