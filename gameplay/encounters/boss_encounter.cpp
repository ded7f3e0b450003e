/*
 * Runs a boss fight's opening and the music change at its end, both steered by the encounter row.
 * The boss is activated from a callback that the dialog receives, while the death hook and the
 * boss theme are set up without waiting for the dialog to close.
 */
#include "gameplay/encounters/boss_encounter.h"

#include "engine/core/game_object.h"
#include "gameplay/enemies/enemy_action_common.h"

BossCommon* BossEncounter::SchedulerBoss() {
  BossCommon* own = gameObject()->GetComponent<BossCommon>();
  if (!row_.schedulerInField) return own;
  // Filled only when empty, so a boss set by the scene wins over the own object's.
  if (!bossCommon) bossCommon = own;
  return bossCommon.get();
}

EnemyActionCommon* BossEncounter::OwnEnemy() { return gameObject()->GetComponent<EnemyActionCommon>(); }

void BossEncounter::ShowDialogCharacter() {
  FixCameraCommon::ShowDialogCharacter();
  BossCommon* boss = SchedulerBoss();
  if (!boss) WarnOnce("boss", "no BossCommon; the dialog opens and no boss starts after it");
  // The callback can run long after this call, so it holds a weak handle and does nothing if the
  // boss is gone by then.
  eng::Ref<BossCommon> starts(boss);
  auto startBoss = [starts] {
    if (BossCommon* b = starts.get()) b->SetActive(true);
  };
  if (DialogStackLink* dialogs = Dialogs())
    dialogs->ShowDlgCharacter(row_.icons, row_.dialogId, startBoss);
  else
    startBoss();  // no dialog to wait for: the look-up has warned, the fight goes on
  if (row_.death != EncounterRow::DeathStep::None) {
    if (EnemyActionCommon* enemy = OwnEnemy())
      enemy->onStopAction.Subscribe(this, &BossEncounter::OnDead);
    else
      WarnOnce("enemy", "no EnemyActionCommon; the fight's end changes no music");
  }
  if (EncounterLevelLink* level = Level()) level->ThemeBossPlay();
}

void BossEncounter::OnDead() {
  // Unhooked first, so a further stop action of the same enemy does not change the music again.
  if (EnemyActionCommon* enemy = OwnEnemy()) enemy->onStopAction.Unsubscribe(this, &BossEncounter::OnDead);
  EncounterLevelLink* level = Level();
  if (!level) return;
  if (row_.death == EncounterRow::DeathStep::LevelTheme) level->ThemePlay();
  if (row_.death == EncounterRow::DeathStep::ThemeStop) level->ThemeStop();
}
