#pragma once
// SpawnObject: an anchor under "50_plane" whose item shows only until the
// hero takes it. The item's spawn id is block + "_" + nameObj + "_" + number;
// once the id is in the slot's spawn list of the level, later loads of the
// level hide the item (active mode) or do not make it (template mode).
//
// The level controller's start step calls Spawn(take) or SetHideMode() for
// every anchor; the hero's pickups call Take() on the item's spawn, found by
// SpawnObject::FindFor.
//
// Active mode: sampleSpawnObj is an object of the scene that is shown or
// hidden. Template mode: sampleSpawnObj is a template; Spawn makes one
// instance under the anchor at its local origin, keeping the template's
// local rotation and scale, named with the spawn id. Either way the item gets
// a SpawnItemLink back to this anchor.
//
// An anchor without sampleSpawnObj is one warning naming it; nothing is shown
// or made, and its take action is still set (a boss encounter or a cut scene
// uses such an anchor only for its taken state).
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
    t.method("Take", &T::Take);
  }

  // The spawn id; fills nameObj with the anchor's name the first time when
  // it is "".
  std::string GetFullName();
  // Shows (active mode) or makes (template mode) the item and links it back
  // here; take then records the spawn as taken.
  void Spawn(std::function<void()> take);
  // The item stays hidden (active mode) or is not made; no take action.
  void SetHideMode();
  // Runs the take action when set.
  void Take();

  // The spawn an item belongs to: the anchor its SpawnItemLink names (on the
  // item or, for a part of it, an ancestor) when that anchor still lives,
  // else the nearest SpawnObject on the item or an ancestor; null when there
  // is none (the caller warns: its taking is then not recorded).
  static SpawnObject* FindFor(eng::GameObject* item);

  // True after SetHideMode, until a later Spawn: the item is taken and stays
  // away.
  bool IsHidden() const { return hidden_; }

  // The item made in template mode; null in active mode and before Spawn.
  eng::GameObject* GetSpawned() const { return spawned_.get(); }

  std::string block;
  std::string nameObj;
  std::string number;
  bool isActiveMode = false;
  eng::Ref<eng::GameObject> sampleSpawnObj;  // the item (active mode) or its template
  std::function<void()> takeAction;

 private:
  // The item shown or made, or null (a warning) without sampleSpawnObj.
  eng::GameObject* ShowOrMake();
  eng::GameObject* MakeInstance();
  void LinkBack(eng::GameObject& item);

  eng::Ref<eng::GameObject> spawned_;
  bool hidden_ = false;
};
