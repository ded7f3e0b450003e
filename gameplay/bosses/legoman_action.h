#pragma once
// LegomanAction: Legoman, a figure of brick parts. One action:
//   0 StartForward: trigger "start" on animatorFlip.
// Its clips turn it (LegomanFlip.Flip) and rearrange the drawing order of
// its bricks (LegomanFlip.SibUp / SibDefault, see LegomanBrick).
//
// Contract: actionList holds at least 1 entry.
#include "engine/animation/animator.h"
#include "gameplay/enemies/boss_common.h"

class LegomanAction : public BossCommon {
  ENG_COMPONENT(LegomanAction)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    BossCommon::Describe(t);
    t.field("animatorFlip", &T::animatorFlip);
    t.method("GoFlip", &T::GoFlip);
  }

  void Start() override;

  void StartForward();
  // A turn: faceDirection negated and the art mirrored.
  void GoFlip() { Flip(); }

  // --- Scene-set fields ---------------------------------------------------
  eng::Ref<eng::Animator> animatorFlip;
};
