// LevelController: the start step, in its fixed order, and the few calls
// that are the controller's own; everything else is done by its parts.
#include "gameplay/level/level_controller.h"

#include "engine/core/time.h"
#include "engine/core/type_builder.h"
#include "gameplay/level/level_log.h"

ENG_REGISTER_COMPONENT(LevelController);

LevelController::LevelController()
    : level_(*this, beginCheckpoint, startViewBlock, bonusList, anmExtraHeadPlayer) {
  // Raising the event must never find it empty.
  OnPlayerDead.Subscribe("level_controller_default", [] {});
}

// --- Start-up ------------------------------------------------------------------

void LevelController::Start() {
  // The collaborators: the services, the camera, the per-level models, the
  // HUD panels, the reward cut scene and the level root.
  level_.refs.FindAll();
  Init();
  SetDefault();
  level_.progress.LoadPlayerLife();
  level_.progress.LoadPlayerCoin();
  ChangeActivePlayer(0);  // the standart form becomes the controlled hero
  level_.spawns.CheckSpawns();
  // The starting view block shows its content and parallax; the camera
  // takes that block and starts following.
  level_.checkpoints.ShowStartViewBlock();
  CurrentPlayerDirReset();
  level_.input.ResetPressAxis();
  level_.relays.SubThemeStop();
  ThemePlay();
}

// Every hero variant made under "50_plane", the hero placed at the
// checkpoint, the virtual buttons bound and the level's layer pushed.
void LevelController::Init() {
  level_.forms.Make(objAllPlayerSamples, objExtraPlayerSamples);
  level_.checkpoints.PlaceAtStart();
  level_.input.Bind();
}

// Every hero variant and the reward cut scene made inactive.
void LevelController::SetDefault() {
  level_.forms.HideAll();
  if (level_.refs.catSceneAbi) level_.refs.catSceneAbi->gameObject()->SetActive(false);
}

// --- Play state ----------------------------------------------------------------------

void LevelController::SetGameSceneActive(bool active) { eng::Time::setTimeScale(active ? 1.0f : 0.0f); }

void LevelController::CurrentPlayerResetState() {
  LevelHeroForms::ResetState(level_.forms.CurrentHero("CurrentPlayerResetState"));
}

void LevelController::CurrentPlayerDirReset() {
  if (PlayerController* hero = level_.forms.CurrentHero("CurrentPlayerDirReset")) hero->SetDirReset(true);
}

void LevelController::PlayerJumpDown() {
  PlayerController* hero = level_.forms.CurrentHero("PlayerJumpDown");
  if (!hero) return;
  hero->PlayerJumpDown();
  hero->SetHungState(false);
}

// --- Counters --------------------------------------------------------------------

int LevelController::TryChangeLifeCount(int delta) {
  if (isPlayerDead) return 0;
  if (isGameOver && delta < 0) return level_.progress.playerLifeCount;
  const int life = level_.progress.ChangeLife(delta);
  if (life == 0) PlayerDead();
  level_.progress.ShowLife(false);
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
  if (DialogStackLink* dialogs = level_.refs.queueDlg.get()) {
    dialogs->ShowDlgFail(kFailRestartDelay, Step(&LevelController::RestartLevel), false);
  } else {
    LevelLog::Warn("no dialog stack on \"queue_controller\"; the level restarts without the fail dialog");
    Invoke(&LevelController::RestartLevel, kFailRestartDelay);
  }
}

// --- Rewards ---------------------------------------------------------------------

void LevelController::AddAbility(Abilitys form, const std::string& nameBossSpawn, MainConsts::LevelNames levelName) {
  level_.rewards.AddAbility(form, nameBossSpawn, levelName, Step(&LevelController::AddAbilityEnd));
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
  level_.rewards.GetPlotBox(plotItemType, levelName, idIconItem, Step(&LevelController::SetPlotBoxEnd));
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
  isGameOver = true;
  // Its own call, not the pickup's: input stays off until the outro.
  level_.rewards.AddAbility(Abilitys::none, "", MainConsts::LevelNames::big_island, {});
  // The cut-scene cover blocks every button until the outro.
  if (DialogStackLink* dialogs = level_.refs.queueDlg.get()) dialogs->ShowDlgCatscene({});
  Invoke(&LevelController::GameOverEnd, kGameOverDelay);
}

void LevelController::GameOverEnd() {
  if (DialogStackLink* dialogs = level_.refs.queueDlg.get()) dialogs->HideDlgCatscene(false);
  level_.exits.LoadOutro();
}
