#pragma once
// BulletBombAction: a shell that bursts on the ground. On a trigger entry
// with a collider whose tag contains "ground_": objBigDamage is shown, the
// shell's body turns static, a boomEffect is made under the shell's parent at
// the shell's position less (0.03, 0.01), and the shell is destroyed 0.1 s
// (scaled) later. Each such entry in those 0.1 s bursts again (a second
// effect and damage zone shown again): the shell has no once-only guard.
//
// Wiring: the shell template carries a Rigidbody2D, a trigger collider, this
// component with "objBigDamage" {"ref": ...} (a hidden child) and
// "boomEffect" {"template": ...}.
//
// Contracts: a missing objBigDamage, body or boomEffect logs one warning
// naming the shell; only the step needing it is skipped.
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"

class BulletBombAction : public eng::Component {
  ENG_COMPONENT(BulletBombAction)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("objBigDamage", &T::objBigDamage);
    t.field("boomEffect", &T::boomEffect);
  }

  static constexpr float kRemoveDelay = 0.1f;
  static constexpr float kEffectShiftX = -0.03f;
  static constexpr float kEffectShiftY = -0.01f;

  void OnTriggerEnter2D(eng::Collider2D* other) override;

  eng::Ref<eng::GameObject> objBigDamage;  // scene-set
  eng::Ref<eng::GameObject> boomEffect;    // scene-set

 private:
  void Burst();
  void ShowEffect();
  eng::WarnOnce warned_;
};
