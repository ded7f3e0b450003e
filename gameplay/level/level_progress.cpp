#include "gameplay/level/level_progress.h"

#include "gameplay/level/level_log.h"
#include "services/common/main_consts.h"

LevelProgress::LevelProgress(const LevelRefs& refs) : refs_(refs) {}

void LevelProgress::LoadPlayerLife() {
  int max = MainConsts::DefaultValues::playerLife;
  if (refs_.modelLifes) max = refs_.modelLifes->GetLifeMax();
  else LevelLog::Warn("no life model; the level starts with the default maximum life");
  // Every load of a level, restarts included, begins with full life.
  playerLifeCount = max;
  playerLifeMaxCount = max;
  if (LifebarView* bar = refs_.pnlPlayerLife.get()) bar->SetProgressBar(max, max, false);
  if (DialogStackLink* dialogs = refs_.queueDlg.get()) dialogs->DlgAbilityUpdateLifeCount(max, max);
}

void LevelProgress::LoadPlayerCoin() {
  if (!refs_.modelSlots) {
    LevelLog::Warn("no slot model; the level starts with no coins");
  } else {
    playerAllCoinCount = refs_.modelSlots->GetAllCoins();
    playerLifeUpItemCount = refs_.modelSlots->GetLifeUpItemCount();
    playerCoinCount = refs_.modelSlots->GetCoins();
  }
  if (CoinsView* coins = refs_.pnlCoins.get()) coins->SetCount(playerCoinCount);
}

// To be completed with the spawns: every SpawnObject under "50_plane" is
// hidden when the slot's spawn list of the running level holds its id, and
// spawned with a take callback otherwise. The level has no spawns yet.
void LevelProgress::CheckSpawns() {}
