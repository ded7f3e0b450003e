#pragma once
// PlayerSpring: the cane form's spring under the hero. Shown by the duck
// use's animation (PlayerDuckUse); while shown and falling onto ground, a box
// or an enemy it bounces the hero up.
//
// Every physics step while its object is active: when a bounce is allowed,
// the hero's body falls (vertical velocity below 0) and the sensing box
// around the spring overlaps a collider tagged "enemy_damage", "box" or one
// containing "ground_": the body stops and takes springForce for one step;
// bounces are locked for 0.2 s of scaled time; one energy is paid (when none
// is left the bounce still happens); the spring hides; "jump_cane".
//
// The sensing box is measured from the spring object's box collider at the
// start step (see sensor_box.h), which is then switched off.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"
#include "engine/physics/rigidbody2d.h"
#include "gameplay/player/player_controller.h"

class PlayerSpring : public eng::Component {
  ENG_COMPONENT(PlayerSpring)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("springForce", &T::springForce);
    t.field("playerController", &T::playerController);
    t.field("rbPlayer", &T::rbPlayer);
    t.method("JumpEnd", &T::JumpEnd);
  }

  static constexpr float kBounceLockSeconds = 0.2f;
  static constexpr const char* kSound = "jump_cane";

  void Start() override;
  void FixedUpdate() override;

  // The hero's body falls.
  bool IsAllowVelocity() const;
  // Something to bounce off overlaps the sensing box.
  bool IsAllowJump() const;
  // Delayed call: allowJump = true.
  void JumpEnd() { allowJump = true; }

  eng::Vec2 springForce;                       // scene-set
  eng::Ref<PlayerController> playerController;  // scene-set
  eng::Ref<eng::Rigidbody2D> rbPlayer;          // scene-set
  bool allowJump = true;
  float offsetX = 0;
  float offsetY = 0;

 private:
  void Bounce();
  static bool IsSpringTag(const std::string& tag);
};
