#pragma once
// ElementValue: one amount carried by a pickup or a hurting object: the
// energy, life or coins a pickup gives, or the life a hazard or a shot takes.
#include "engine/core/component.h"
#include "engine/core/reflect.h"

class ElementValue : public eng::Component {
  ENG_COMPONENT(ElementValue)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("Count", &T::Count);
  }

  int Count = 1;  // scene-set
};
