#pragma once
// PlayerDuckUse: the cane form's duck use. Its animation's events show the
// spring (letting go of a hook and dropping, so the hook just left is not
// caught again at once) and hide it again. The spring is hidden whenever the
// form becomes active.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"
#include "gameplay/player/player_controller.h"

class PlayerDuckUse : public eng::Component {
  ENG_COMPONENT(PlayerDuckUse)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("objSpring", &T::objSpring);
    t.field("playerController", &T::playerController);
    t.method("EnableObjSpring", &T::EnableObjSpring);
    t.method("DisableObjSpring", &T::DisableObjSpring);
  }

  void OnEnable() override { DisableObjSpring(); }

  // Clip event: spring shown, off the hook, no re-hang for 0.15 s.
  void EnableObjSpring();
  // Clip event: spring hidden.
  void DisableObjSpring();

  eng::Ref<eng::GameObject> objSpring;          // scene-set
  eng::Ref<PlayerController> playerController;  // scene-set
};
