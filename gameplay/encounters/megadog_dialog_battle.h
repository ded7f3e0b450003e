#pragma once
// MegadogDialogBattle: the last fight's encounter. It has no dialog of its
// own: the cut scene after the fat dog's defeat turns the boss to face the
// way the scene was mirrored (SetFlip) and starts the fight when it ends
// (SetActiveBoss(true)).
//
// SetFlip(scaleX): bossCommon's facing and art set to the sign of scaleX
//   (0 counts as +1: a scale a clip animates through 0 still gives a facing).
// SetActiveBoss(active): GetReference; bossCommon's scheduler on or off;
//   OnDead hooked on the own object's EnemyActionCommon.onStopAction; the
//   boss theme.
// OnDead: GetReference; unhooks itself; the music stops and the sub-theme
//   "get_ability" plays once (the boss class starts the ending at the same
//   death).
//
// In a scene: {"type": "MegadogDialogBattle", "bossCommon": {"ref": "..."}}
//
// Contracts: no bossCommon is one warning naming the object; SetFlip and the
// scheduler switch are skipped, the rest runs. No EnemyActionCommon on the
// own object is one warning; no death step is hooked.
#include "engine/core/object.h"
#include "gameplay/encounters/fix_camera_common.h"
#include "gameplay/enemies/boss_common.h"

class EnemyActionCommon;

class MegadogDialogBattle : public FixCameraCommon {
  ENG_COMPONENT(MegadogDialogBattle)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    FixCameraCommon::Describe(t);
    t.field("bossCommon", &T::bossCommon);
    t.method("SetFlip", &T::SetFlip);
    t.method("OnDead", &T::OnDead);
  }

  static constexpr const char* kDeathSubTheme = "get_ability";

  void SetActiveBoss(bool active);
  void SetFlip(float scaleX);
  void OnDead();

  // --- Scene-set fields ---------------------------------------------------
  eng::Ref<BossCommon> bossCommon;

 private:
  BossCommon* Boss();
  EnemyActionCommon* OwnEnemy();
};
