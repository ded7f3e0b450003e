#pragma once
// LevelController: runs one level scene, on its object "obj_common", and
// lives exactly as long as that scene. It has no per-frame code: it works in
// its start step (once per load of the level, restarts included), in the
// handlers it binds to the virtual buttons and in the operations other
// components call.
//
// The work is done by parts that share one LevelContext the controller owns:
//   LevelRefs        the collaborators found at the start step;
//   LevelHeroForms   the hero variants, switching between them, heads, hooks;
//   LevelCheckpoints the start (and restart) checkpoint and view block;
//   LevelInputLayer  the level's handler layer and the button handlers;
//   LevelRelays      audio and boss bar calls passed on;
//   LevelProgress    the counters: life, maximum life, coins, energy;
//   LevelSpawns      which spawns show at the start;
//   LevelRewards     the ability and story boxes, their achievements;
//   LevelExits       the ways out: map, menu, outro, restart;
//   LevelDrops       the enemies' drop table.
// Other subsystems reach the level through the link interfaces below, whose
// methods the controller passes on to the parts; the names the scene calls
// are bound straight to the part that does the work (Describe). The death
// step, the final GameOver and the ends of the reward scenes are the
// controller's own.
//
// Hero variant index: see level_hero_forms.h (0..3 the four forms, 4 the
// car_ufo ride, 5 the grix form).
//
// Start order: LevelOrder::Controller, later than the per-level models, the
// camera and its view blocks, the HUD panels and the dialog stack, whose start
// steps must have run (see level_order.h).
//
// Contracts. The scene provides "global_manager" (ModelSlots, GlobalManager,
// ModelAudio, ModelInput), "obj_camera", "model_ability", "model_lifes", the
// four HUD panels, "cat_scene_get_abi" and "50_plane" (all active), the hero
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
// The level's wins, boss kills, coins and life-up items go to the achievement
// rules (ModelAchievements on "global_manager").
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
#include "gameplay/bosses/final_boss_level_link.h"
#include "gameplay/encounters/encounter_level_link.h"
#include "gameplay/encounters/cat_scene_level_link.h"
#include "gameplay/level/dialog_level_link.h"
#include "gameplay/enemies/enemy_level_link.h"
#include "gameplay/level/bonus_data.h"
#include "gameplay/level/level_context.h"
#include "gameplay/core/level_order.h"
#include "gameplay/core/hazard_level_link.h"
#include "gameplay/core/platform_level_link.h"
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
                        public EnemyLevelLink, public EncounterLevelLink, public CatSceneLevelLink,
                        public ProjectileLevelLink, public PlatformLevelLink,
                        public HazardLevelLink, public FinalBossLevelLink {
  ENG_COMPONENT(LevelController)
 public:
  using Abilitys = MainConsts::Abilitys;

  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    constexpr auto forms = [](T& c) -> LevelHeroForms& { return c.level_.forms; };
    constexpr auto input = [](T& c) -> LevelInputLayer& { return c.level_.input; };
    constexpr auto relays = [](T& c) -> LevelRelays& { return c.level_.relays; };
    constexpr auto rewards = [](T& c) -> LevelRewards& { return c.level_.rewards; };
    constexpr auto exits = [](T& c) -> LevelExits& { return c.level_.exits; };
    t.field("beginCheckpoint", &T::beginCheckpoint);
    t.field("startViewBlock", &T::startViewBlock);
    t.field("bonusList", &T::bonusList);
    t.field("objAllPlayerSamples", &T::objAllPlayerSamples);
    t.field("objExtraPlayerSamples", &T::objExtraPlayerSamples);
    t.field("anmExtraHeadPlayer", &T::anmExtraHeadPlayer);
    t.method("ChangeActivePlayer", forms, static_cast<void (LevelHeroForms::*)(int)>(&LevelHeroForms::ChangeActivePlayer));
    t.method("SlideAbilityUp", forms, &LevelHeroForms::SlideAbilityUp);
    t.method("SlideAbilityDown", forms, &LevelHeroForms::SlideAbilityDown);
    t.method("CurrentPlayerResetState", &T::CurrentPlayerResetState);
    t.method("PlayerStateRestore", input, &LevelInputLayer::PlayerStateRestore);
    t.method("PlayerStateRestoreVert", input, &LevelInputLayer::PlayerStateRestoreVert);
    t.method("PlayerHeadSurtrise", forms, &LevelHeroForms::PlayerHeadSurtrise);
    t.method("PlayerJumpDown", &T::PlayerJumpDown);
    t.method("ThemePlay", relays, &LevelRelays::ThemePlay);
    t.method("ThemeBossPlay", relays, &LevelRelays::ThemeBossPlay);
    t.method("ThemeMenuPlay", relays, &LevelRelays::ThemeMenuPlay);
    t.method("ThemeStop", relays, &LevelRelays::ThemeStop);
    t.method("SoundPlay", relays, &LevelRelays::SoundPlay);
    t.method("SoundLoopPlay", relays, &LevelRelays::SoundLoopPlay);
    t.method("SoundLoopStop", relays, &LevelRelays::SoundLoopStop);
    t.method("AddAbilityEnd", &T::AddAbilityEnd);
    t.method("SetPlotBoxEnd", &T::SetPlotBoxEnd);
    t.method("SetBossAchievements", rewards, &LevelRewards::SetBossAchievements);
    t.method("LoadMap", exits, &LevelExits::LoadMap);
    t.method("LoadMenu", exits, &LevelExits::LoadMenu);
    t.method("LoadOutro", exits, &LevelExits::LoadOutro);
    t.method("RestartLevel", &T::RestartLevel);  // also a delayed call of the death step
    t.method("GameOver", &T::GameOver);
    t.method("GameOverEnd", &T::GameOverEnd);
    t.executionOrder(LevelOrder::Controller);
  }

  static constexpr int kFormCount = ModelAbility::FormCount;

  LevelController();
  void Start() override;

  // The parts, for the level's own components and the tests.
  LevelContext& Parts() { return level_; }
  const LevelContext& Parts() const { return level_; }

  // --- PlayerLevelLink, DialogLevelLink, EncounterLevelLink, CameraLevelLink --
  // See LevelHeroForms::ChangeActivePlayer.
  void ChangeActivePlayer(int index) override { level_.forms.ChangeActivePlayer(index); }
  void AllowShowAbility(bool allow) override { level_.forms.isAllowShowAbility = allow; }
  void SetObjHook(eng::GameObject* hook) override { level_.forms.SetObjHook(hook); }
  // Time scale 1 (true) or 0 (false).
  void SetGameSceneActive(bool active) override;
  void SetInputActive(bool active) override { level_.input.SetInputActive(active); }
  void SetInputReaction(bool active) override { level_.input.SetInputReaction(active); }
  void PlayerStateRestore() override { level_.input.PlayerStateRestore(); }
  void PlayerStateRestoreVert() override { level_.input.PlayerStateRestoreVert(); }
  void PlayerHeadSurtrise() override { level_.forms.PlayerHeadSurtrise(); }
  // The current hero's vertical and horizontal movement and its use stopped.
  void CurrentPlayerResetState() override;
  void CurrentPlayerDirReset() override;
  // Throws the hero off its hook: PlayerJumpDown, then SetHungState(false).
  void PlayerJumpDown() override;
  void ThemePlay() override { level_.relays.ThemePlay(); }
  void ThemeBossPlay() override { level_.relays.ThemeBossPlay(); }
  void ThemeMenuPlay() override { level_.relays.ThemeMenuPlay(); }
  void ThemeStop() override { level_.relays.ThemeStop(); }
  void SubThemePlay(const std::string& id, bool loop) override { level_.relays.SubThemePlay(id, loop); }
  void SoundLoopStop() override { level_.relays.SoundLoopStop(); }
  void LoadMap() override { level_.exits.LoadMap(); }
  void LoadMenu() override { level_.exits.LoadMenu(); }
  void RestartLevel() override { level_.exits.RestartLevel(); }

  // The counters (see LevelProgress for the rules). A life change that
  // leaves 0 is the hero's death: input off, the hero stopped, time at 0.7,
  // OnPlayerDead raised once, and the level restarts at the last checkpoint
  // after kFailRestartDelay seconds of scaled time. After the death every
  // life change returns 0 and changes nothing. After GameOver a loss changes
  // nothing and returns the life as it is.
  int TryChangeLifeCount(int delta) override;
  int TryChangeMaxLifeCount(int delta, bool isLifeUpItem) override {
    return level_.progress.TryChangeMaxLifeCount(delta, isLifeUpItem);
  }
  bool TryChangeCoinsCount(int delta, bool isHiden) override {
    return level_.progress.TryChangeCoinsCount(delta, isHiden);
  }
  bool TryChangeEnergyCurrentAbility(int delta) override {
    return level_.progress.TryChangeEnergyCurrentAbility(delta);
  }
  bool AllowChangeEnergyCurrent(int delta) const override { return level_.progress.AllowChangeEnergyCurrent(delta); }

  // The ability box (see LevelRewards); its reward scene ends in
  // AddAbilityEnd. A box with `none` plays no scene: a warning, and input
  // comes back on so the hero can go on.
  void AddAbility(Abilitys form, const std::string& nameBossSpawn, MainConsts::LevelNames levelName) override;
  // A story box; its reward scene ends in SetPlotBoxEnd.
  void GetPlotBox(MainConsts::PlotData plotItemType, MainConsts::LevelNames levelName,
                  const std::string& idIconItem) override;
  // Input on, then the map: the ends of the two reward scenes.
  void AddAbilityEnd();
  void SetPlotBoxEnd();

  // --- EnemyLevelLink, HeroReleaseLink -------------------------------------------
  eng::GameObject* GetActivePlayer() const override { return level_.forms.objCurrentPlayer.get(); }
  void SoundPlay(const std::string& id) override { level_.relays.SoundPlay(id); }
  void SoundLoopPlay(const std::string& id) override { level_.relays.SoundLoopPlay(id); }
  void SetBossLifeCount(int count) override { level_.relays.SetBossLifeCount(count); }
  void SetBossIcon(const std::string& iconId) override { level_.relays.SetBossIcon(iconId); }
  void BossPanelLifeActive(bool active) override { level_.relays.BossPanelLifeActive(active); }
  eng::GameObject* GetBonusObj() override { return level_.drops.GetBonusObj(); }
  void SetBossAchievements(const std::string& idBoss) override { level_.rewards.SetBossAchievements(idBoss); }
  void ReleasePlayerFrom(eng::GameObject* obj) override { level_.forms.ReleasePlayerFrom(obj); }

  // --- Called by the projectiles ---------------------------------------------------
  const std::vector<eng::Ref<eng::GameObject>>& GetAllPlayers() const override { return level_.forms.objAllPlayers; }
  CameraController2* GetCamera() const override { return level_.refs.cameraController.get(); }
  void HookDestroyed(eng::GameObject* hook) override { level_.forms.HookDestroyed(hook); }

  // --- The end of the game ---------------------------------------------------------
  // The final boss is dead: big_island is won and saved, input stays off,
  // and after kGameOverDelay seconds of scaled time GameOverEnd runs. From
  // then on the hero takes no damage, "die" included, and no life is lost,
  // so nothing still flying can turn the win into a fail and a restart.
  void GameOver() override;
  bool IsGameOver() const override { return isGameOver; }
  // The outro.
  void GameOverEnd();

  // The death step's time scale and the delays of the two delayed steps.
  static constexpr float kDeathTimeScale = 0.7f;
  static constexpr float kFailRestartDelay = 2.2f;
  static constexpr float kGameOverDelay = 7.0f;

  // --- Scene-set fields -------------------------------------------------------------
  eng::Ref<eng::GameObject> beginCheckpoint;
  eng::Ref<eng::GameObject> startViewBlock;
  std::vector<BonusData> bonusList;
  std::vector<eng::Ref<eng::GameObject>> objAllPlayerSamples;    // standart, arrow, tank, cane
  std::vector<eng::Ref<eng::GameObject>> objExtraPlayerSamples;  // car_ufo ride, grix
  std::vector<std::shared_ptr<eng::AnimatorController>> anmExtraHeadPlayer;  // by head code

  // --- Run-time state ---------------------------------------------------------------
  bool isPlayerDead = false;
  bool isGameOver = false;
  eng::Event<> OnPlayerDead;
  eng::Event<>& PlayerDeadEvent() override { return OnPlayerDead; }

 private:
  LevelContext level_;

  // The start step's parts that make and hide the hero variants.
  void Init();
  void SetDefault();
  // The death step (see TryChangeLifeCount).
  void PlayerDead();
  // A step of this controller that does nothing once it is gone.
  std::function<void()> Step(void (LevelController::*method)());
};
