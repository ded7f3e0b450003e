#pragma once
// Engine::Lifecycle: brings components' Awake, OnEnable and OnDisable in line
// with their objects' state, and marks and finishes destroyed objects. The
// scene set, the scheduler and the object calls (SetActive, setEnabled,
// SetParent, AddComponent) share it.
#include "engine/core/engine.h"

namespace eng {

class GameObject;
class Object;

struct Engine::Lifecycle {
  // Awake (the first time), then OnEnable with the Start queued, when c is
  // enabled on an object active in the hierarchy; OnDisable when it stops
  // being so after an OnEnable. No-op for a destroyed component.
  static void SyncComponent(Component& c, Scheduler& starts);
  // SyncComponent over root's subtree in pre-order, on a snapshot taken first
  // because the calls may change the subtree.
  static void ActivateSubtree(GameObject& root, Scheduler& starts);

  // Marks root's subtree and all its components destroyed; no calls.
  static void MarkDestroyed(GameObject& root);
  static void MarkDestroyed(Component& c);
  // For a component: OnDisable (after an OnEnable) and OnDestroy (after an
  // Awake), once, then off its object. For an object: OnDisable over its
  // subtree's components in pre-order, then OnDestroy over them, then off its
  // parent or scene; its memory goes once the last owner lets go.
  static void FinishDestroyed(Object& target);
  // Takes o off its parent's children or its scene's roots.
  static void Detach(GameObject& o);
};

}  // namespace eng
