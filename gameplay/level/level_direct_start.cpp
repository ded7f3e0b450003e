#include "gameplay/level/level_direct_start.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "services/scenes/global_manager.h"
#include "services/common/main_consts.h"
#include "services/models/model_slots.h"

ENG_REGISTER_COMPONENT(LevelDirectStart);

namespace {

// The six levels, and the map, which also reads the current slot.
bool IsDirectStartScene(MainConsts::LevelNames level) {
  const int value = static_cast<int>(level);
  return level == MainConsts::LevelNames::map || (value >= static_cast<int>(MainConsts::LevelNames::city) &&
                                                  value <= static_cast<int>(MainConsts::LevelNames::big_island));
}

}  // namespace

void LevelDirectStart::Start() {
  eng::Scene* scene = gameObject()->scene();
  const std::string sceneName = scene ? scene->name() : std::string();
  auto level = MainConsts::TryParse<MainConsts::LevelNames>(sceneName);
  if (!level || !IsDirectStartScene(*level)) {
    eng::Log::Warning("LevelDirectStart: scene \"" + sceneName + "\" is not a level; nothing to prepare");
    return;
  }
  if (ModelSlots* slots = ModelSlots::FindOnServices("LevelDirectStart")) {
    if (!slots->IsSlotChosen()) slots->ChangeCurrentSlot(kDevelopmentSlot);
  }
  if (GlobalManager* manager = GlobalManager::Find("LevelDirectStart")) {
    if (manager->GetNextScene() != *level) {
      eng::Log::Info("LevelDirectStart: " + sceneName + " started directly; it is now the running level");
      manager->nextScene = *level;
    }
  }
}
