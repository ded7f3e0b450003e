#pragma once
// LevelRefs: the level's collaborators, found by object name at the level
// controller's start step and shared by the controller's parts.
//
// Services on "global_manager": ModelSlots, GlobalManager, ModelAudio,
// ModelInput, ModelAchievements. The camera on "obj_camera", the per-level models on
// "model_ability" and "model_lifes", the four HUD panels as the views gameplay
// owns (hud_views.h), the reward cut scene on "cat_scene_get_abi" and the
// level root "50_plane". Each one missing is one logged warning and stays null.
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "gameplay/camera/camera_controller2.h"
#include "gameplay/cutscenes/cat_scene_get_ability_controller.h"
#include "gameplay/level/hud_views.h"
#include "gameplay/core/dialog_stack_link.h"
#include "gameplay/core/view_ref.h"
#include "services/audio/model_audio.h"
#include "services/input/model_input.h"
#include "services/models/model_ability.h"
#include "services/models/model_achievements.h"
#include "services/models/model_lifes.h"
#include "services/models/model_slots.h"
#include "services/scenes/global_manager.h"

struct LevelRefs {
  // Looks every collaborator up again (a warning for each one missing).
  void FindAll();

  eng::Ref<CameraController2> cameraController;
  eng::Ref<ModelInput> modelInput;
  eng::Ref<ModelAbility> modelAbility;
  eng::Ref<ModelSlots> modelSlots;
  eng::Ref<ModelLifes> modelLifes;
  eng::Ref<ModelAudio> modelAudio;
  eng::Ref<GlobalManager> globalManager;
  eng::Ref<ModelAchievements> modelAchievements;
  // The dialog stack on "queue_controller".
  ViewRef<DialogStackLink> queueDlg;
  ViewRef<LifebarView> pnlPlayerLife;
  ViewRef<AbilityPanelView> pnlPlayerAbylity;
  ViewRef<BossBarView> pnlBossLife;
  ViewRef<CoinsView> pnlCoins;
  // The reward cut scene on "cat_scene_get_abi".
  eng::Ref<CatSceneGetAbilityController> catSceneAbi;
  eng::Ref<eng::GameObject> objScene;  // "50_plane"

 private:
  void FindServices();
  // The camera and the per-level models.
  void FindModels();
  void FindHud();
  // The reward cut scene and the level root.
  void FindLevelObjects();
};
