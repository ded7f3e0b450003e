#pragma once
// PlotItemBox: the data of a story item (tag "plot_box"): the story flag it
// sets, the level it marks won (or none), its icon id without "_small", and
// objSpawn, the name of the object whose SpawnObject records it as taken
// ("" = the item's own spawn). The hero reads it when it takes the item.
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "services/common/main_consts.h"

class PlotItemBox : public eng::Component {
  ENG_COMPONENT(PlotItemBox)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("plotItemType", &T::plotItemType);
    t.field("levelName", &T::levelName);
    t.field("idIconItem", &T::idIconItem);
    t.field("objSpawn", &T::objSpawn);
  }

  MainConsts::PlotData plotItemType = MainConsts::PlotData::intro;
  MainConsts::LevelNames levelName = MainConsts::LevelNames::none;
  std::string idIconItem;
  std::string objSpawn;
};
