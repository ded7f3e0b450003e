#pragma once
// PlatformEffector2D: makes the colliders of its object that are marked
// usedByEffector one-way platforms: solid to things arriving from above,
// passable from below and from the sides.
//
// A contact is judged when it begins: if the other body comes from below or
// from the side, or is moving up through the platform, it passes until the
// shapes separate again, so a body jumping up through the platform is never
// pushed back midway. Disabling the effector makes the platform solid again.
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace eng {

class PlatformEffector2D : public Component {
  ENG_COMPONENT(PlatformEffector2D)
 public:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace eng
