/*
 * Turns the running scene's name into a LevelNames value, lets only the kinds accepted by
 * IsDirectStartScene through, then fills in the slot and the next scene as two independent steps.
 * A missing slot model or scene manager skips only its own step.
 */
#include "gameplay/level/level_direct_start.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/type_builder.h"
#include "services/scenes/global_manager.h"
#include "services/common/main_consts.h"
#include "services/models/model_slots.h"

ENG_REGISTER_COMPONENT(LevelDirectStart);

namespace {

// The six levels, the map (which also reads the current slot) and the two
// frame cut scenes (the speaker dialog tells them from a level by the running
// scene).
bool IsDirectStartScene(MainConsts::LevelNames level) {
  using MainConsts::LevelNames;
  const int value = static_cast<int>(level);
  // Compares enum values, so the levels must stay declared in one unbroken run from city to
  // big_island; a level placed outside that run would be turned away by Start().
  const bool island = value >= static_cast<int>(LevelNames::city) && value <= static_cast<int>(LevelNames::big_island);
  return island || level == LevelNames::map || level == LevelNames::intro || level == LevelNames::outro;
}

}  // namespace

void LevelDirectStart::Start() {
  eng::Scene* scene = gameObject()->scene();
  const std::string sceneName = scene ? scene->name() : std::string();
  auto level = MainConsts::TryParse<MainConsts::LevelNames>(sceneName);
  if (!level || !IsDirectStartScene(*level)) {
    eng::Log::Warning("LevelDirectStart: scene \"" + sceneName +
                      "\" is neither a level, the map nor a frame cut scene; nothing to prepare");
    return;
  }
  if (ModelSlots* slots = ModelSlots::FindOnServices("LevelDirectStart")) {
    if (!slots->IsSlotChosen()) slots->ChangeCurrentSlot(kDevelopmentSlot);
  }
  if (GlobalManager* manager = GlobalManager::Find("LevelDirectStart")) {
    if (manager->GetNextScene() != *level) {
      eng::Log::Info("LevelDirectStart: " + sceneName + " started directly; it is now the running level");
      // Written directly instead of through SetNextScene, which can refuse; no SwitchScene
      // follows, because the scene is already running.
      manager->nextScene = *level;
    }
  }
}
