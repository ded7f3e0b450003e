/*
 * Brings the Awake, OnEnable, OnDisable and OnDestroy calls of components in line with the state
 * of their objects, and takes destroyed ones out of the hierarchy. Flags on each component record
 * which calls were made; they are set or cleared before the call, so a nested sync from inside a
 * hook does not repeat it. Destruction is split: MarkDestroyed only sets flags, while
 * FinishDestroyed makes the closing calls and detaches the target.
 */
#include "engine/core/lifecycle.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/hierarchy_revision.h"
#include "engine/core/scene.h"
#include "engine/core/scheduler.h"

namespace eng {

// ---------------------------------------------------------------------------
// Activation

void Engine::Lifecycle::SyncComponent(Component& c, Scheduler& starts) {
  if (c.destroyed()) return;
  GameObject* o = c.gameObject();
  if (!o || !o->activeInHierarchy()) {
    // OnDisable is owed only after an OnEnable; a component that was never enabled just waits.
    if (c.enableCalled_) {
      c.enableCalled_ = false;
      Engine::current().SafeCall(c, "OnDisable", [&c] { c.OnDisable(); });
    }
    return;
  }
  if (!c.awoken_) {
    c.awoken_ = true;
    Engine::current().SafeCall(c, "Awake", [&c] { c.Awake(); });
    // Awake may have destroyed the component or switched its object off, and then OnEnable must
    // not follow.
    if (c.destroyed() || !o->activeInHierarchy()) return;
  }
  // Read after Awake, so a component that disables itself there gets no OnEnable.
  bool shouldEnable = c.enabled_;
  if (shouldEnable && !c.enableCalled_) {
    c.enableCalled_ = true;
    starts.QueueStart(c);
    Engine::current().SafeCall(c, "OnEnable", [&c] { c.OnEnable(); });
  } else if (!shouldEnable && c.enableCalled_) {
    c.enableCalled_ = false;
    Engine::current().SafeCall(c, "OnDisable", [&c] { c.OnDisable(); });
  }
}

void Engine::Lifecycle::ActivateSubtree(GameObject& root, Scheduler& starts) {
  // Collected before any call, because hooks may change the child lists the walk follows. A handle
  // that gives null by its turn is skipped.
  std::vector<Ref<Component>> comps;
  root.ForEachInSubtree([&](GameObject& o) {
    for (auto& c : o.components()) comps.emplace_back(c.get());
  });
  for (auto& ref : comps)
    if (Component* c = ref.get()) SyncComponent(*c, starts);
}

// ---------------------------------------------------------------------------
// Destruction

void Engine::Lifecycle::MarkDestroyed(GameObject& root) {
  root.ForEachInSubtree([](GameObject& o) {
    o.destroyed_ = true;
    for (auto& c : o.components()) c->destroyed_ = true;
  });
  HierarchyRevision::Bump();
}

void Engine::Lifecycle::MarkDestroyed(Component& c) {
  c.destroyed_ = true;
  HierarchyRevision::Bump();
}

void Engine::Lifecycle::FinishDestroyed(Object& target) {
  // OnDisable (after an OnEnable), then OnDestroy (after an Awake), once.
  auto finishComponent = [](Component& c) {
    // A component finished on its own and again with its object gets its closing calls once.
    if (c.destroyCalled_) return;
    c.destroyCalled_ = true;
    if (c.enableCalled_) {
      c.enableCalled_ = false;
      GuardedCall(c, "OnDisable", [&c] { c.OnDisable(); });
    }
    if (c.awoken_) GuardedCall(c, "OnDestroy", [&c] { c.OnDestroy(); });
  };

  if (auto* comp = dynamic_cast<Component*>(&target)) {
    finishComponent(*comp);
    if (GameObject* o = comp->gameObject()) {
      auto& v = o->components_;
      v.erase(std::remove_if(v.begin(), v.end(), [&](auto& p) { return p.get() == comp; }), v.end());
      HierarchyRevision::Bump();
    }
    return;
  }
  auto* obj = dynamic_cast<GameObject*>(&target);
  if (!obj) return;
  // Shared pointers keep the components alive until the last hook has returned.
  std::vector<std::shared_ptr<Component>> comps;
  obj->ForEachInSubtree([&](GameObject& o) {
    for (auto& c : o.components()) comps.push_back(c);
  });
  // Every OnDisable of the subtree runs before the first OnDestroy.
  for (auto& c : comps) {
    if (!c->enableCalled_) continue;
    c->enableCalled_ = false;
    GuardedCall(*c, "OnDisable", [&c] { c->OnDisable(); });
  }
  // The flags cleared above leave only OnDestroy to call here.
  for (auto& c : comps) finishComponent(*c);
  // Only the top object is unlinked; its descendants stay attached to it.
  Detach(*obj);
}

// The caller must hold its own reference to o: the erase drops the list's shared pointer, and o is
// written to afterwards.
void Engine::Lifecycle::Detach(GameObject& o) {
  if (GameObject* p = o.parent_) {
    auto& v = p->children_;
    v.erase(std::remove_if(v.begin(), v.end(), [&](auto& c) { return c.get() == &o; }), v.end());
    o.parent_ = nullptr;
  } else if (Scene* s = o.scene_) {
    auto& v = s->roots_;
    v.erase(std::remove_if(v.begin(), v.end(), [&](auto& c) { return c.get() == &o; }), v.end());
    o.scene_ = nullptr;
  }
  HierarchyRevision::Bump();
}

}  // namespace eng
