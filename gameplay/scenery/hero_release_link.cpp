/*
 * Searches for the level object on each call and keeps nothing, so callers must handle null.
 */
#include "gameplay/scenery/hero_release_link.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "services/common/object_names.h"

HeroReleaseLink* HeroReleaseLink::Find() {
  eng::GameObject* common = eng::Find(ObjectNames::kLevelCommon);
  return common ? common->GetComponent<HeroReleaseLink>() : nullptr;
}
