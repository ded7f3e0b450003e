/*
 * Finds the level component behind the platform pieces and casts it to the interface they call.
 */
#include "gameplay/core/platform_level_link.h"

#include "gameplay/core/find_level_link.h"

PlatformLevelLink* PlatformLevelLinkOf(eng::Component* component) {
  return dynamic_cast<PlatformLevelLink*>(component);
}

eng::Component* FindPlatformLevelLink(const std::string& caller) { return FindLevelLink<PlatformLevelLink>(caller); }
