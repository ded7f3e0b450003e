#pragma once
// WhiteCatAction: the white cat. It jumps between the local x 4 and 228,
// looks left at the start, and has three actions:
//   0 StartGunShot: trigger "gun_shot" on animatorFlip;
//   1 StartTros:    trigger "tros_up" on animatorFlip;
//   2 StartTank:    trigger "tank_go" on animatorFlip.
// Its clips swing it (GoFlip), walk its tank forward and back (the flags
// "walk" and "walk_back" on animatorTankLegs), fire the tank ("shot" on
// animatorTankHand) and switch its armour, all through WhiteCatFlipMove.
//
// GoFlip: the cat lands on the side it looks at (x 4 looking left, 228
// looking right) and turns to face the other way.
//
// Contracts: actionList holds at least 3 entries; the scene shows the art
// looking left (trFlip x scale -1); enemyAction is set before an armour
// event (else one warning and the event is skipped).
#include "engine/animation/animator.h"
#include "gameplay/enemies/boss_common.h"
#include "gameplay/enemies/enemy_action_common.h"

class WhiteCatAction : public BossCommon {
  ENG_COMPONENT(WhiteCatAction)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    BossCommon::Describe(t);
    t.field("animatorFlip", &T::animatorFlip);
    t.field("animatorTankHand", &T::animatorTankHand);
    t.field("animatorTankLegs", &T::animatorTankLegs);
    t.field("enemyAction", &T::enemyAction);
    t.method("GoFlip", &T::GoFlip);
    t.method("TankShot", &T::TankShot);
  }

  static constexpr float kLeftX = 4;
  static constexpr float kRightX = 228;

  void Start() override;

  void StartGunShot();
  void StartTros();
  void StartTank();
  void GoFlip();
  void SetTankWalk(bool isWalk);
  void SetTankWalkBack(bool isWalk);
  void TankShot();
  void HitArmor(bool isArmor);

  // --- Scene-set fields ---------------------------------------------------
  eng::Ref<eng::Animator> animatorFlip;
  eng::Ref<eng::Animator> animatorTankHand;
  eng::Ref<eng::Animator> animatorTankLegs;
  eng::Ref<EnemyActionCommon> enemyAction;
};
