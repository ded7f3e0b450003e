#pragma once
// SetMultiActiveObj: a list of (object, active) pairs applied in one call, by
// the end of the scrolling ride, breakable walls and the "car" pickup.
//
// Entries apply in list order, so an object listed twice ends as its later
// entry says. Before an object is hidden the level lets the hero go from it,
// so a hero hanging on or riding a hidden piece is not hidden along with it.
// An entry with no object is a warning naming this object; it is skipped.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"

struct ObjActive {
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("Obj", &T::Obj);
    t.field("Active", &T::Active);
  }

  eng::Ref<eng::GameObject> Obj;
  bool Active = false;
};

class SetMultiActiveObj : public eng::Component {
  ENG_COMPONENT(SetMultiActiveObj)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("AllObjects", &T::AllObjects);
    t.method("SetAllActive", &T::SetAllActive);
  }

  void SetAllActive();

  std::vector<ObjActive> AllObjects;  // scene-set
};
