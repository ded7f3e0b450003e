// LevelController: the start step, in its fixed order, and the few calls
// that are the controller's own; everything else is passed to its parts.
#include "gameplay/level/level_controller.h"

#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "gameplay/level/level_log.h"

ENG_REGISTER_COMPONENT(LevelController);

LevelController::LevelController()
    : forms_(refs_, anmExtraHeadPlayer),
      checkpoints_(refs_, forms_, beginCheckpoint, startViewBlock),
      input_(*this, refs_, forms_),
      relays_(refs_),
      progress_(refs_) {
  // Raising the event must never find it empty.
  OnPlayerDead.Subscribe("level_controller_default", [] {});
}

// --- Start-up ------------------------------------------------------------------

void LevelController::Start() {
  refs_.FindAll();
  Init();
  SetDefault();
  LoadPlayerLife();
  LoadPlayerCoin();
  ChangeActivePlayer(0);
  CheckSpawns();
  checkpoints_.ShowStartViewBlock();
  CurrentPlayerDirReset();
  ResetPressAxis();
  relays_.SubThemeStop();
  ThemePlay();
}

void LevelController::Init() {
  forms_.Make(objAllPlayerSamples, objExtraPlayerSamples);
  checkpoints_.PlaceAtStart();
  input_.Bind();
}

void LevelController::SetDefault() {
  forms_.HideAll();
  if (refs_.catSceneAbi) refs_.catSceneAbi->SetActive(false);
}

// --- Play state ----------------------------------------------------------------------

void LevelController::SetGameSceneActive(bool active) { eng::Time::setTimeScale(active ? 1.0f : 0.0f); }

void LevelController::CurrentPlayerResetState() {
  LevelHeroForms::ResetState(forms_.CurrentHero("CurrentPlayerResetState"));
}

void LevelController::CurrentPlayerDirReset() {
  if (PlayerController* hero = forms_.CurrentHero("CurrentPlayerDirReset")) hero->SetDirReset(true);
}

void LevelController::PlayerHeadSurtrise() {
  if (PlayerController* hero = forms_.CurrentHero("PlayerHeadSurtrise")) hero->SetHeadSurprise(true);
}

void LevelController::PlayerJumpDown() {
  PlayerController* hero = forms_.CurrentHero("PlayerJumpDown");
  if (!hero) return;
  hero->PlayerJumpDown();
  hero->SetHungState(false);
}

void LevelController::DoAfterDelay(float seconds, std::function<void()> action) {
  StartCoroutine(eng::DelayedAction(seconds, std::move(action)));
}

void LevelController::LogTrace(const std::string& text) const { LevelLog::Trace(text); }

// --- Counters, rewards and exits the hero calls ----------------------------
// STUB until the level's progress is built: each logs what it was asked and
// changes nothing, so a hero that touches something does no harm.

int LevelController::TryChangeLifeCount(int delta) {
  LogTrace("TryChangeLifeCount " + std::to_string(delta) + " (not built yet)");
  return progress_.playerLifeCount;
}

int LevelController::TryChangeMaxLifeCount(int delta, bool isLifeUpItem) {
  LogTrace("TryChangeMaxLifeCount " + std::to_string(delta) + " (not built yet)");
  return progress_.playerLifeMaxCount;
}

bool LevelController::TryChangeCoinsCount(int delta, bool isHiden) {
  LogTrace("TryChangeCoinsCount " + std::to_string(delta) + " (not built yet)");
  return false;
}

bool LevelController::TryChangeEnergyCurrentAbility(int delta) {
  LogTrace("TryChangeEnergyCurrentAbility " + std::to_string(delta) + " (not built yet)");
  return false;
}

bool LevelController::AllowChangeEnergyCurrent(int delta) const { return false; }

void LevelController::AddAbility(Abilitys form, const std::string& nameBossSpawn,
                                 MainConsts::LevelNames levelName) {
  LogTrace("AddAbility (not built yet)");
}

void LevelController::GetPlotBox(MainConsts::PlotData plotItemType, MainConsts::LevelNames levelName,
                                 const std::string& idIconItem) {
  LogTrace("GetPlotBox (not built yet)");
}

void LevelController::LoadMap() { LogTrace("LoadMap (not built yet)"); }

// STUB until the level's progress is built.
eng::GameObject* LevelController::GetBonusObj() {
  LogTrace("GetBonusObj (not built yet): no drop");
  return nullptr;
}

// STUB until the level's progress is built.
void LevelController::SetBossAchievements(const std::string& idBoss) {
  LogTrace("SetBossAchievements " + idBoss + " (not built yet)");
}
