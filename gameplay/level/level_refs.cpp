/*
 * Fills the references that the level's other parts work through, by looking up named scene
 * objects and taking a component from each. Nothing here stops at a missing object: its reference
 * is left null and the search goes on, which is why the other parts test a reference before using
 * it. FindAll has to run before those parts do their work, and running it again assigns every
 * reference anew.
 */
#include "gameplay/level/level_refs.h"

#include <string>

#include "engine/core/world.h"
#include "gameplay/level/level_log.h"
#include "services/common/object_names.h"
#include "services/common/scene_lookup.h"

namespace {
using LevelLog::kSelf;
namespace Names = ObjectNames;
}  // namespace

void LevelRefs::FindAll() {
  // In this order, so the warnings of a broken scene read in a fixed order.
  FindServices();
  FindModels();
  FindHud();
  FindLevelObjects();
}

// Five of these sit as components on one services object, while the dialog stack has an object of
// its own. The last argument is only the label for the warning, so it can differ from the C++
// type, as it does for DialogStackLink.
void LevelRefs::FindServices() {
  modelSlots = SceneLookup::ComponentOn<ModelSlots>(Names::kServices, kSelf, "ModelSlots");
  globalManager = SceneLookup::ComponentOn<GlobalManager>(Names::kServices, kSelf, "GlobalManager");
  modelAudio = SceneLookup::ComponentOn<ModelAudio>(Names::kServices, kSelf, "ModelAudio");
  modelInput = SceneLookup::ComponentOn<ModelInput>(Names::kServices, kSelf, "ModelInput");
  modelAchievements = SceneLookup::ComponentOn<ModelAchievements>(Names::kServices, kSelf, "ModelAchievements");
  queueDlg = SceneLookup::ComponentOn<DialogStackLink>(Names::kDialogStack, kSelf, "QueueDialogController");
}

void LevelRefs::FindModels() {
  cameraController = SceneLookup::ComponentOn<CameraController2>(Names::kCamera, kSelf, "CameraController2");
  modelAbility = SceneLookup::ComponentOn<ModelAbility>(Names::kAbilityModel, kSelf, "ModelAbility");
  modelLifes = SceneLookup::ComponentOn<ModelLifes>(Names::kLifeModel, kSelf, "ModelLifes");
}

// The HUD panels are named by their ui type in the warnings, as the scene
// files name them.
void LevelRefs::FindHud() {
  pnlPlayerLife = SceneLookup::ComponentOn<LifebarView>(Names::kPlayerLifebar, kSelf, "PanelPlayerLifebar");
  pnlBossLife = SceneLookup::ComponentOn<BossBarView>(Names::kBossLifebar, kSelf, "PanelBossLifebar");
  pnlCoins = SceneLookup::ComponentOn<CoinsView>(Names::kCoinsPanel, kSelf, "PanelCoins");
  pnlPlayerAbylity =
      SceneLookup::ComponentOn<AbilityPanelView>(Names::kPlayerAbilityPanel, kSelf, "PanelPlayerAbility");
}

void LevelRefs::FindLevelObjects() {
  catSceneAbi = SceneLookup::ComponentOn<CatSceneGetAbilityController>(Names::kRewardCutScene, kSelf,
                                                                      "CatSceneGetAbilityController");
  // The level root is wanted as an object, not as a component on it, so ComponentOn doesn't fit
  // and the warning is written by hand.
  objScene = eng::Find(Names::kLevelRoot);
  if (!objScene) LevelLog::Warn(std::string("no level root \"") + Names::kLevelRoot + "\"");
}
