#pragma once
// LevelController: runs one level scene, on its object "obj_common", and
// lives exactly as long as that scene. It has no per-frame code: it works in
// its start step, in the handlers it binds to the virtual buttons and in the
// operations other components call.
//
// Start step (once per load of the level, restarts included):
//   1 finds the services ("global_manager": ModelSlots, GlobalManager,
//     ModelAudio, ModelInput), the camera ("obj_camera"), the per-level models
//     ("model_ability", "model_lifes"), the four HUD panels (as the views of
//     hud_views.h), the reward cut scene object ("cat_scene_get_abi") and the
//     level root "50_plane" (LevelRefs);
//   2 Init: makes every hero variant under "50_plane", places the hero at the
//     checkpoint, binds the virtual buttons and pushes the level's layer;
//   3 SetDefault: every hero variant and the reward cut scene hidden;
//   4 LoadPlayerLife, LoadPlayerCoin;
//   5 ChangeActivePlayer(0): the standart form becomes the controlled hero;
//   6 CheckSpawns;
//   7 the starting view block shows its content and parallax;
//   8 the camera takes that block and starts following;
//   9 CurrentPlayerDirReset, ResetPressAxis;
//  10 the level's theme.
//
// The work is done by parts the controller owns, each behind the public
// methods below that other subsystems, the scene files and the tests call:
//   LevelRefs        the collaborators found at step 1;
//   LevelHeroForms   the hero variants, switching between them, heads, hooks;
//   LevelCheckpoints the start (and restart) checkpoint and view block;
//   LevelInputLayer  the level's handler layer and the button handlers;
//   LevelRelays      audio and boss bar calls passed on;
//   LevelProgress    the counters: life, maximum life, coins, energy;
//   LevelSpawns      which spawns show at the start;
//   LevelRewards     the ability and story boxes, their achievements;
//   LevelExits       the ways out: map, menu, outro, restart;
//   LevelDrops       the enemies' drop table.
// The death step and the final GameOver are the controller's own, since they
// schedule its delayed steps by name.
//
// Hero variant index: see level_hero_forms.h (0..3 the four forms, 4 the
// car_ufo ride, 5 the grix form).
//
// Start order: LevelOrder::Controller, later than the per-level models, the
// camera and its view blocks, the HUD panels and the dialog stack, whose start
// steps must have run (see level_order.h).
//
// Contracts. The scene provides every object of step 1 (active), the hero
// templates (the four forms; the ride and grix for indices 4 and 5), the
// extra head animations for the head codes 0 and 1, and beginCheckpoint.
// Whatever is missing is a logged warning and the steps that need it are
// skipped; an index that names no hero variant, a head code beyond the head
// list and a button list longer than the binding table are warned about and
// skipped the same way.
//
// "Select" and "Start" open the form picker and the pause dialog through the
// dialog stack on "queue_controller" (its DialogStackLink); the dialogs reach
// the controller as their DialogLevelLink, the boss encounters as their
// EncounterLevelLink.
//
// Not built yet (marked "to be completed" where they are called): the
// achievement rules.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/core/component.h"
#include "engine/core/events.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"
#include "gameplay/camera/camera_controller2.h"
#include "gameplay/camera/camera_level_link.h"
#include "gameplay/encounters/encounter_level_link.h"
#include "gameplay/level/dialog_level_link.h"
#include "gameplay/enemies/enemy_level_link.h"
#include "gameplay/level/bonus_data.h"
#include "gameplay/level/level_checkpoints.h"
#include "gameplay/level/level_drops.h"
#include "gameplay/level/level_exits.h"
#include "gameplay/level/level_hero_forms.h"
#include "gameplay/level/level_input_layer.h"
#include "gameplay/core/level_order.h"
#include "gameplay/core/hazard_level_link.h"
#include "gameplay/core/platform_level_link.h"
#include "gameplay/level/level_progress.h"
#include "gameplay/level/level_refs.h"
#include "gameplay/level/level_relays.h"
#include "gameplay/level/level_rewards.h"
#include "gameplay/level/level_spawns.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/player/player_level_link.h"
#include "gameplay/projectiles/projectile_level_link.h"
#include "gameplay/scenery/hero_release_link.h"
#include "services/common/main_consts.h"
#include "services/models/model_ability.h"

