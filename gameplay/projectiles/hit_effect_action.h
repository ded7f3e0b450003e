#pragma once
// HitEffectAction: removes a short effect (a hit, a pickup sparkle, a blast)
// once its clip has played. Wiring: the effect's animator clip ends with the
// event "DestroyOwn" on the animator's object, the object carrying this.
#include "engine/core/component.h"
#include "engine/core/reflect.h"

class HitEffectAction : public eng::Component {
  ENG_COMPONENT(HitEffectAction)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.method("DestroyOwn", &T::DestroyOwn);
  }

  // Its object is destroyed.
  void DestroyOwn();
};
