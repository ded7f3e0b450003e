/*
 * Bridges between a plain component handle and the encounter interface the level controller
 * implements.
 */
#include "gameplay/encounters/encounter_level_link.h"

#include "gameplay/core/find_level_link.h"

// The cast is checked at run time: a component that is no EncounterLevelLink gives null.
EncounterLevelLink* EncounterLevelLinkOf(eng::Component* component) {
  return dynamic_cast<EncounterLevelLink*>(component);
}

eng::Component* FindEncounterLevelLink(const std::string& caller) { return FindLevelLink<EncounterLevelLink>(caller); }
