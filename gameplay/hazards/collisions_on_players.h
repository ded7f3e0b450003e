#pragma once
// CollisionsOnPlayers: makes one object's collider ignore (or stop ignoring)
// contacts with every form of the hero, e.g. a grating that boxes rest on
// and the hero walks through.
//
// Each time it is enabled: the level controller is found, and for every form
// in its GetAllPlayers() the physics ignores contacts between this object's
// first collider and that form's polygon collider when isIgnore is set, or
// allows them again when it is not. Only the forms that exist at that moment
// are affected: a form the level makes later is not.
//
// Contracts: a missing collider, level controller or form polygon collider
// logs one warning naming the object (and the form); that pair is skipped.
#include <string>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"

class CollisionsOnPlayers : public eng::Component {
  ENG_COMPONENT(CollisionsOnPlayers)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("isIgnore", &T::isIgnore);
  }

  void OnEnable() override;

  // --- Scene-set fields ---------------------------------------------------
  bool isIgnore = true;  // ignore rather than restore the contacts

  // --- Run-time fields ----------------------------------------------------
  eng::Ref<eng::Component> levelController;  // the HazardLevelLink on "obj_common"

 private:
  void Warn(const std::string& key, const std::string& text);
  eng::WarnOnce warned_;
};
