#pragma once
// BulletArrow: the arrow form's projectile, beside its BulletAction. Shot
// into a platform it sticks and becomes a hook for a while; shot from inside
// one it breaks at once.
//
// Start step: the level controller of "obj_common" and its own animator are
// found; then every collider overlapping the box (x +- 0.05, y +- 0.05)
// around the arrow tagged "ground_platform" counts: for each one isPlatform =
// true and Dead() (so two platforms give two hit effects), and with at least
// one the arrow is destroyed.
//
// First trigger entry with a "ground_platform" collider while isPlatform is
// false: the arrow becomes that object's child (world placement kept) and is
// tagged "hook"; its BulletAction stops it and gives it lifeTime (4 s) more,
// then calls Dead(); after shakeTime (3 s, scaled) StartShake enables the
// animator, the shake before it falls. Later entries are ignored.
//
// Dead(): the level lets go of the hero hanging on the arrow
// (LevelController.HookDestroyed), and a hitEffectSample is made under
// "50_plane" at the arrow's position. The arrow itself is destroyed by its
// caller (its BulletAction, the spawn check, a trolley at the ride's end).
//
// Wiring (the arrow template): a trigger collider and a kinematic
// Rigidbody2D, a BulletAction, this component with "hitEffectSample"
// {"template": ...}, and a disabled Animator whose default clip shakes it.
//
// Contracts: a missing level controller, hit effect sample or "50_plane"
// logs one warning naming the arrow; the step needing it is skipped.
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "gameplay/core/view_ref.h"
#include "gameplay/projectiles/projectile_level_link.h"

class BulletArrow : public eng::Component {
  ENG_COMPONENT(BulletArrow)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("hitEffectSample", &T::hitEffectSample);
    t.method("Dead", &T::Dead);
    t.method("StartShake", &T::StartShake);
  }

  static constexpr float shakeTime = 3;  // s after sticking until the shake
  static constexpr float lifeTime = 4;   // s a stuck arrow lasts
  static constexpr float kSpawnCheckHalf = 0.05f;

  void Start() override;
  void OnTriggerEnter2D(eng::Collider2D* other) override;

  void Dead();
  void StartShake();

  // --- Scene-set fields ---------------------------------------------------
  eng::Ref<eng::GameObject> hitEffectSample;

  // --- Run-time fields ----------------------------------------------------
  eng::Ref<eng::Animator> ownAnimator;
  ViewRef<ProjectileLevelLink> levelController;
  bool isPlatform = false;  // already stuck or dead

 private:
  // How many "ground_platform" colliders the start box overlaps.
  int PlatformsAtStart() const;
  void StickTo(eng::GameObject* platform);
  void ShowHitEffect();
  eng::WarnOnce warned_;
};
