#pragma once
// SetActiveObjAnim: shows or hides one object from clip events (a checkpoint
// popup hidden again when its animation ends, for example). Without an
// object each call is a warning naming this object.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"

class SetActiveObjAnim : public eng::Component {
  ENG_COMPONENT(SetActiveObjAnim)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("obj", &T::obj);
    t.method("ActiveObj", &T::ActiveObj);
    t.method("InactiveObj", &T::InactiveObj);
  }

  void ActiveObj() { SetObjActive(true); }
  void InactiveObj() { SetObjActive(false); }

  eng::Ref<eng::GameObject> obj;  // scene-set

 private:
  void SetObjActive(bool active);
};
