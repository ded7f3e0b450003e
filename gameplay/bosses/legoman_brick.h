#pragma once
// LegomanBrick: one brick part of Legoman. Parts with equal sorting orders
// draw in hierarchy order, so a brick comes to the front of its siblings by
// moving to the last place among them.
//
// Start step: ownSiblingIndex = its place among its siblings.
// SetSibUp: the last place (drawn over its siblings).
// SetSibDefault: back to ownSiblingIndex.
#include "engine/core/component.h"
#include "engine/core/reflect.h"

class LegomanBrick : public eng::Component {
  ENG_COMPONENT(LegomanBrick)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.method("SetSibUp", &T::SetSibUp);
    t.method("SetSibDefault", &T::SetSibDefault);
  }

  void Start() override;

  void SetSibUp();
  void SetSibDefault();

  // --- Run-time fields ----------------------------------------------------
  int ownSiblingIndex = 0;
};
