#pragma once
// CowduckAction: the cowduck. It moves between four spots (local x 16, 96,
// 176, 256), starts on spot 0 looking right, and has two actions:
//   0 StartJump: trigger "jump" on animatorFlip;
//   1 StartShot: trigger "shot" on animatorFlip.
// Its clips move it (SetNewPos through CowduckFlipMove, see BossSpots) and
// fire its gun.
//
// Contracts: actionList holds at least 2 entries; the scene shows the art
// looking right (trFlip x scale +1).
#include <array>

#include "engine/animation/animator.h"
#include "gameplay/enemies/boss_common.h"

class CowduckAction : public BossCommon {
  ENG_COMPONENT(CowduckAction)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    BossCommon::Describe(t);
    t.field("animatorFlip", &T::animatorFlip);
    t.method("SetNewPos", &T::SetNewPos);
  }

  void Start() override;

  void StartJump();
  void StartShot();
  void SetNewPos(int delta);

  // --- Scene-set fields ---------------------------------------------------
  eng::Ref<eng::Animator> animatorFlip;

  // --- Run-time fields ----------------------------------------------------
  std::array<float, 4> allPosX{16, 96, 176, 256};
  int indexPos = 0;
};
