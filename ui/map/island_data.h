#pragma once
// IslandData: one island of the map, in navigation order: its object (whose
// position places the marker; the one named "menu" is the way back to the
// main menu), its done mark, the scene it loads (`none`: nothing) and
// whether it is shown and reachable.
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"
#include "services/common/main_consts.h"
#include "ui/map/island_options.h"

struct IslandData {
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("tr", &T::tr);
    t.field("options", &T::options);
    t.field("levelName", &T::levelName);
    t.field("isActive", &T::isActive);
  }

  eng::Ref<eng::GameObject> tr;
  eng::Ref<IslandOptions> options;
  MainConsts::LevelNames levelName = MainConsts::LevelNames::none;
  bool isActive = false;
};
