#pragma once
// PlotItemBox: the data of a story item (tag "plot_box"): the story flag it
// sets, the level it wins (or `none`), its icon id without the "_small"
// ending, and the spawn that records it as taken: the SpawnObject on the
// object named objSpawn, or with "" the item's own spawn
// (SpawnObject::FindFor). The hero's pickup hands the first three to
// LevelController::GetPlotBox and takes the spawn.
//
// The icon id also chooses achievements: one containing "cartridge" completes
// levelName, one containing "go_map" completes the first island.
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/reflect.h"
#include "gameplay/level/spawn_object.h"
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

  // The item's data, or null with one warning naming the item (the pickup
  // then skips its reward).
  static PlotItemBox* Of(eng::GameObject* item);

  // The spawn that records this item as taken. objSpawn names an active
  // object: its SpawnObject; "" : SpawnObject::FindFor(this item). Null with
  // one warning naming the item when objSpawn names no object or one without
  // a SpawnObject.
  SpawnObject* FindSpawn() const;

  MainConsts::PlotData plotItemType = MainConsts::PlotData::intro;  // scene-set
  MainConsts::LevelNames levelName = MainConsts::LevelNames::none;  // scene-set
  std::string idIconItem;                                           // scene-set
  std::string objSpawn;                                             // scene-set
};
