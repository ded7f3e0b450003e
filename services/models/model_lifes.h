#pragma once
// ModelLifes: the hero's maximum life for one level, on the level scene's
// object "model_lifes". It fixes the maximum at the level's start from the
// current save slot and writes a new maximum back into the slot.
//
// Made anew with every load of a level scene: a maximum written during the
// level (SetLifeMax) is what the next load reads; curMaxLife keeps the value
// of this level's start.
//
// Start order: ServiceOrder::LevelModels, before the level controller, which
// reads GetLifeMax in its own start step.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"
#include "services/models/model_slots.h"
#include "services/common/service_order.h"

class ModelLifes : public eng::Component {
  ENG_COMPONENT(ModelLifes)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.executionOrder(ServiceOrder::LevelModels);
  }

  eng::Ref<ModelSlots> modelSlots;  // the slot model of "global_manager", taken at the start step
  int curMaxLife = 0;               // the maximum life fixed at the start step

  // Takes the slot model of "global_manager", then Init.
  void Start() override;
  // curMaxLife = the current slot's lifeCount, or DefaultValues::playerLife
  // when the slot stores -1 (its "default"). A stored value the hero cannot
  // play with is mended with a warning: below 1 gives the default, above
  // Consts::PlayerLifeCountLimit gives the limit. Without a slot model (a
  // warning) the default.
  void Init();

  int GetLifeMax() const { return curMaxLife; }
  // The current slot's lifeCount = count, written back into the store
  // (ModelSlots::SetLife); curMaxLife stays. A count outside
  // 1 .. Consts::PlayerLifeCountLimit is refused with a warning.
  void SetLifeMax(int count);
};
