#include "gameplay/encounters/encounter_level_link.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "services/common/object_names.h"

EncounterLevelLink* EncounterLevelLinkOf(eng::Component* component) {
  return dynamic_cast<EncounterLevelLink*>(component);
}

eng::Component* FindEncounterLevelLink(const std::string& caller) {
  eng::GameObject* common = eng::Find(ObjectNames::kLevelCommon);
  if (!common) {
    eng::Log::Warning(caller + ": no object \"" + ObjectNames::kLevelCommon + "\" for the level controller");
    return nullptr;
  }
  for (auto& c : common->components())
    if (!c->destroyed() && EncounterLevelLinkOf(c.get())) return c.get();
  eng::Log::Warning(caller + ": no level controller on \"" + ObjectNames::kLevelCommon + "\"");
  return nullptr;
}
