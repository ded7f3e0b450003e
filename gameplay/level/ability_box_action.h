#pragma once
// AbilityBoxAction: the data of an ability box, the pickup (tag
// "ability_box") that ends a level: the form it unlocks, the level it wins
// and the spawn id of the level's boss, recorded as taken. The hero's pickup
// hands the three to LevelController::AddAbility.
//
// A box meant to unlock nothing says `none`; the default is `none` too, so a
// box whose form was never set is caught by the content rules.
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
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

  // The box's data on item, or null with one warning naming the item (the
  // pickup then skips its reward).
  static AbilityBoxAction* Of(eng::GameObject* item);

  MainConsts::Abilitys addAbility = MainConsts::Abilitys::none;         // scene-set
  MainConsts::LevelNames clearLevelName = MainConsts::LevelNames::none;  // scene-set
  std::string nameBossSpawn;                                             // scene-set
};
