/*
 * All four exits pass through Ask(), and only its true answer lets them touch the time scale,
 * hero, handler layers or checkpoint before SwitchScene.
 */
#include "gameplay/level/level_exits.h"

#include "engine/core/time.h"
#include "gameplay/level/level_context.h"
#include "gameplay/level/level_log.h"

namespace {
using MainConsts::LevelNames;
}  // namespace

bool LevelExits::LoadMap() { return Leave(LevelNames::map, false); }

bool LevelExits::LoadMenu() { return Leave(LevelNames::menu, true); }

bool LevelExits::LoadOutro() { return Leave(LevelNames::outro, true); }

bool LevelExits::RestartLevel() {
  GlobalManager* manager = level_.refs.globalManager.get();
  // Asks for the scene already recorded as next, which names the running level, so the switch
  // leads back to it.
  if (!manager || !Ask(manager->GetNextScene())) return false;
  eng::Time::setTimeScale(1);
  ClearLayers();
  if (ModelInput* input = level_.refs.modelInput.get()) input->SetInputActive(true);
  // The checkpoint name stays: the level restarts at the last one reached.
  manager->SwitchScene(false);
  return true;
}

bool LevelExits::Leave(LevelNames next, bool resetHero) {
  if (!Ask(next)) return false;
  eng::Time::setTimeScale(1);
  // CurrentHero may return null, which ResetState accepts, so a missing hero does not stop the
  // exit.
  if (resetHero) LevelHeroForms::ResetState(level_.forms.CurrentHero("CurrentPlayerResetState"));
  ClearLayers();
  // The manager needs no null check here, since Ask() returns true only when there is one.
  level_.refs.globalManager->SetCheckpoint("");
  level_.refs.globalManager->SwitchScene(false);
  return true;
}

bool LevelExits::Ask(LevelNames next) const {
  GlobalManager* manager = level_.refs.globalManager.get();
  if (!manager) {
    LevelLog::Warn("no scene manager; the level cannot be left for '" + MainConsts::ToString(next) + "'");
    return false;
  }
  return manager->SetNextScene(next);
}

void LevelExits::ClearLayers() const {
  if (ModelInput* input = level_.refs.modelInput.get()) input->RemoveAllFunc();
}
