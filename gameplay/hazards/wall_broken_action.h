#pragma once
// WallBrokenAction: a breakable wall. Strong enough hero shots wear it down
// through ever more broken pictures until it is gone.
//
// Start step: lifeCount = the number of brokenList entries + 1; "50_plane"
// and the level controller are found.
//
// A trigger contact with a hero's shot ("player_damage") of strength Count
// (its ElementValue):
//   1 Count below minDamage: nothing happens (the shot flies on, and no
//     damage still waiting is changed);
//   2 d = lifeCount - Count, with lifeCount before any damage still waiting:
//     d <= 0 plays "ground_crash" then "shot_tank" and StartEffect(the
//     wall's position, true); otherwise "enemy_damage" plays and
//     StartEffect(the shot's position, false);
//   3 SetDamage(Count) is called 0.05 s of scaled time later: each accepted
//     hit takes away its own strength, so hits of 2 and 5 within 0.05 s
//     take 7;
//   4 the shot is destroyed.
//
// SetDamage(damage): lifeCount -= damage; at 0 or less the wall is destroyed
// (a hero hanging on an arrow stuck in it is let go first, through the
// level's ReleasePlayerFrom); otherwise imgBroken shows
// brokenList[lifeCount - 1] (entry k shows while k + 1 life is left).
//
// StartEffect(pos, isDead): a copy of destroyEffectSample (when isDead and it
// is set) or else of hitEffectSample under "50_plane" at pos.
//
// Contracts: a shot without ElementValue, a picture index outside brokenList
// (a negative Count raises the life), a missing imgBroken, effect template,
// level controller or "50_plane" log one warning naming the wall; the step
// needing it is skipped (the shot is left alone, no picture change, no
// effect, no sound, the effect at the scene root).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

class HazardLevelLink;

class WallBrokenAction : public eng::Component {
  ENG_COMPONENT(WallBrokenAction)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("minDamage", &T::minDamage);
    t.field("hitEffectSample", &T::hitEffectSample);
    t.field("imgBroken", &T::imgBroken);
    t.field("brokenList", &T::brokenList);
    t.field("destroyEffectSample", &T::destroyEffectSample);
    t.method("SetDamage", &T::SetDamage);
  }

  // Scaled seconds between an accepted hit and its damage step.
  static constexpr float kDamageDelay = 0.05f;

  void Start() override;
  void OnTriggerEnter2D(eng::Collider2D* other) override;

  void StartEffect(eng::Vec3 pos, bool isDead);
  void SetDamage(int damage);

  // --- Scene-set fields ---------------------------------------------------
  int minDamage = 2;
  eng::Ref<eng::GameObject> hitEffectSample;
  eng::Ref<eng::SpriteRenderer> imgBroken;
  std::vector<std::shared_ptr<eng::Sprite>> brokenList;
  eng::Ref<eng::GameObject> destroyEffectSample;  // optional

  // --- Run-time fields ----------------------------------------------------
  eng::Ref<eng::GameObject> objPlane;
  eng::Ref<eng::Component> levelController;  // the HazardLevelLink on "obj_common"
  int lifeCount = 1;
  int countDamage = 0;  // the strength of the last accepted hit

 private:
  void Hit(eng::GameObject& shot, int count);
  void ShowPicture();
  void PlaySound(const char* id);
  void Warn(const std::string& key, const std::string& text);
  eng::WarnOnce warned_;
};
