#pragma once
// SceneLookup: finding a collaborator's component by object name.
//
// Components meet each other through well-known object names (see
// object_names.h). A missing object or component is a broken scene, not a
// reason to stop: the lookup logs one warning naming who asked and what was
// missing, and answers null so that every step needing it is skipped. It sits
// in services/ so that gameplay and ui both use it from below.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace SceneLookup {

// The first component T on object itself, or null with a warning
// "<caller>: no <what> on \"<object's name>\"".
template <class T>
T* ComponentOnObject(eng::GameObject& object, const std::string& caller, const std::string& what) {
  T* component = object.GetComponent<T>();
  if (!component) eng::Log::Warning(caller + ": no " + what + " on \"" + object.name() + "\"");
  return component;
}

// The first component T on the active object named objectName, or null with a
// warning "<caller>: no <what> on \"<objectName>\"".
template <class T>
T* ComponentOn(const std::string& objectName, const std::string& caller, const std::string& what) {
  eng::GameObject* object = eng::Find(objectName);
  if (!object) {
    eng::Log::Warning(caller + ": no object \"" + objectName + "\" for " + what);
    return nullptr;
  }
  return ComponentOnObject<T>(*object, caller, what);
}

}  // namespace SceneLookup
