/*
 * Keeps the hero's life and coin numbers as working copies: read once from the models, changed
 * here, then written back to the models and pushed to the HUD views. The load methods have to come
 * first, because until then the maximum is 0 and a life change would clamp to 0. Energy has no
 * copy here; the ability model holds it and answers each request. Every model and view is tested
 * for null on its own, so a missing panel doesn't stop the counting.
 */
#include "gameplay/level/level_progress.h"

#include <algorithm>

#include "gameplay/level/level_context.h"
#include "gameplay/level/level_log.h"
#include "services/common/main_consts.h"

namespace {
using MainConsts::Consts;
}  // namespace

void LevelProgress::LoadPlayerLife() {
  int max = MainConsts::DefaultValues::playerLife;
  if (level_.refs.modelLifes) max = level_.refs.modelLifes->GetLifeMax();
  else LevelLog::Warn("no life model; the level starts with the default maximum life");
  // Every load of a level, restarts included, begins with full life.
  playerLifeCount = max;
  playerLifeMaxCount = max;
  ShowLife(false);
}

void LevelProgress::LoadPlayerCoin() {
  if (!level_.refs.modelSlots) {
    LevelLog::Warn("no slot model; the level starts with no coins");
  } else {
    playerAllCoinCount = level_.refs.modelSlots->GetAllCoins();
    playerLifeUpItemCount = level_.refs.modelSlots->GetLifeUpItemCount();
    playerCoinCount = level_.refs.modelSlots->GetCoins();
  }
  if (CoinsView* coins = level_.refs.pnlCoins.get()) coins->SetCount(playerCoinCount);
}

// With life 3 of 5, a delta of -4 gives 0 and a delta of +9 gives 5. The result is only stored and
// returned, so a caller must look for 0 itself.
int LevelProgress::ChangeLife(int delta) {
  playerLifeCount = std::clamp(playerLifeCount + delta, 0, playerLifeMaxCount);
  return playerLifeCount;
}

void LevelProgress::ShowLife(bool showAddAnim) const {
  if (LifebarView* bar = level_.refs.pnlPlayerLife.get()) bar->SetProgressBar(playerLifeCount, playerLifeMaxCount, showAddAnim);
  if (DialogStackLink* dialogs = level_.refs.queueDlg.get())
    dialogs->DlgAbilityUpdateLifeCount(playerLifeCount, playerLifeMaxCount);
}

// The old maximum is kept so the add animation plays only on a real rise: at the limit, +1 clamps
// back to the same value and ShowLife gets false. A life-up item is counted even then, since the
// counting doesn't look at the clamped result.
int LevelProgress::TryChangeMaxLifeCount(int delta, bool isLifeUpItem) {
  const int old = playerLifeMaxCount;
  playerLifeMaxCount = std::clamp(old + delta, 1, Consts::PlayerLifeCountLimit);
  if (isLifeUpItem) CountLifeUpItem();
  if (level_.refs.modelLifes) level_.refs.modelLifes->SetLifeMax(playerLifeMaxCount);
  // A raised maximum shows as an empty segment: the life itself stays.
  ShowLife(playerLifeMaxCount > old);
  return playerLifeMaxCount;
}

void LevelProgress::CountLifeUpItem() {
  ++playerLifeUpItemCount;
  if (level_.refs.modelSlots) level_.refs.modelSlots->SetLifeUpItemCount(playerLifeUpItemCount);
  if (level_.refs.modelAchievements) level_.refs.modelAchievements->SetLifeUp(playerLifeUpItemCount);
}

// The sum is tested before anything is written, so a refusal touches no counter, model or view.
// With a price of 50, 48 coins and a delta of 5 make 53: the maximum is raised by one, 3 coins
// remain, and the all-time total still grows by the full 5.
bool LevelProgress::TryChangeCoinsCount(int delta, bool isHiden) {
  int sum = playerCoinCount + delta;
  // A refused change keeps the count as it was.
  if (sum < 0) return false;
  if (sum >= Consts::PlayerCoinForLife) {
    TryChangeMaxLifeCount(+1, false);
    sum -= Consts::PlayerCoinForLife;
  }
  playerCoinCount = sum;
  playerAllCoinCount += delta;
  if (level_.refs.modelSlots) level_.refs.modelSlots->SetCoins(playerCoinCount, playerAllCoinCount);
  if (CoinsView* coins = level_.refs.pnlCoins.get()) coins->SetCount(playerCoinCount);
  if (level_.refs.modelAchievements) level_.refs.modelAchievements->SetCoins(playerAllCoinCount, isHiden);
  return true;
}

bool LevelProgress::TryChangeEnergyCurrentAbility(int delta) {
  ModelAbility* abilities = level_.refs.modelAbility.get();
  if (!abilities) return false;
  const int energy = abilities->ChangeEnergyCurrentAbility(delta);
  // The model answers -1 when it refuses the change; returning here keeps that value off the panel
  // and the dialog.
  if (energy == -1) return false;
  if (DialogStackLink* dialogs = level_.refs.queueDlg.get())
    dialogs->DlgAbilityUpdateEnergyCount(abilities->GetIndexCurrent(), energy, abilities->GetEnergyMaxCurrent());
  if (AbilityPanelView* panel = level_.refs.pnlPlayerAbylity.get()) panel->SetProgressBar(energy);
  return true;
}

// Asks without spending, so a caller can test a cost first; without an ability model the answer is
// false.
bool LevelProgress::AllowChangeEnergyCurrent(int delta) const {
  return level_.refs.modelAbility && level_.refs.modelAbility->AllowChangeEnergyCurrent(delta);
}
