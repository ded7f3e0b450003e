// LevelController: start-up, checkpoints, play state and relays. The hero
// variants live in level_controller_forms.cpp, the button handlers in
// level_controller_input.cpp and the counters in level_controller_progress.cpp.
#include "gameplay/level/level_controller.h"

#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "gameplay/camera/view_block_action.h"
#include "gameplay/level/check_point_action.h"
#include "gameplay/level/scene_lookup.h"

ENG_REGISTER_COMPONENT(LevelController);

namespace {
constexpr const char* kSelf = "LevelController";
}

LevelController::LevelController() {
  // Raising the event must never find it empty.
  OnPlayerDead.Subscribe("level_controller_default", [] {});
}

void LevelController::Warn(const std::string& text) { eng::Log::Warning(std::string(kSelf) + ": " + text); }

// --- Start-up ------------------------------------------------------------------

void LevelController::Start() {
  FindReferences();
  Init();
  SetDefault();
  LoadPlayerLife();
  LoadPlayerCoin();
  ChangeActivePlayer(0);
  CheckSpawns();
  ShowStartViewBlock();
  CurrentPlayerDirReset();
  ResetPressAxis();
  if (modelAudio) modelAudio->SubThemeStop();
  ThemePlay();
}

void LevelController::FindReferences() {
  const char* services = GlobalManager::ObjectName;
  modelSlots = SceneLookup::ComponentOn<ModelSlots>(services, kSelf, "ModelSlots");
  globalManager = SceneLookup::ComponentOn<GlobalManager>(services, kSelf, "GlobalManager");
  modelAudio = SceneLookup::ComponentOn<ModelAudio>(services, kSelf, "ModelAudio");
  modelInput = SceneLookup::ComponentOn<ModelInput>(services, kSelf, "ModelInput");
  // To be completed: ModelAchievements on "global_manager" and the dialog
  // stack (QueueDialogController on "queue_controller") once they exist.
  cameraController = SceneLookup::ComponentOn<CameraController2>(kCameraName, kSelf, "CameraController2");
  modelAbility = SceneLookup::ComponentOn<ModelAbility>(kAbilityModelName, kSelf, "ModelAbility");
  modelLifes = SceneLookup::ComponentOn<ModelLifes>(kLifeModelName, kSelf, "ModelLifes");
  pnlPlayerLife = SceneLookup::ComponentOn<PanelPlayerLifebar>(kLifebarName, kSelf, "PanelPlayerLifebar");
  pnlBossLife = SceneLookup::ComponentOn<PanelBossLifebar>(kBossLifebarName, kSelf, "PanelBossLifebar");
  pnlCoins = SceneLookup::ComponentOn<PanelCoins>(kCoinsName, kSelf, "PanelCoins");
  pnlPlayerAbylity = SceneLookup::ComponentOn<PanelPlayerAbility>(kAbilityPanelName, kSelf, "PanelPlayerAbility");
  // Until the reward cut scene exists its object is a plain one.
  catSceneAbi = eng::Find(kCatSceneAbilityName);
  if (!catSceneAbi) Warn(std::string("no object \"") + kCatSceneAbilityName + "\"");
  objScene = eng::Find(MainConsts::Consts::PlanName50);
  if (!objScene) Warn(std::string("no level root \"") + MainConsts::Consts::PlanName50 + "\"");
}

void LevelController::Init() {
  MakePlayers(objAllPlayerSamples, objAllPlayers, "objAllPlayerSamples");
  MakePlayers(objExtraPlayerSamples, objExtraPlayers, "objExtraPlayerSamples");
  if (objAllPlayers.empty()) Warn("no hero form was made; the level has no hero");
  objCurrentPlayer = objAllPlayers.empty() ? nullptr : objAllPlayers.front().get();

  if (eng::GameObject* checkpoint = FindStartCheckpoint()) {
    SetCurrentCheckpoint(checkpoint);
    nameLastCheckPoint = globalManager ? globalManager->GetCheckpoint() : checkpoint->name();
  } else {
    Warn("beginCheckpoint is not set; the hero stays where its template puts it");
  }
  UpdateViewBlockByCheckPoint();
  StandPlayerOnCheckpoint();

  BindButtons();
  if (modelInput) modelInput->AddFunc(downList, upList);
  else Warn("no input service; the level's buttons are not bound");
}

void LevelController::MakePlayers(const std::vector<eng::Ref<eng::GameObject>>& samples,
                                  std::vector<eng::Ref<eng::GameObject>>& instances, const char* listName) {
  for (size_t i = 0; i < samples.size(); ++i) {
    eng::GameObject* sample = samples[i].get();
    if (!sample) {
      // Keep the place so that every later entry keeps its variant index.
      Warn(std::string(listName) + "[" + std::to_string(i) + "] is not set");
      instances.emplace_back(nullptr);
      continue;
    }
    // Under the level root with the template's own local placement.
    eng::GameObject* hero = eng::Instantiate(sample, objScene.get());
    FixAnimationHead(hero);
    instances.emplace_back(hero);
  }
}

void LevelController::SetDefault() {
  for (auto& hero : objAllPlayers)
    if (hero) hero->SetActive(false);
  for (auto& hero : objExtraPlayers)
    if (hero) hero->SetActive(false);
  if (catSceneAbi) catSceneAbi->SetActive(false);
}

