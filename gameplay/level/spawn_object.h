#pragma once
// SpawnObject: an anchor under "50_plane" whose item shows only until the
// hero takes it. The item's spawn id is block + "_" + nameObj + "_" + number;
// once the id is in the slot's spawn list of the level, later loads of the
// level hide the item (active mode) or do not make it (template mode).
//
// The level controller's start step calls Spawn(take) or SetHideMode() for
// every anchor; the hero's pickups call Take() on the item's spawn, found by
// SpawnObject::FindFor.
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"

class SpawnObject : public eng::Component {
  ENG_COMPONENT(SpawnObject)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("block", &T::block);
    t.field("nameObj", &T::nameObj);
    t.field("number", &T::number);
    t.field("isActiveMode", &T::isActiveMode);
    t.field("sampleSpawnObj", &T::sampleSpawnObj);
  }

  // The spawn id; fills nameObj with the anchor's name the first time when
  // it is "".
  std::string GetFullName();
  // Shows (active mode) or makes (template mode) the item; take then records
  // the spawn as taken.
  void Spawn(std::function<void()> take);
  // The item stays hidden (active mode) or is not made.
  void SetHideMode();
  // Runs the take action when set.
  void Take();

  // The spawn an item belongs to: the anchor that made or showed it when it
  // still knows, else the nearest SpawnObject on the item or an ancestor;
  // null when there is none.
  static SpawnObject* FindFor(eng::GameObject* item);

  std::string block;
  std::string nameObj;
  std::string number;
  bool isActiveMode = false;
  eng::Ref<eng::GameObject> sampleSpawnObj;  // the item (active mode) or its template
  std::function<void()> takeAction;
};
