#include "gameplay/scenery/hero_release_link.h"

#include "engine/core/world.h"
#include "services/common/object_names.h"

HeroReleaseLink* HeroReleaseLink::Find() {
  eng::GameObject* common = eng::Find(ObjectNames::kLevelCommon);
  if (!common) return nullptr;
  for (auto& c : common->components())
    if (!c->destroyed())
      if (auto* link = dynamic_cast<HeroReleaseLink*>(c.get())) return link;
  return nullptr;
}
