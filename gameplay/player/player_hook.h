#pragma once
// PlayerHook: the hero's hook sensor, on a child object above the hero's
// head. Forms without one never hang by themselves.
//
// The sensing box is measured like the ground sensor's (see sensor_box.h);
// offsetX and offsetY hold its half-extents in world units after the start
// step.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"

namespace eng {
class GameObject;
}

class PlayerHook : public eng::Component {
  ENG_COMPONENT(PlayerHook)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("offsetX", &T::offsetX);
    t.field("offsetY", &T::offsetY);
  }

  void Start() override;

  // Looks for a hook in the sensing box. At the first collider tagged
  // exactly "hook", in the order the overlap query returns them, curHook is
  // set to that collider's object and the result is true; with none, curHook
  // is cleared and the result is false.
  bool AllowHung(eng::Ref<eng::GameObject>& curHook);

  float offsetX = 0;  // half-width of the sensing box, world units
  float offsetY = 0;  // half-height of the sensing box, world units

 private:
  void EnsureMeasured();
  bool measured_ = false;
};
