#pragma once
// LevelProgress: the hero's counters: life, maximum life, life-up items,
// coins and the current form's energy (kept by the ability model), loaded
// from the slot at the level's start, changed by pickups, hits and shots and
// shown on the HUD.
//
// Rules:
//  - life stays within 0 .. maximum; the level's death step (the controller)
//    runs when a change leaves 0;
//  - the maximum stays within 1 .. 24; a raise by a life-up item counts the
//    item in the slot, a raise by coins does not;
//  - every 50 coins buy one point of maximum life, once per change (also at
//    the maximum of 24, where they buy nothing); a change that would leave
//    fewer than 0 coins is refused and the count stays as it was;
//  - coins, the maximum and life-up items reach the slot in memory at once;
//    the file is written by the spawn take that follows the pickup.
//
// The form picker's life and energy rows follow every change. Every coin
// change reports the all-time coin total (and whether the coin was a hidden
// one) to the achievement rules, every life-up item the count of items.
//
// A part of the level controller; the parts share its LevelContext.
#include "gameplay/level/level_refs.h"

struct LevelContext;

class LevelProgress {
 public:
  explicit LevelProgress(LevelContext& level) : level_(level) {}

  // Full life at the slot's maximum, shown on the life bar.
  void LoadPlayerLife();
  // The slot's coin counts, shown on the coin counter.
  void LoadPlayerCoin();

  // life + delta clamped to 0 .. maximum; returns the new life. Shows
  // nothing: the controller runs the death step first when it is 0, then
  // ShowLife.
  int ChangeLife(int delta);
  // The life bar and the ability dialog show the life and the maximum.
  void ShowLife(bool showAddAnim) const;
  // The changes by the rules above; the coin change is false (nothing
  // changes) when the count would fall below 0.
  int TryChangeMaxLifeCount(int delta, bool isLifeUpItem);
  bool TryChangeCoinsCount(int delta, bool isHiden);
  bool TryChangeEnergyCurrentAbility(int delta);
  bool AllowChangeEnergyCurrent(int delta) const;

  int playerLifeCount = 0;
  int playerLifeMaxCount = 0;
  int playerLifeUpItemCount = 0;
  int playerCoinCount = 0;
  int playerAllCoinCount = 0;

 private:
  void CountLifeUpItem();

  LevelContext& level_;
};