class LevelController : public eng::Component,
                        public PlayerLevelLink,
                        public CameraLevelLink,
                        public HeroReleaseLink, public DialogLevelLink,
                        public EnemyLevelLink, public EncounterLevelLink,
                        public ProjectileLevelLink, public PlatformLevelLink,
                        public HazardLevelLink {
  ENG_COMPONENT(LevelController)
 public:
  using Abilitys = MainConsts::Abilitys;

  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("beginCheckpoint", &T::beginCheckpoint);
    t.field("startViewBlock", &T::startViewBlock);
    t.field("bonusList", &T::bonusList);
    t.field("objAllPlayerSamples", &T::objAllPlayerSamples);
    t.field("objExtraPlayerSamples", &T::objExtraPlayerSamples);
    t.field("anmExtraHeadPlayer", &T::anmExtraHeadPlayer);
    t.method("ChangeActivePlayer", static_cast<void (T::*)(int)>(&T::ChangeActivePlayer));
    t.method("SlideAbilityUp", &T::SlideAbilityUp);
    t.method("SlideAbilityDown", &T::SlideAbilityDown);
    t.method("CurrentPlayerResetState", &T::CurrentPlayerResetState);
    t.method("PlayerStateRestore", &T::PlayerStateRestore);
    t.method("PlayerStateRestoreVert", &T::PlayerStateRestoreVert);
    t.method("PlayerHeadSurtrise", &T::PlayerHeadSurtrise);
    t.method("PlayerJumpDown", &T::PlayerJumpDown);
    t.method("ThemePlay", &T::ThemePlay);
    t.method("ThemeBossPlay", &T::ThemeBossPlay);
    t.method("ThemeMenuPlay", &T::ThemeMenuPlay);
    t.method("ThemeStop", &T::ThemeStop);
    t.method("SoundPlay", &T::SoundPlay);
    t.method("SoundLoopPlay", &T::SoundLoopPlay);
    t.method("SoundLoopStop", &T::SoundLoopStop);
    t.method("AddAbilityEnd", &T::AddAbilityEnd);
    t.method("SetPlotBoxEnd", &T::SetPlotBoxEnd);
    t.method("SetBossAchievements", &T::SetBossAchievements);
    t.method("LoadMap", &T::LoadMap);
    t.method("LoadMenu", &T::LoadMenu);
    t.method("LoadOutro", &T::LoadOutro);
    t.method("RestartLevel", &T::RestartLevel);
    t.method("GameOver", &T::GameOver);
    t.method("GameOverEnd", &T::GameOverEnd);
    t.executionOrder(LevelOrder::Controller);
  }

  static constexpr int kFormCount = ModelAbility::FormCount;

  LevelController();

  // --- Start-up ---------------------------------------------------------------
  void Start() override;
  // Hero variants made and placed, buttons bound, layer pushed.
  void Init();
  // Every hero variant and the reward cut scene object made inactive.
  void SetDefault();

  // --- Hero variants ----------------------------------------------------------
  // Switches the controlled hero to variant index. The new hero takes the old
  // one's place (parent and world position: under the same hook when the old
  // one hung), facing and hanging state; the old one is reset and parked
  // inactive under "50_plane" keeping its world placement, so a mirrored or
  // scaled hook cannot leave it mirrored or scaled. The ability model and the
  // HUD follow. Switching to the current hero leaves it in place. A living
  // hero stunned by a hit hands the stun (its timer, invulnerability and
  // input reaction) to the new one, whose own timer then ends it.
  void ChangeActivePlayer(int index) override { forms_.ChangeActivePlayer(index); }
  // By form: the ability model's index of form, when it has one.
  void ChangeActivePlayer(Abilitys form) { forms_.ChangeActivePlayer(form); }
  // Steps to the next enabled form (delta +1 or -1, wrapping), plays "shot"
  // and switches; nothing unless isAllowShowAbility.
  void SlideAbility(int delta) { forms_.SlideAbility(delta); }
  void SlideAbilityUp() { SlideAbility(+1); }
  void SlideAbilityDown() { SlideAbility(-1); }
  void AllowShowAbility(bool allow) override { forms_.isAllowShowAbility = allow; }
  eng::GameObject* GetActivePlayer() const override { return forms_.objCurrentPlayer.get(); }
  const std::vector<eng::Ref<eng::GameObject>>& GetAllPlayers() const override { return forms_.objAllPlayers; }
  const std::vector<eng::Ref<eng::GameObject>>& GetExtraPlayers() const { return forms_.objExtraPlayers; }
  CameraController2* GetCamera() const override { return refs_.cameraController.get(); }
  // The alternative head of the hidden menu code, except for the grix form.
  void FixAnimationHead(eng::GameObject* hero) { forms_.FixAnimationHead(hero); }

  // --- Checkpoints --------------------------------------------------------------
  // objCurrentCheckpoint = checkpoint; the scene manager remembers its name.
  void SetCurrentCheckpoint(eng::GameObject* checkpoint) { checkpoints_.SetCurrentCheckpoint(checkpoint); }
  // currentViewBlock = the checkpoint's own view block when it names one,
  // else startViewBlock.
  void UpdateViewBlockByCheckPoint() { checkpoints_.UpdateViewBlockByCheckPoint(); }
  // The current hero's world position = the current checkpoint's.
  void StandPlayerOnCheckpoint() { checkpoints_.StandPlayerOnCheckpoint(); }

  // --- Play state ---------------------------------------------------------------
  // Time scale 1 (true) or 0 (false).
  void SetGameSceneActive(bool active) override;
  void SetInputActive(bool active) override { input_.SetInputActive(active); }
  void SetInputReaction(bool active) override { input_.SetInputReaction(active); }
  // Re-applies held Left / Right (only one of them) and Fire after a reset;
  // nothing while the dialog stack counts an open cut scene or while input
  // is off.
  void PlayerStateRestore() override { input_.PlayerStateRestore(); }
  // Re-applies held Up or Down (only one of them).
  void PlayerStateRestoreVert() { input_.PlayerStateRestoreVert(); }
  void PlayerResetState(PlayerController* hero) { LevelHeroForms::ResetState(hero); }
  void CurrentPlayerResetState() override;
  void CurrentPlayerDirReset() override;
  void PlayerHeadSurtrise();
  // Throws the hero off its hook: PlayerJumpDown, then SetHungState(false).
  void PlayerJumpDown() override;
  // The hero grabs (hook) or leaves (null) a hook: it becomes the hook's
  // child, or "50_plane"'s again, keeping its world position.
  void SetObjHook(eng::GameObject* hook) override { forms_.SetObjHook(hook); }
  eng::GameObject* GetObjHook() const { return forms_.objCurHook.get(); }
  // A hook object going away: the hero hanging on it lets go, and one still
  // beneath it moves under "50_plane" (ReleasePlayerFrom).
  void HookDestroyed(eng::GameObject* hook) override { forms_.HookDestroyed(hook); }
  // A piece about to be hidden or destroyed: a hero that is obj or beneath it
  // lets go, and if still beneath moves under "50_plane" keeping its world
  // placement.
  void ReleasePlayerFrom(eng::GameObject* obj) override { forms_.ReleasePlayerFrom(obj); }
  bool GetPressKey(const std::string& name) const { return input_.GetPressKey(name); }
  void ResetPressAxis() { input_.ResetPressAxis(); }
  // Runs action once after seconds of scaled time.
  void DoAfterDelay(float seconds, std::function<void()> action);
  // An info line "LevelController: <text>" to the engine log.
  void LogTrace(const std::string& text) const;

  // --- Button handlers (the level's handler layer) --------------------------------
  void PlayerMoveLeft() { input_.PlayerMoveLeft(); }
  void PlayerMoveLeftUp() { input_.PlayerMoveLeftUp(); }
  void PlayerMoveRight() { input_.PlayerMoveRight(); }
  void PlayerMoveRightUp() { input_.PlayerMoveRightUp(); }
  void PlayerVertUp() { input_.PlayerVertUp(); }
  void PlayerVertDown() { input_.PlayerVertDown(); }
  void PlayerVertStop() { input_.PlayerVertStop(); }
  void PlayerJump() { input_.PlayerJump(); }
  void PlayerUse() { input_.PlayerUse(); }
  void PlayerUseEnd() { input_.PlayerUseEnd(); }
  // "Select": the ability dialog when allowed; "Start": the pause dialog.
  void ShowDlgAbility() { input_.ShowDlgAbility(); }
  void ShowDlgPause() { input_.ShowDlgPause(); }

  // --- Relays ---------------------------------------------------------------------
  void SoundPlay(const std::string& id) override { relays_.SoundPlay(id); }
  void SoundLoopPlay(const std::string& id) override { relays_.SoundLoopPlay(id); }
  void SoundLoopStop() override { relays_.SoundLoopStop(); }
  // The running level's own theme (the scene manager's next scene).
  void ThemePlay() override { relays_.ThemePlay(); }
  void ThemeBossPlay() override { relays_.ThemeBossPlay(); }
  void ThemeMenuPlay() override { relays_.ThemeMenuPlay(); }
  void ThemeStop() override { relays_.ThemeStop(); }
  void SubThemePlay(const std::string& id, bool loop) override { relays_.SubThemePlay(id, loop); }
  void SetBossLifeCount(int count) override { relays_.SetBossLifeCount(count); }
  void SetBossIcon(const std::string& iconId) override { relays_.SetBossIcon(iconId); }
  void BossPanelLifeActive(bool active) override { relays_.BossPanelLifeActive(active); }

  // --- Level progress ------------------------------------------------------------
  // Full life at the slot's maximum, shown on the life bar.
  void LoadPlayerLife() { progress_.LoadPlayerLife(); }
  // The slot's coin counts, shown on the coin counter.
  void LoadPlayerCoin() { progress_.LoadPlayerCoin(); }
  // Hides the level's taken spawns and shows (or makes) the others.
  void CheckSpawns() { spawns_.CheckSpawns(); }

  // The counters (see LevelProgress for the rules). A life change that
  // leaves 0 is the hero's death: input off, the hero stopped, time at 0.7,
  // OnPlayerDead raised once, and the level restarts at the last checkpoint
  // after kFailRestartDelay seconds of scaled time. After the death every
  // life change returns 0 and changes nothing.
  int TryChangeLifeCount(int delta) override;
  int TryChangeMaxLifeCount(int delta, bool isLifeUpItem) override;
  // Every 50 coins buy a point of maximum life; false (nothing changes)
  // when the count would fall below 0.
  bool TryChangeCoinsCount(int delta, bool isHiden) override;
  bool TryChangeEnergyCurrentAbility(int delta) override;
  bool AllowChangeEnergyCurrent(int delta) const override;

  // The ability box (see LevelRewards); its reward scene ends in
  // AddAbilityEnd. A box with `none` plays no scene: a warning, and input
  // comes back on so the hero can go on.
  void AddAbility(Abilitys form, const std::string& nameBossSpawn, MainConsts::LevelNames levelName) override;
  // Input on, then the map.
  void AddAbilityEnd();
  // A story box; its reward scene ends in SetPlotBoxEnd.
  void GetPlotBox(MainConsts::PlotData plotItemType, MainConsts::LevelNames levelName,
                  const std::string& idIconItem) override;
  // Input on, then the map.
  void SetPlotBoxEnd();
  // A dying enemy's drop: a template or null (see LevelDrops).
  eng::GameObject* GetBonusObj() override { return drops_.GetBonusObj(); }
  // Every enemy's death, with its boss icon id.
  void SetBossAchievements(const std::string& idBoss) override { rewards_.SetBossAchievements(idBoss); }

  // --- Exits (see LevelExits: a refused one changes nothing) ---------------------
  void LoadMap() override { exits_.LoadMap(); }
  void LoadMenu() override { exits_.LoadMenu(); }
  void LoadOutro() { exits_.LoadOutro(); }
  void RestartLevel() override { exits_.RestartLevel(); }
  // The final boss is dead: big_island is won and saved, input stays off,
  // and after kGameOverDelay seconds of scaled time GameOverEnd runs.
  void GameOver();
  // The outro.
  void GameOverEnd();

  // The death step's time scale and the delays of the two delayed steps.
  static constexpr float kDeathTimeScale = 0.7f;
  static constexpr float kFailRestartDelay = 2.2f;
  static constexpr float kGameOverDelay = 7.0f;

  // --- The parts' state, read-only (the tests read it) ------------------------------
  const LevelCheckpoints& Checkpoints() const { return checkpoints_; }
  const LevelInputLayer& InputLayer() const { return input_; }
  const LevelProgress& Progress() const { return progress_; }
  bool IsNoDeath() const { return rewards_.IsNoDeath(); }

  // --- Scene-set fields -------------------------------------------------------------
  eng::Ref<eng::GameObject> beginCheckpoint;
  eng::Ref<eng::GameObject> startViewBlock;
  std::vector<BonusData> bonusList;
  std::vector<eng::Ref<eng::GameObject>> objAllPlayerSamples;    // standart, arrow, tank, cane
  std::vector<eng::Ref<eng::GameObject>> objExtraPlayerSamples;  // car_ufo ride, grix
  std::vector<std::shared_ptr<eng::AnimatorController>> anmExtraHeadPlayer;  // by head code

  // --- Run-time state ---------------------------------------------------------------
  bool isPlayerDead = false;
  eng::Event<> OnPlayerDead;
  eng::Event<>& PlayerDeadEvent() override { return OnPlayerDead; }

 private:
  // Declared after the scene-set fields they refer to, and refs_ first.
  LevelRefs refs_;
  LevelHeroForms forms_;
  LevelCheckpoints checkpoints_;
  LevelInputLayer input_;
  LevelRelays relays_;
  LevelProgress progress_;
  LevelSpawns spawns_;
  LevelRewards rewards_;
  LevelExits exits_;
  LevelDrops drops_;

  // The death step (see TryChangeLifeCount).
  void PlayerDead();
  // A step of this controller that does nothing once it is gone.
  std::function<void()> Step(void (LevelController::*method)());
};