void LevelController::ShowStartViewBlock() {
  eng::GameObject* block = currentViewBlock.get();
  if (!block) {
    Warn("no view block to start in");
    return;
  }
  if (auto* action = block->GetComponent<ViewBlockAction>()) {
    action->SetActiveRealBlock(true);
    action->SetActiveParalax(true);
  } else {
    Warn("the start view block \"" + block->name() + "\" has no ViewBlockAction");
  }
  if (cameraController) {
    cameraController->ChangeViewBlock(block, false, MainConsts::OrientationGate::Horizontal, nullptr);
    cameraController->SetActive(true);
  }
}

// --- Checkpoints -------------------------------------------------------------------

eng::GameObject* LevelController::FindStartCheckpoint() const {
  const std::string name = globalManager ? globalManager->GetCheckpoint() : std::string();
  if (!name.empty())
    if (eng::GameObject* named = eng::Find(name)) return named;
  return beginCheckpoint.get();
}

void LevelController::SetCurrentCheckpoint(eng::GameObject* checkpoint) {
  objCurrentCheckpoint = checkpoint;
  if (checkpoint && globalManager) globalManager->SetCheckpoint(checkpoint->name());
}

void LevelController::UpdateViewBlockByCheckPoint() {
  eng::GameObject* checkpoint = objCurrentCheckpoint.get();
  auto* action = checkpoint ? checkpoint->GetComponent<CheckPointAction>() : nullptr;
  currentViewBlock = (action && action->viewBlock) ? action->viewBlock.get() : startViewBlock.get();
}

void LevelController::StandPlayerOnCheckpoint() {
  eng::GameObject* hero = objCurrentPlayer.get();
  eng::GameObject* checkpoint = objCurrentCheckpoint.get();
  if (!hero || !checkpoint) return;
  hero->transform().setPosition(checkpoint->transform().position());
}

// --- Play state ----------------------------------------------------------------------

void LevelController::SetGameSceneActive(bool active) { eng::Time::setTimeScale(active ? 1.0f : 0.0f); }

void LevelController::SetInputActive(bool active) {
  if (modelInput) modelInput->SetInputActive(active);
}

void LevelController::SetInputReaction(bool active) {
  if (PlayerController* hero = CurrentHero("SetInputReaction")) hero->SetInputReaction(active);
}

void LevelController::PlayerResetState(PlayerController* hero) {
  if (!hero) return;
  hero->SetDirectionVertical(0);
  hero->ResetDirectionMove();
  hero->PlayerMove(0);
  hero->PlayerUseEnd();
}

void LevelController::CurrentPlayerResetState() { PlayerResetState(CurrentHero("CurrentPlayerResetState")); }

void LevelController::CurrentPlayerDirReset() {
  if (PlayerController* hero = CurrentHero("CurrentPlayerDirReset")) hero->SetDirReset(true);
}

void LevelController::PlayerHeadSurtrise() {
  if (PlayerController* hero = CurrentHero("PlayerHeadSurtrise")) hero->SetHeadSurprise(true);
}

void LevelController::PlayerJumpDown() {
  PlayerController* hero = CurrentHero("PlayerJumpDown");
  if (!hero) return;
  hero->PlayerJumpDown();
  hero->SetHungState(false);
}

bool LevelController::GetPressKey(const std::string& name) const {
  return modelInput ? modelInput->GetPressKey(name) : false;
}

void LevelController::ResetPressAxis() {
  if (modelInput) modelInput->ResetPressAxis();
}

void LevelController::DoAfterDelay(float seconds, std::function<void()> action) {
  StartCoroutine(eng::DelayedAction(seconds, std::move(action)));
}

PlayerController* LevelController::CurrentHero(const char* step) const {
  eng::GameObject* hero = objCurrentPlayer.get();
  auto* controller = hero ? hero->GetComponent<PlayerController>() : nullptr;
  if (!controller) Warn(std::string(step) + ": no current hero with a PlayerController");
  return controller;
}

// --- Relays ----------------------------------------------------------------------------

void LevelController::SoundPlay(const std::string& id) {
  if (modelAudio) modelAudio->SoundPlay(id);
}

void LevelController::SoundLoopPlay(const std::string& id) {
  if (modelAudio) modelAudio->SoundLoopPlay(id);
}

void LevelController::SoundLoopStop() {
  if (modelAudio) modelAudio->SoundLoopStop();
}

void LevelController::ThemePlay() {
  if (!modelAudio) return;
  if (!globalManager) {
    Warn("no scene manager; the level's theme is unknown");
    return;
  }
  modelAudio->ThemePlay(globalManager->GetNextScene());
}

void LevelController::ThemeBossPlay() {
  if (modelAudio) modelAudio->ThemeSpecialPlay("theme_boss");
}

void LevelController::ThemeMenuPlay() {
  if (modelAudio) modelAudio->ThemePlay(MainConsts::LevelNames::menu);
}

void LevelController::ThemeStop() {
  if (modelAudio) modelAudio->ThemeStop();
}

void LevelController::SubThemePlay(const std::string& id, bool loop) {
  if (modelAudio) modelAudio->SubThemePlay(id, loop);
}

void LevelController::SetBossLifeCount(int count) {
  if (pnlBossLife) pnlBossLife->SetProgressBar(count);
}

void LevelController::SetBossIcon(const std::string& iconId) {
  if (pnlBossLife) pnlBossLife->SetIcon(iconId);
}

void LevelController::BossPanelLifeActive(bool active) {
  if (pnlBossLife) pnlBossLife->SetActive(active);
}
