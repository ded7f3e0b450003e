/*
 * Starts the boss's scheduler and the boss theme, then waits for the enemy's stop action to change
 * the music again. SetFlip is separate, so the facing can be set before the fight starts.
 * SetActiveBoss subscribes OnDead, and OnDead removes that subscription when it runs.
 */
#include "gameplay/encounters/megadog_dialog_battle.h"

#include "engine/core/game_object.h"
#include "engine/core/type_builder.h"
#include "gameplay/enemies/enemy_action_common.h"

ENG_REGISTER_COMPONENT(MegadogDialogBattle);

BossCommon* MegadogDialogBattle::Boss() {
  if (!bossCommon) WarnOnce("boss", "no bossCommon; the boss is neither turned nor started");
  return bossCommon.get();
}

EnemyActionCommon* MegadogDialogBattle::OwnEnemy() { return gameObject()->GetComponent<EnemyActionCommon>(); }

void MegadogDialogBattle::SetFlip(float scaleX) {
  // Just the sign of the scale counts: -0.5 gives the facing -1.
  if (BossCommon* boss = Boss()) boss->SetFlip(BossCommon::FacingOfScale(scaleX));
}

void MegadogDialogBattle::SetActiveBoss(bool active) {
  GetReference();
  if (BossCommon* boss = Boss()) boss->SetActive(active);
  if (EnemyActionCommon* enemy = OwnEnemy())
    enemy->onStopAction.Subscribe(this, &MegadogDialogBattle::OnDead);
  else
    WarnOnce("enemy", "no EnemyActionCommon; the fight's end changes no music");
  if (EncounterLevelLink* level = Level()) level->ThemeBossPlay();
}

void MegadogDialogBattle::OnDead() {
  GetReference();
  if (EnemyActionCommon* enemy = OwnEnemy()) enemy->onStopAction.Unsubscribe(this, &MegadogDialogBattle::OnDead);
  if (EncounterLevelLink* level = Level()) {
    // The theme is silenced first, then the sub-theme plays once, since false means not looped.
    level->ThemeStop();
    level->SubThemePlay(kDeathSubTheme, false);
  }
}
