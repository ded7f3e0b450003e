#pragma once
// BossToadAction: the toad. It moves between three spots (local x 0, 114,
// 228), starts on spot 2 looking left, and has two actions:
//   0 StartHit:  trigger "hit" on animatorFlip;
//   1 StartKick: at an end spot, half of the draws Random::Range(0, 100)
//                (0 to 49) start the car instead ("car"); else "kick".
// Its clips move it (SetNewPos through BossToadFlipMove, see BossSpots),
// switch its armour and throw the hero off the hooks (PlayerHookOut).
//
// Contracts: actionList holds at least 2 entries; the scene shows the art
// looking left (trFlip x scale -1), which the start step does not apply;
// enemyAction is set before an armour event (else one warning and the event
// is skipped).
#include <array>

#include "engine/animation/animator.h"
#include "gameplay/enemies/boss_common.h"
#include "gameplay/enemies/enemy_action_common.h"

class BossToadAction : public BossCommon {
  ENG_COMPONENT(BossToadAction)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    BossCommon::Describe(t);
    t.field("animatorFlip", &T::animatorFlip);
    t.field("enemyAction", &T::enemyAction);
    t.method("SetNewPos", &T::SetNewPos);
    t.method("PlayerHookOut", &T::PlayerHookOut);
  }

  static constexpr int kCarChance = 50;  // of 100 draws

  void Start() override;

  void StartHit();
  void StartKick();
  bool TryStartCar();
  void SetNewPos(int delta);
  void PlayerHookOut();
  void HitArmor(bool isArmor);

  // --- Scene-set fields ---------------------------------------------------
  eng::Ref<eng::Animator> animatorFlip;
  eng::Ref<EnemyActionCommon> enemyAction;

  // --- Run-time fields ----------------------------------------------------
  std::array<float, 3> allPosX{0, 114, 228};
  int indexPos = 2;
};
