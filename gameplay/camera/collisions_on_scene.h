#pragma once
// CollisionsOnScene: lets one object pass through the camera's side borders.
//
// Each time it is enabled, the physics is told to ignore contacts between
// ownCol and the colliders of "obj_border_left" and "obj_border_right" (the
// first Collider2D of each). A missing collider or border is skipped with a
// warning.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"

namespace eng {
class Collider2D;
}

class CollisionsOnScene : public eng::Component {
  ENG_COMPONENT(CollisionsOnScene)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("ownCol", &T::ownCol);
  }

  // Scene-set: the collider that passes through the side borders.
  eng::Ref<eng::Collider2D> ownCol;

  void OnEnable() override;

 private:
  void IgnoreBorder(const char* borderName);
};
