#pragma once
// AbilityBoxAction: the data of a level's ability box (tag "ability_box"):
// the form it unlocks (or none), the level it wins and the spawn id of the
// level's boss, recorded as taken. The hero reads it when it takes the box.
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "services/common/main_consts.h"

class AbilityBoxAction : public eng::Component {
  ENG_COMPONENT(AbilityBoxAction)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("addAbility", &T::addAbility);
    t.field("clearLevelName", &T::clearLevelName);
    t.field("nameBossSpawn", &T::nameBossSpawn);
  }

  MainConsts::Abilitys addAbility = MainConsts::Abilitys::none;
  MainConsts::LevelNames clearLevelName = MainConsts::LevelNames::none;
  std::string nameBossSpawn;
};
