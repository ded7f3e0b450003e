#pragma once
// LevelProgress: the hero's counters (life, coins) as the level's start step
// loads them, shown on the HUD.
//
// To be completed with the level's progress: the dialog stack's ability
// dialog updates, the counter changes during play, spawns, rewards, deaths
// and the exits.
//
// A part of the level controller, which owns it and calls it from its public
// methods of the same names.
#include "gameplay/level/level_refs.h"

class LevelProgress {
 public:
  // refs belong to the level controller, which outlives this part.
  explicit LevelProgress(const LevelRefs& refs);

  // Full life at the slot's maximum, shown on the life bar.
  void LoadPlayerLife();
  // The slot's coin counts, shown on the coin counter.
  void LoadPlayerCoin();
  // Hides or makes the level's spawns (to be completed).
  void CheckSpawns();

  int playerLifeCount = 0;
  int playerLifeMaxCount = 0;
  int playerLifeUpItemCount = 0;
  int playerCoinCount = 0;
  int playerAllCoinCount = 0;

 private:
  const LevelRefs& refs_;
};
