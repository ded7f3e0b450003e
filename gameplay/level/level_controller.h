#pragma once
// LevelController: runs one level scene, on its object "obj_common", and
// lives exactly as long as that scene. It has no per-frame code: it works in
// its start step, in the handlers it binds to the virtual buttons and in the
// operations other components call.
//
// Start step (once per load of the level, restarts included):
//   1 finds the services ("global_manager": ModelSlots, GlobalManager,
//     ModelAudio, ModelInput), the camera ("obj_camera"), the per-level models
//     ("model_ability", "model_lifes"), the four HUD panels, the reward cut
//     scene object ("cat_scene_get_abi") and the level root "50_plane";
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
// Hero variant index: 0..3 the four forms (objAllPlayers, in Abilitys order,
// equal to the ability model's index), 4 the car_ufo ride and 5 the grix form
// (objExtraPlayers[index - 4]). Exactly one variant is active at a time and
// is objCurrentPlayer; the others are parked, inactive, under "50_plane".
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
// Not built yet (marked "to be completed" where they are called): the dialog
// stack ("Select" and "Start" do nothing until it exists), the achievement
// rules, the reward cut scene (a plain object for now), spawns, and the
// counters' changes during play, the checkpoints touched during play, the
// rewards and every exit of the level.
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
#include "gameplay/level/bonus_data.h"
#include "gameplay/level/level_order.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/player/player_level_link.h"
#include "services/scenes/global_manager.h"
#include "services/input/handler_layer.h"
#include "services/common/main_consts.h"
#include "services/models/model_ability.h"
#include "services/audio/model_audio.h"
#include "services/input/model_input.h"
#include "services/models/model_lifes.h"
#include "services/models/model_slots.h"
#include "ui/hud/panel_boss_lifebar.h"
#include "ui/hud/panel_coins.h"
#include "ui/hud/panel_player_ability.h"
#include "ui/hud/panel_player_lifebar.h"

