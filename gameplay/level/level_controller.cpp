// LevelController: the start step, in its fixed order, and the few calls
// that are the controller's own; everything else is passed to its parts.
#include "engine/core/type_builder.h"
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
      progress_(refs_),
      spawns_(refs_),
      rewards_(refs_, forms_, checkpoints_, input_, beginCheckpoint),
      exits_(refs_, [this] { CurrentPlayerResetState(); }),
      drops_(*this, bonusList) {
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
  if (refs_.catSceneAbi) refs_.catSceneAbi->gameObject()->SetActive(false);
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

// --- Counters --------------------------------------------------------------------

int LevelController::TryChangeLifeCount(int delta) {
  if (isPlayerDead) return 0;
  const int life = progress_.ChangeLife(delta);
  if (life == 0) PlayerDead();
  progress_.ShowLife(false);
  return life;
}

void LevelController::PlayerDead() {
  isPlayerDead = true;
  SetInputActive(false);
  CurrentPlayerResetState();
  eng::Time::setTimeScale(kDeathTimeScale);
  OnPlayerDead.Raise();
  // The fail dialog plays the fail theme and restarts the level after the
  // delay, without stopping time. A level without a dialog stack still
  // restarts, after the same delay.
  if (DialogStackLink* dialogs = refs_.queueDlg.get()) {
    dialogs->ShowDlgFail(kFailRestartDelay, Step(&LevelController::RestartLevel), false);
  } else {
    LevelLog::Warn("no dialog stack on \"queue_controller\"; the level restarts without the fail dialog");
    Invoke(&LevelController::RestartLevel, kFailRestartDelay);
  }
}

int LevelController::TryChangeMaxLifeCount(int delta, bool isLifeUpItem) {
  return progress_.TryChangeMaxLifeCount(delta, isLifeUpItem);
}

bool LevelController::TryChangeCoinsCount(int delta, bool isHiden) {
  return progress_.TryChangeCoinsCount(delta, isHiden);
}

bool LevelController::TryChangeEnergyCurrentAbility(int delta) {
  return progress_.TryChangeEnergyCurrentAbility(delta);
}

bool LevelController::AllowChangeEnergyCurrent(int delta) const { return progress_.AllowChangeEnergyCurrent(delta); }

// --- Rewards ---------------------------------------------------------------------

void LevelController::AddAbility(Abilitys form, const std::string& nameBossSpawn, MainConsts::LevelNames levelName) {
  rewards_.AddAbility(form, nameBossSpawn, levelName, Step(&LevelController::AddAbilityEnd));
  if (form != Abilitys::none) return;
  // No reward scene plays for none, so nothing would switch input on again.
  LevelLog::Warn("an ability box with the form none unlocks nothing; input is switched back on");
  SetInputActive(true);
}

void LevelController::AddAbilityEnd() {
  SetInputActive(true);
  LoadMap();
}

void LevelController::GetPlotBox(MainConsts::PlotData plotItemType, MainConsts::LevelNames levelName,
                                 const std::string& idIconItem) {
  rewards_.GetPlotBox(plotItemType, levelName, idIconItem, Step(&LevelController::SetPlotBoxEnd));
}

void LevelController::SetPlotBoxEnd() {
  SetInputActive(true);
  LoadMap();
}

std::function<void()> LevelController::Step(void (LevelController::*method)()) {
  eng::Ref<LevelController> self(this);
  return [self, method] {
    if (LevelController* level = self.get()) (level->*method)();
  };
}

// --- The end of the game -----------------------------------------------------------

void LevelController::GameOver() {
  // Its own call, not the pickup's: input stays off until the outro.
  rewards_.AddAbility(Abilitys::none, "", MainConsts::LevelNames::big_island, {});
  // The cut-scene cover blocks every button until the outro.
  if (DialogStackLink* dialogs = refs_.queueDlg.get()) dialogs->ShowDlgCatscene({});
  Invoke(&LevelController::GameOverEnd, kGameOverDelay);
}

void LevelController::GameOverEnd() {
  if (DialogStackLink* dialogs = refs_.queueDlg.get()) dialogs->HideDlgCatscene(false);
  LoadOutro();
}
