#pragma once
// BossEncounter: the opening of a boss fight, shared by every encounter
// class with a dialog. Each class is one row of the encounter table
// (EncounterRow) and lives on the boss object next to the boss's BossCommon
// subclass and its EnemyActionCommon.
//
// ShowDialogCharacter, in this order:
//   1 the base step (references, the hero stops);
//   2 the boss whose scheduler the dialog starts: the own object's
//     BossCommon, or, for a row that names the bossCommon field, that field
//     (an empty one is filled with the own object's BossCommon now);
//   3 the speaker dialog through the dialog stack with the row's icons and
//     dialog id; when it closes the boss's scheduler is switched on, so its
//     first action runs on the next fixed step;
//   4 a row with a death step hooks OnDead on the own object's
//     EnemyActionCommon.onStopAction;
//   5 the boss theme.
// OnDead (the boss's death, or its StopActiveAction clip event): unhooks
// itself, then the level's theme comes back (DeathStep::LevelTheme) or the
// music stops (DeathStep::ThemeStop).
//
// Contracts: no BossCommon (own or in bossCommon) is one warning naming the
// object; the dialog still opens and no scheduler starts. Without the dialog
// stack (the look-up warns) the boss starts at once. A row with a death
// step on an object without an EnemyActionCommon is one warning; no death
// step is hooked. Everything else runs.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "gameplay/encounters/fix_camera_common.h"
#include "gameplay/enemies/boss_common.h"

class EnemyActionCommon;

// One row of the encounter table.
struct EncounterRow {
  // What the boss's death does for the fight.
  enum class DeathStep { None, LevelTheme, ThemeStop };

  std::string dialogId;
  std::vector<std::string> icons;  // one per phrase
  bool schedulerInField = false;   // the bossCommon field, not the own BossCommon
  DeathStep death = DeathStep::None;
};

class BossEncounter : public FixCameraCommon {
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    FixCameraCommon::Describe(t);
    t.method("OnDead", &T::OnDead);
  }

  void ShowDialogCharacter() override;
  void OnDead();

  const EncounterRow& Row() const { return row_; }

  // Scene-set only on the classes whose row names it (Describe adds it there).
  eng::Ref<BossCommon> bossCommon;

 protected:
  explicit BossEncounter(EncounterRow row) : row_(std::move(row)) {}

 private:
  BossCommon* SchedulerBoss();
  EnemyActionCommon* OwnEnemy();

  EncounterRow row_;
};

// A subclass whose row switches the scheduler of its bossCommon field on
// describes that field with this.
template <class T>
void DescribeBossField(eng::TypeBuilder<T>& t) {
  t.field("bossCommon", &T::bossCommon);
}
