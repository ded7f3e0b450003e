#pragma once
// FindLevelLink<Link>: the component on "obj_common" that implements the
// level interface Link (the level controller), returned as the component so
// the caller can keep it as a weak handle and cast it back on each call.
// A missing object or link is one warning "<caller>: ..." and null.
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "services/common/object_names.h"

template <class Link>
eng::Component* FindLevelLink(const std::string& caller) {
  eng::GameObject* common = eng::Find(ObjectNames::kLevelCommon);
  if (!common) {
    eng::Log::Warning(caller + ": no object \"" + ObjectNames::kLevelCommon + "\" for the level controller");
    return nullptr;
  }
  for (auto& c : common->components())
    if (!c->destroyed() && dynamic_cast<Link*>(c.get())) return c.get();
  eng::Log::Warning(caller + ": no level controller on \"" + ObjectNames::kLevelCommon + "\"");
  return nullptr;
}
