#pragma once
// FatDogAction: the fat dog. Four actions, each a trigger on animatorFlip:
//   0 StartSaw "shot_saw", 1 StartHand "hand", 2 StartFly "fly", 3 StartJaw "jaw".
// Its clips turn it (GoFlip), drop its bombs (GenerateBomb) and end its
// stun (HeadFallEnd through FatDogFlip.StopHeadFall).
//
// GoFlip: a draw Random::Range(10, 20); 10 to 15 do nothing; 16 to 19 put it
// at local x 168 when it looks right (136 when it looks left), local y kept,
// and then turn it.
// GenerateBomb: a copy of bombSample under the boss, keeping the template's
// local values, at local (0, 168, 0); the bomb's deadAction is BombBlast.
// BombBlast(true), a blast that caught an "enemy_damage" collider: the
// scheduler stops, then triggers "skip" and "head_fall". BombBlast(false)
// does nothing. HeadFallEnd: the next entry, timer and counter 0, the
// scheduler on again, so what was left of the interrupted entry's runs is
// dropped.
// Start step: the base's, the actions, OnDead hooked on
// ownEnemyAction.onStopAction, catSceneValya's object hidden.
// OnDead: catSceneValya's object shown, the cut scene mirrored against the
// boss's last facing (SetFlip(-faceDirection) as a float) and started
// (ShowCatScene). The cut scene lives above the bosses, so both go by name to
// the components on that object that registered them.
//
// Contracts: actionList holds at least 4 entries; an unset ownEnemyAction or
// catSceneValya (or one with no component registering ShowCatScene), and a
// bombSample without a BombTimerAction, log one warning naming the boss and
// skip only the step needing them.
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "gameplay/enemies/boss_common.h"
#include "gameplay/enemies/enemy_action_common.h"

class FatDogAction : public BossCommon {
  ENG_COMPONENT(FatDogAction)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    BossCommon::Describe(t);
    t.field("animatorFlip", &T::animatorFlip);
    t.field("bombSample", &T::bombSample);
    t.field("ownEnemyAction", &T::ownEnemyAction);
    t.field("catSceneValya", &T::catSceneValya);
    t.method("HeadFall", &T::HeadFall);
    t.method("SkipAnim", &T::SkipAnim);
    t.method("HeadFallEnd", &T::HeadFallEnd);
    t.method("GoFlip", &T::GoFlip);
    t.method("GenerateBomb", &T::GenerateBomb);
  }

  static constexpr int kTurnDrawMin = 10;
  static constexpr int kTurnDrawEnd = 20;   // exclusive
  static constexpr int kTurnDrawFrom = 16;  // the first draw that turns
  static constexpr float kTurnXLookingRight = 168;
  static constexpr float kTurnXLookingLeft = 136;
  static constexpr float kBombY = 168;

  void Start() override;

  void StartSaw();
  void StartHand();
  void StartFly();
  void StartJaw();
  void HeadFall();
  void SkipAnim();
  void HeadFallEnd();
  void GoFlip();
  void GenerateBomb();
  void BombBlast(bool isDamage);
  void OnDead();

  // --- Scene-set fields ---------------------------------------------------
  eng::Ref<eng::Animator> animatorFlip;
  eng::Ref<eng::GameObject> bombSample;  // a template with a BombTimerAction
  eng::Ref<EnemyActionCommon> ownEnemyAction;
  eng::Ref<eng::GameObject> catSceneValya;  // the object of the cell scene

 private:
  // True when a component on catSceneValya registers ShowCatScene; else one
  // warning.
  bool HasCatScene();
};
