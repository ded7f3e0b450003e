#pragma once
// DetectActivator: what a trigger zone (DetectManager) wakes the first time
// the hero enters it. The base does nothing; the falling object (FallObj) and
// the trolley (TrolleyDetectActivator) override Activate.
#include "engine/core/component.h"
#include "engine/core/reflect.h"

class DetectActivator : public eng::Component {
  ENG_COMPONENT(DetectActivator)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.method("Activate", &T::Activate);
  }

  // Called only by the zone that holds this as its activator.
  virtual void Activate() {}
};
