#include "gameplay/level/level_progress.h"

#include <algorithm>

#include "gameplay/level/level_log.h"
#include "services/common/main_consts.h"

namespace {
using MainConsts::Consts;
}  // namespace

LevelProgress::LevelProgress(const LevelRefs& refs) : refs_(refs) {}

void LevelProgress::LoadPlayerLife() {
  int max = MainConsts::DefaultValues::playerLife;
  if (refs_.modelLifes) max = refs_.modelLifes->GetLifeMax();
  else LevelLog::Warn("no life model; the level starts with the default maximum life");
  // Every load of a level, restarts included, begins with full life.
  playerLifeCount = max;
  playerLifeMaxCount = max;
  ShowLife(false);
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

int LevelProgress::ChangeLife(int delta) {
  playerLifeCount = std::clamp(playerLifeCount + delta, 0, playerLifeMaxCount);
  return playerLifeCount;
}

void LevelProgress::ShowLife(bool showAddAnim) const {
  if (LifebarView* bar = refs_.pnlPlayerLife.get()) bar->SetProgressBar(playerLifeCount, playerLifeMaxCount, showAddAnim);
  if (DialogStackLink* dialogs = refs_.queueDlg.get())
    dialogs->DlgAbilityUpdateLifeCount(playerLifeCount, playerLifeMaxCount);
}

int LevelProgress::TryChangeMaxLifeCount(int delta, bool isLifeUpItem) {
  const int old = playerLifeMaxCount;
  playerLifeMaxCount = std::clamp(old + delta, 1, Consts::PlayerLifeCountLimit);
  if (isLifeUpItem) CountLifeUpItem();
  if (refs_.modelLifes) refs_.modelLifes->SetLifeMax(playerLifeMaxCount);
  // A raised maximum shows as an empty segment: the life itself stays.
  ShowLife(playerLifeMaxCount > old);
  return playerLifeMaxCount;
}

void LevelProgress::CountLifeUpItem() {
  ++playerLifeUpItemCount;
  if (refs_.modelSlots) refs_.modelSlots->SetLifeUpItemCount(playerLifeUpItemCount);
  // TO BE COMPLETED with the achievements: SetLifeUp(playerLifeUpItemCount).
}

bool LevelProgress::TryChangeCoinsCount(int delta, [[maybe_unused]] bool isHiden) {
  int sum = playerCoinCount + delta;
  // A refused change keeps the count as it was.
  if (sum < 0) return false;
  if (sum >= Consts::PlayerCoinForLife) {
    TryChangeMaxLifeCount(+1, false);
    sum -= Consts::PlayerCoinForLife;
  }
  playerCoinCount = sum;
  playerAllCoinCount += delta;
  if (refs_.modelSlots) refs_.modelSlots->SetCoins(playerCoinCount, playerAllCoinCount);
  if (CoinsView* coins = refs_.pnlCoins.get()) coins->SetCount(playerCoinCount);
  // TO BE COMPLETED with the achievements: SetCoins(playerAllCoinCount, isHiden).
  return true;
}

bool LevelProgress::TryChangeEnergyCurrentAbility(int delta) {
  ModelAbility* abilities = refs_.modelAbility.get();
  if (!abilities) return false;
  const int energy = abilities->ChangeEnergyCurrentAbility(delta);
  if (energy == -1) return false;
  if (DialogStackLink* dialogs = refs_.queueDlg.get())
    dialogs->DlgAbilityUpdateEnergyCount(abilities->GetIndexCurrent(), energy, abilities->GetEnergyMaxCurrent());
  if (AbilityPanelView* panel = refs_.pnlPlayerAbylity.get()) panel->SetProgressBar(energy);
  return true;
}

bool LevelProgress::AllowChangeEnergyCurrent(int delta) const {
  return refs_.modelAbility && refs_.modelAbility->AllowChangeEnergyCurrent(delta);
}
