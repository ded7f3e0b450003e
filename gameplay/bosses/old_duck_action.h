#pragma once
// OldDuckAction: the old duck. It swings between where the scene puts it
// (looking right) and 224 to the right of that (looking left), and has three
// actions:
//   0 StartHitAnim:      trigger "hit" on animatorHands;
//   1 StartThrowHatAnim: trigger "throw_hat" on animatorHands;
//   2 StartMove:         trigger "move" on animatorFlip.
// Its clips swing it (GoFlip) and lift its legs and hands (the flags
// "jump_state" on animatorLegs and "jump" on animatorHands), all through
// OldDuckFlipMove.
//
// GoFlip: looking right, oldX = the local x and the duck lands at oldX + 224;
// looking left, it lands back at oldX; then it turns (Flip).
//
// Contracts: actionList holds at least 3 entries; the scene shows the art
// looking right (trFlip x scale +1).
#include "engine/animation/animator.h"
#include "gameplay/enemies/boss_common.h"

class OldDuckAction : public BossCommon {
  ENG_COMPONENT(OldDuckAction)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    BossCommon::Describe(t);
    t.field("animatorFlip", &T::animatorFlip);
    t.field("animatorHands", &T::animatorHands);
    t.field("animatorLegs", &T::animatorLegs);
    t.method("GoFlip", &T::GoFlip);
  }

  static constexpr float kSwingX = 224;

  void Start() override;

  void StartHitAnim();
  void StartThrowHatAnim();
  void StartMove();
  void GoFlip();
  void SetJumpLegs(bool isJump);
  void SetJumpHands(bool isJump);

  // --- Scene-set fields ---------------------------------------------------
  eng::Ref<eng::Animator> animatorFlip;
  eng::Ref<eng::Animator> animatorHands;
  eng::Ref<eng::Animator> animatorLegs;

  // --- Run-time fields ----------------------------------------------------
  float oldX = 0;  // the starting x, taken at the first swing
};
