// LevelController: the counters as the level's start-up loads them.
//
// TO BE COMPLETED with the level's progress: the dialog stack's ability
// dialog updates, the counter changes during play, spawns, rewards, deaths
// and the exits.
#include "engine/core/log.h"
#include "gameplay/level/level_controller.h"

void LevelController::LoadPlayerLife() {
  int max = MainConsts::DefaultValues::playerLife;
  if (modelLifes) max = modelLifes->GetLifeMax();
  else Warn("no life model; the level starts with the default maximum life");
  // Every load of a level, restarts included, begins with full life.
  playerLifeCount = max;
  playerLifeMaxCount = max;
  if (pnlPlayerLife) pnlPlayerLife->SetProgressBar(max, max, false);
  // To be completed: the dialog stack's DlgAbilityUpdateLifeCount(max, max).
}

void LevelController::LoadPlayerCoin() {
  if (!modelSlots) {
    Warn("no slot model; the level starts with no coins");
  } else {
    playerAllCoinCount = modelSlots->GetAllCoins();
    playerLifeUpItemCount = modelSlots->GetLifeUpItemCount();
    playerCoinCount = modelSlots->GetCoins();
  }
  if (pnlCoins) pnlCoins->SetCount(playerCoinCount);
}

// To be completed with the spawns: every SpawnObject under "50_plane" is
// hidden when the slot's spawn list of the running level holds its id, and
// spawned with a take callback otherwise. The level has no spawns yet.
void LevelController::CheckSpawns() {}
