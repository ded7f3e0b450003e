#pragma once
// EnemyActionCommon: what every enemy that can be shot has, bosses included:
// its life, how it takes the hero's shots, its armour and its death.
//
// Hits, by the tag of the object whose collider enters one of the enemy's
// triggers (nothing at all once the enemy is dead):
//   "destroy"        Dead at once: no sound, no life or panel change;
//   "player_damage", armoured: fail effect at the shot, the shot destroyed,
//                    "fail_hit" (also when allowDamage is false);
//   "player_damage", not armoured, allowDamage: hit effect at the shot,
//                    SetDamage(the shot's ElementValue.Count), the shot
//                    destroyed;
//   anything else, or allowDamage false without armour: nothing (the shot
//                    flies on).
//
// SetDamage: life falls by delta, never below 0. Above 0: a boss's bar shows
// it, then "enemy_damage". At 0: a boss hides its bar, stops its scheduler
// and shows objGateActive; then Dead, then "enemy_dead".
//
// Dead, once: the enemy leaves its drop, raises onStopAction and its body
// (deadObj, or its own object) falls away from the hero without colliding or
// animating, to be destroyed 2 s later.
//
// At its start a boss shows its panel (life, icon "boss_" + bossIcon) and
// hides objGateInactive.
//
// Contracts: a missing hitEffectSample, a shot without ElementValue, a boss
// without BossCommon, no current hero, a hero without "obj_player_flip" and
// no "50_plane" log one warning each naming the enemy; only the step that
// needs the missing piece is skipped (no effect; no damage, the shot flies
// on; the boss dies with no scheduler to stop; no push; the hero's own x;
// effects, drops and bodies at the scene root). Empty optional references
// (failEffectSample, bonusSpecial, deadObj, the gates) are skipped.
#include <string>

#include "engine/core/component.h"
#include "engine/core/events.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "gameplay/enemies/boss_common.h"

class EnemyLevelLink;

class EnemyActionCommon : public eng::Component {
  ENG_COMPONENT(EnemyActionCommon)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("currentLifeCount", &T::currentLifeCount);
    t.field("allowDamage", &T::allowDamage);
    t.field("isArmored", &T::isArmored);
    t.field("hitEffectSample", &T::hitEffectSample);
    t.field("failEffectSample", &T::failEffectSample);
    t.field("bonusSpecial", &T::bonusSpecial);
    t.field("isBoss", &T::isBoss);
    t.field("bossIcon", &T::bossIcon);
    t.field("deadObj", &T::deadObj);
    t.field("objGateInactive", &T::objGateInactive);
    t.field("objGateActive", &T::objGateActive);
    t.field("bossCommon", &T::bossCommon);
    t.method("ArmorOn", &T::ArmorOn);
    t.method("ArmorOff", &T::ArmorOff);
    t.method("StopActiveAction", &T::StopActiveAction);
    t.method("SetDamage", &T::SetDamage);
    t.method("Dead", &T::Dead);
  }

  static constexpr float kDeadGravityScale = 0.7f;
  static constexpr float kDeadBodySeconds = 2.0f;

  void Start() override;
  void OnTriggerEnter2D(eng::Collider2D* other) override;

  void SetDamage(int delta);
  void Dead();
  void StartHitEffect(eng::Vec3 pos);
  void StartFailEffect(eng::Vec3 pos);
  // Clip events.
  void ArmorOn() { isArmored = true; }
  void ArmorOff() { isArmored = false; }
  void StopActiveAction() { onStopAction.Raise(); }

  // The level, or null when there is none (or it is gone).
  EnemyLevelLink* Level() const;

  // --- Scene-set fields ---------------------------------------------------
  int currentLifeCount = 1;
  bool allowDamage = true;
  bool isArmored = false;
  eng::Ref<eng::GameObject> hitEffectSample;
  eng::Ref<eng::GameObject> failEffectSample;
  eng::Ref<eng::GameObject> bonusSpecial;
  bool isBoss = false;
  std::string bossIcon;
  eng::Ref<eng::GameObject> deadObj;
  eng::Ref<eng::GameObject> objGateInactive;
  eng::Ref<eng::GameObject> objGateActive;
  eng::Ref<BossCommon> bossCommon;

  // --- Run-time fields ----------------------------------------------------
  eng::Ref<eng::GameObject> objPlane;
  eng::Ref<eng::Component> levelController;  // the EnemyLevelLink on "obj_common"
  eng::Event<> onStopAction;
  bool isDead = false;

 private:
  void ShowBossPanel();
  void HitByShot(eng::GameObject& shot);
  void KilledByDamage();
  void MakeDrop();
  void SwitchOffBody(eng::GameObject& body);
  void PushAway(eng::GameObject& body);
  // World x of the hero's flip part (or of the hero); false without a hero.
  bool PlayerX(float& x);
  void Sound(const std::string& id);
  void WarnOnce(const std::string& key, const std::string& text);
  eng::WarnOnce warned_;
};
