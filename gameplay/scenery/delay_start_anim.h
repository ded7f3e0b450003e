#pragma once
// DelayStartAnim: enables an animator (disabled in the scene) once a delay of
// game time has passed, so that copies of one animation do not run in step.
// Counts down by the fixed step in the physics step, so it waits while time
// is stopped; at 0 or below it enables the animator and removes itself, so a
// delay of 0 starts the animator at the first physics step.
#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"

class DelayStartAnim : public eng::Component {
  ENG_COMPONENT(DelayStartAnim)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("ownAnimator", &T::ownAnimator);
    t.field("delaySeconds", &T::delaySeconds);
  }

  void FixedUpdate() override;

  eng::Ref<eng::Animator> ownAnimator;  // scene-set; disabled in the scene
  float delaySeconds = 0;               // scene-set; counts down
};
