#pragma once
// SpawnItemLink: the mark a spawned item carries back to the SpawnObject
// that showed or made it. A pickup can be carried away from its anchor (on a
// mover, thrown, re-parented by a scenery helper); the link still names its
// spawn, so taking it is recorded wherever it is by then.
//
// SpawnObject::Spawn puts it on the item; SpawnObject::FindFor reads it
// before it searches the item's ancestors.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"

class SpawnObject;

class SpawnItemLink : public eng::Component {
  ENG_COMPONENT(SpawnItemLink)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>&) {}

  // The item's spawn; empty once that anchor is gone.
  eng::Ref<SpawnObject> spawn;
};