class LevelController : public eng::Component, public PlayerLevelLink, public CameraLevelLink {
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
    t.executionOrder(LevelOrder::Controller);
  }

  // Object names of the level's collaborators.
  static constexpr const char* kObjectName = "obj_common";
  static constexpr const char* kCameraName = "obj_camera";
  static constexpr const char* kAbilityModelName = "model_ability";
  static constexpr const char* kLifeModelName = "model_lifes";
  static constexpr const char* kLifebarName = "pnl_player_lifebar";
  static constexpr const char* kAbilityPanelName = "pnl_player_ability";
  static constexpr const char* kBossLifebarName = "pnl_boss_lifebar";
  static constexpr const char* kCoinsName = "pnl_coins";
  static constexpr const char* kCatSceneAbilityName = "cat_scene_get_abi";
  static constexpr const char* kGrixMark = "obj_player_grix";  // keeps its own head
  static constexpr int kFormCount = ModelAbility::FormCount;

  LevelController();

  // --- Start-up ---------------------------------------------------------------
  void Start() override;
  // Hero variants made and placed, buttons bound, layer pushed.
  void Init();
  // Every hero variant and the reward cut scene object made inactive.
  void SetDefault();

  // --- Hero variants ----------------------------------------------------------
  // Switches the controlled hero to variant index (see above). The new hero
  // takes the old one's place (parent and world position: under the same hook
  // when the old one hung), facing and hanging state; the old one is reset
  // and parked inactive under "50_plane" keeping its world placement, so a
  // mirrored or scaled hook cannot leave it mirrored or scaled. The ability
  // model and the HUD follow. Switching to the current hero leaves it in place.
  void ChangeActivePlayer(int index);
  // By form: the ability model's index of form, when it has one.
  void ChangeActivePlayer(Abilitys form);
  // Steps to the next enabled form (delta +1 or -1, wrapping), plays "shot"
  // and switches; nothing unless isAllowShowAbility.
  void SlideAbility(int delta);
  void SlideAbilityUp() { SlideAbility(+1); }
  void SlideAbilityDown() { SlideAbility(-1); }
  void AllowShowAbility(bool allow) { isAllowShowAbility = allow; }
  eng::GameObject* GetActivePlayer() const { return objCurrentPlayer.get(); }
  const std::vector<eng::Ref<eng::GameObject>>& GetAllPlayers() const { return objAllPlayers; }
  const std::vector<eng::Ref<eng::GameObject>>& GetExtraPlayers() const { return objExtraPlayers; }
  CameraController2* GetCamera() const { return cameraController.get(); }
  // The alternative head of the hidden menu code, except for the grix form.
  void FixAnimationHead(eng::GameObject* hero);

  // --- Checkpoints --------------------------------------------------------------
  // objCurrentCheckpoint = checkpoint; the scene manager remembers its name.
  void SetCurrentCheckpoint(eng::GameObject* checkpoint);
  // currentViewBlock = the checkpoint's own view block when it names one,
  // else startViewBlock.
  void UpdateViewBlockByCheckPoint();
  // The current hero's world position = the current checkpoint's.
  void StandPlayerOnCheckpoint();

  // --- Play state ---------------------------------------------------------------
  // Time scale 1 (true) or 0 (false).
  void SetGameSceneActive(bool active);
  void SetInputActive(bool active) override;
  void SetInputReaction(bool active) override;
  // Re-applies held Left / Right (only one of them) and Fire after a reset;
  // nothing while a cut scene is counted (to be completed with the dialog
  // stack) or while input is off.
  void PlayerStateRestore() override;
  // Re-applies held Up or Down (only one of them).
  void PlayerStateRestoreVert();
  void PlayerResetState(PlayerController* hero);
  void CurrentPlayerResetState() override;
  void CurrentPlayerDirReset() override;
  void PlayerHeadSurtrise();
  // Throws the hero off its hook: PlayerJumpDown, then SetHungState(false).
  void PlayerJumpDown();
  // The hero grabs (hook) or leaves (null) a hook: it becomes the hook's
  // child, or "50_plane"'s again, keeping its world position.
  void SetObjHook(eng::GameObject* hook) override;
  eng::GameObject* GetObjHook() const { return objCurHook.get(); }
  // A hook object going away: the hero hanging on it lets go.
  void HookDestroyed(eng::GameObject* hook);
  bool GetPressKey(const std::string& name) const;
  void ResetPressAxis();
  // Runs action once after seconds of scaled time.
  void DoAfterDelay(float seconds, std::function<void()> action);
  void LogTrace(const std::string&) const {}

  // --- Button handlers (the level's handler layer) --------------------------------
  void PlayerMoveLeft();
  void PlayerMoveLeftUp();
  void PlayerMoveRight();
  void PlayerMoveRightUp();
  void PlayerVertUp();
  void PlayerVertDown();
  void PlayerVertStop();
  void PlayerJump();
  void PlayerUse();
  void PlayerUseEnd();
  // "Select": the ability dialog when allowed; "Start": the pause dialog.
  void ShowDlgAbility();
  void ShowDlgPause();

  // --- Relays ---------------------------------------------------------------------
  void SoundPlay(const std::string& id);
  void SoundLoopPlay(const std::string& id);
  void SoundLoopStop() override;
  // The running level's own theme (the scene manager's next scene).
  void ThemePlay();
  void ThemeBossPlay();
  void ThemeMenuPlay();
  void ThemeStop();
  void SubThemePlay(const std::string& id, bool loop);
  void SetBossLifeCount(int count);
  void SetBossIcon(const std::string& iconId);
  void BossPanelLifeActive(bool active);

  // --- Level progress (start-up part) ----------------------------------------------
  // Full life at the slot's maximum, shown on the life bar.
  void LoadPlayerLife();
  // The slot's coin counts, shown on the coin counter.
  void LoadPlayerCoin();
  // Hides or makes the level's spawns (to be completed).
  void CheckSpawns();

  // --- Scene-set fields -------------------------------------------------------------
  eng::Ref<eng::GameObject> beginCheckpoint;
  eng::Ref<eng::GameObject> startViewBlock;
  std::vector<BonusData> bonusList;
  std::vector<eng::Ref<eng::GameObject>> objAllPlayerSamples;    // standart, arrow, tank, cane
  std::vector<eng::Ref<eng::GameObject>> objExtraPlayerSamples;  // car_ufo ride, grix
  std::vector<std::shared_ptr<eng::AnimatorController>> anmExtraHeadPlayer;  // by head code

  // --- Found at the start step ------------------------------------------------------
  eng::Ref<CameraController2> cameraController;
  eng::Ref<ModelInput> modelInput;
  eng::Ref<ModelAbility> modelAbility;
  eng::Ref<ModelSlots> modelSlots;
  eng::Ref<ModelLifes> modelLifes;
  eng::Ref<ModelAudio> modelAudio;
  eng::Ref<PanelPlayerLifebar> pnlPlayerLife;
  eng::Ref<PanelPlayerAbility> pnlPlayerAbylity;
  eng::Ref<PanelBossLifebar> pnlBossLife;
  eng::Ref<PanelCoins> pnlCoins;
  eng::Ref<GlobalManager> globalManager;
  // The reward cut scene's object; a plain object until the cut scene exists.
  eng::Ref<eng::GameObject> catSceneAbi;

  // --- Run-time state ---------------------------------------------------------------
  std::vector<eng::Ref<eng::GameObject>> objAllPlayers;
  std::vector<eng::Ref<eng::GameObject>> objExtraPlayers;
  eng::Ref<eng::GameObject> objCurrentPlayer;
  eng::Ref<eng::GameObject> objCurrentCheckpoint;
  eng::Ref<eng::GameObject> currentViewBlock;
  eng::Ref<eng::GameObject> objScene;  // "50_plane"
  eng::Ref<eng::GameObject> objCurHook;
  int playerLifeCount = 0;
  int playerLifeMaxCount = 0;
  int playerLifeUpItemCount = 0;
  int playerCoinCount = 0;
  int playerAllCoinCount = 0;
  bool isAllowShowAbility = true;
  bool isPlayerDead = false;
  std::string nameLastCheckPoint;
  HandlerListRef downList;
  HandlerListRef upList;
  eng::Event<> OnPlayerDead;

 private:
  void FindReferences();
  void MakePlayers(const std::vector<eng::Ref<eng::GameObject>>& samples,
                   std::vector<eng::Ref<eng::GameObject>>& instances, const char* listName);
  // The checkpoint the scene manager names, else beginCheckpoint.
  eng::GameObject* FindStartCheckpoint() const;
  void BindButtons();
  // The press and release entries of one virtual button.
  std::pair<ButtonHandler, ButtonHandler> HandlersFor(const std::string& button);
  void ShowStartViewBlock();
  // The variant of index, or null with a warning.
  eng::GameObject* PlayerByIndex(int index) const;
  void MoveIntoPlace(eng::GameObject* oldHero, eng::GameObject* newHero);
  void PassStateOn(PlayerController* oldHero, PlayerController* newHero);
  void ShowForm(int index);
  // After a horizontal release: a direction whose key is no longer held is
  // dropped, so the hero never walks on with no key down.
  void DropUnheldDirection(PlayerController& hero);
  // The controller of the current hero, or null (warning naming the step).
  PlayerController* CurrentHero(const char* step) const;
  static void Warn(const std::string& text);
};
