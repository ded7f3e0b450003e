#pragma once
// CatSceneUseBigKey: the hero opens the way to big_island with the big key.
// DendyAction starts it when the slot holds the key.
//
//   Start          the slot model on "global_manager".
//   ShowCatScene   the hero stops; cover; trigger "anim_1"; HideCatScene at
//                  the animation's end; the hero's surprised head.
//   HideCatScene   direction reset, the scene object hidden, its spawn taken;
//                  cover hidden (no restore); the story flag useBigKey set and
//                  the slot saved; then the level leaves for the map.
//
// Contract: no slot model is one warning from the look-up; the flag is not
// set, the map still loads.
#include "engine/core/object.h"
#include "gameplay/encounters/cat_scene_common.h"
#include "services/models/model_slots.h"

class CatSceneUseBigKey : public CatSceneCommon {
  ENG_COMPONENT(CatSceneUseBigKey)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    CatSceneCommon::Describe(t);
  }

  void Start() override;
  void ShowCatScene() override;
  void HideCatScene() override;

  // --- Run-time fields ----------------------------------------------------
  eng::Ref<ModelSlots> modelSlots;
};
