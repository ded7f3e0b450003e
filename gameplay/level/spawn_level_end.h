#pragma once
// SpawnLevelEnd: an anchor whose item (the level's way out to the map) shows
// only once the level is won. With level `none` the item shows once the
// slot's story flag firstSmallIsland is set (the first island's story box
// has been taken); otherwise once the slot's won-level list holds level.
//
// Its start step reads the slot and makes the item: one instance of
// sampleSpawnObj under the anchor at its local origin, keeping the
// template's local rotation and scale. Without a slot model or a template it
// makes nothing (one warning naming the anchor).
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"
#include "services/common/main_consts.h"
#include "services/models/model_slots.h"

class SpawnLevelEnd : public eng::Component {
  ENG_COMPONENT(SpawnLevelEnd)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("level", &T::level);
    t.field("sampleSpawnObj", &T::sampleSpawnObj);
  }

  void Start() override;
  // Makes the item under the anchor.
  void SpawnObj();

  // Whether the slot shows the item: see above.
  bool IsWon() const;

  MainConsts::LevelNames level = MainConsts::LevelNames::none;  // scene-set
  eng::Ref<eng::GameObject> sampleSpawnObj;                       // scene-set template
  eng::Ref<ModelSlots> modelSlots;
};
