#pragma once
// FallObj: a stone (or any loose piece) that a trigger zone drops. It waits
// in place until Activate, then falls and shatters at the first ground it
// touches.
//
// Activate(): "50_plane" and the level controller are found; the object's
// physics body becomes dynamic with gravity scale 0.5; isActive = true;
// soundActiveId plays when not empty.
//
// A contact (solid or trigger) while isActive and not yet isCollision with a
// collider tagged "ground_platform" or "ground_damage": isCollision = true,
// soundEndId plays when not empty, then SetFailEffect. Every other contact
// (the hero, a box, anything before the release or after the impact) is
// ignored.
//
// SetFailEffect(): a copy of failEffectSample goes under "50_plane" at the
// object's position and the object is destroyed; a hero hanging on an arrow
// stuck in it, or riding it, is let go first (the level's
// ReleasePlayerFrom). failEffectSample is an animated sprite effect that
// removes itself when its clip ends (a HitEffectAction, as hit effects do).
//
// Contracts: a missing physics body, level controller, "50_plane" or
// failEffectSample logs one warning naming the object; the step needing it is
// skipped (no fall, no sound, the effect at the scene root, no effect).
#include <string>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"
#include "gameplay/hazards/detect_activator.h"

class HazardLevelLink;

class FallObj : public DetectActivator {
  ENG_COMPONENT(FallObj)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    DetectActivator::Describe(t);
    t.field("failEffectSample", &T::failEffectSample);
    t.field("soundActiveId", &T::soundActiveId);
    t.field("soundEndId", &T::soundEndId);
    t.method("SetFailEffect", &T::SetFailEffect);
  }

  static constexpr float kFallGravityScale = 0.5f;

  void Activate() override;
  void OnCollisionEnter2D(const eng::Collision2D& collision) override;
  void OnTriggerEnter2D(eng::Collider2D* other) override;

  void SetFailEffect();

  // --- Scene-set fields ---------------------------------------------------
  eng::Ref<eng::GameObject> failEffectSample;
  std::string soundActiveId;
  std::string soundEndId;

  // --- Run-time fields ----------------------------------------------------
  eng::Ref<eng::Component> levelController;  // the HazardLevelLink on "obj_common"
  eng::Ref<eng::GameObject> objPlane;
  bool isActive = false;     // released
  bool isCollision = false;  // has hit the ground

 private:
  void Touched(eng::GameObject* other);
  void PlaySound(const std::string& id);
  void Warn(const std::string& key, const std::string& text);
  eng::WarnOnce warned_;
};
