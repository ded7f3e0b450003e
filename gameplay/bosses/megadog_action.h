#pragma once
// MegadogAction: the Megadog, the final boss. It stands at one of two
// heights, beginPosY + allPosY[indexPos] (its start height, or 64 higher),
// with standing legs at height 0 and stretched legs at height 1. Actions,
// each a trigger on animatorFlip unless said:
//   0 StartMove:   MoveUp on height 0, MoveDown on height 1;
//   1 StartFire "fire", 2 StartIce "ice", 3 StartElectro "electro",
//   4 StartCut "cut", 5 StartPress "press", 6 StartBomb "bomb";
//   7 StartJump:   the stretched legs, then "jump".
// MoveUp / MoveDown: the stretched legs, trigger "move_up" / "move_down",
// moveDelta +1 / -1. MoveEnd (the move clip's last event, through
// MegadogFlip): indexPos += moveDelta clamped to 0 .. 1, local y =
// beginPosY + allPosY[indexPos] (x kept), SetLegsSpr. SetLegsSpr: stretched
// legs off height 0, else standing ones; a jump's stretched legs stay until
// the next SetLegsSpr (a turn or the end of a move).
// Start step: the base's; enemyCommon = the own object's EnemyActionCommon,
// beginPosY = the local y, OnDead hooked on enemyCommon.onStopAction; then
// the actions.
// OnDead: unhooks itself, then the level's GameOver (the ending).
//
// Contracts: actionList holds at least 8 entries. No EnemyActionCommon on
// the own object, no legsImg, and a level without a FinalBossLevelLink each
// log one warning naming the boss; only the step needing it is skipped.
#include <array>
#include <memory>

#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/enemies/boss_common.h"
#include "gameplay/enemies/enemy_action_common.h"

class MegadogAction : public BossCommon {
  ENG_COMPONENT(MegadogAction)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    BossCommon::Describe(t);
    t.field("animatorFlip", &T::animatorFlip);
    t.field("legsImg", &T::legsImg);
    t.field("legsStaticSpr", &T::legsStaticSpr);
    t.field("legsJumpSpr", &T::legsJumpSpr);
    t.method("MoveUp", &T::MoveUp);
    t.method("MoveDown", &T::MoveDown);
    t.method("MoveEnd", &T::MoveEnd);
    t.method("SetLegsSpr", &T::SetLegsSpr);
    t.method("GoFlip", &T::GoFlip);
  }

  void Start() override;

  void StartMove();
  void StartFire();
  void StartIce();
  void StartElectro();
  void StartCut();
  void StartPress();
  void StartBomb();
  void StartJump();
  void MoveUp();
  void MoveDown();
  void MoveEnd();
  void SetLegsSpr();
  // A turn: faceDirection negated, the art mirrored, SetLegsSpr.
  void GoFlip();
  void OnDead();

  int IndexPos() const { return indexPos; }

  // --- Scene-set fields ---------------------------------------------------
  eng::Ref<eng::Animator> animatorFlip;
  eng::Ref<eng::SpriteRenderer> legsImg;
  std::shared_ptr<eng::Sprite> legsStaticSpr;  // legs standing
  std::shared_ptr<eng::Sprite> legsJumpSpr;    // legs stretched

  // --- Run-time fields ----------------------------------------------------
  eng::Ref<EnemyActionCommon> enemyCommon;
  float beginPosY = 0;
  std::array<float, 2> allPosY{0, 64};
  int indexPos = 0;
  int moveDelta = 1;

 private:
  void SetLegs(const std::shared_ptr<eng::Sprite>& sprite);
};
