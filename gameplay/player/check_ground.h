#pragma once
// CheckGround: the hero's ground sensor, on a child object at the hero's feet.
//
// The sensing box is measured from the object's BoxCollider2D at the start
// step (see sensor_box.h); offsetX and offsetY hold its half-extents in world
// units afterwards. A sensor asked before its start step measures itself
// first, so a hero switched in mid-frame still senses correctly.
//
// Ground is any collider whose object's tag contains "ground_" (such as
// "ground_platform" or "ground_damage") or is exactly "box".
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "gameplay/player/sensor_box.h"

class CheckGround : public eng::Component {
  ENG_COMPONENT(CheckGround)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("offsetX", &T::offsetX);
    t.field("offsetY", &T::offsetY);
  }

  void Start() override;

  // True when a ground collider overlaps the sensing box right now. Asked
  // afresh on every call: nothing is cached between calls.
  bool IsGrounded();

  // The tag test on its own: contains "ground_" or equals "box".
  static bool IsGroundTag(const std::string& tag);

  float offsetX = 0;  // half-width of the sensing box, world units
  float offsetY = 0;  // half-height of the sensing box, world units

 private:
  void EnsureMeasured();
  bool measured_ = false;
};
