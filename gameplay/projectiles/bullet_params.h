#pragma once
// bulletParams: one projectile of an enemy gun's volley. Offsets are from the
// gun's character and forces are per step (or one impulse); both have their
// x mirrored with the character's facing.
#include "engine/core/reflect.h"

struct bulletParams {
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("lifeTime", &T::lifeTime);
    t.field("offsetX", &T::offsetX);
    t.field("offsetY", &T::offsetY);
    t.field("forceX", &T::forceX);
    t.field("forceY", &T::forceY);
    t.field("isKinematic", &T::isKinematic);
  }

  float lifeTime = 1;  // seconds
  float offsetX = 0;
  float offsetY = 0;
  float forceX = 0;
  float forceY = 0;
  // true: pushed by one physics impulse (force) and then left to physics;
  // false: moved by code, (forceX, forceY) per physics step.
  bool isKinematic = false;
};
