/*
 * Binds the generic level lookup to HazardLevelLink.
 */
#include "gameplay/core/hazard_level_link.h"

#include "gameplay/core/find_level_link.h"

// A component of another type also gives null.
HazardLevelLink* HazardLevelLinkOf(eng::Component* component) { return dynamic_cast<HazardLevelLink*>(component); }

eng::Component* FindHazardLevelLink(const std::string& caller) { return FindLevelLink<HazardLevelLink>(caller); }
