/*
 * Plays the big-key animation, then records the plot step in the slot and leaves for the map; the
 * animation's end leads from the show step to the hide step.
 */
#include "gameplay/encounters/cat_scene_use_big_key.h"

#include "engine/core/type_builder.h"
#include "services/common/object_names.h"
#include "services/common/scene_lookup.h"

ENG_REGISTER_COMPONENT(CatSceneUseBigKey);

void CatSceneUseBigKey::Start() {
  modelSlots = SceneLookup::ComponentOn<ModelSlots>(ObjectNames::kServices, Who(), "ModelSlots");
}

void CatSceneUseBigKey::ShowCatScene() {
  if (!BeginScene()) return;
  ShowCover();
  Play("anim_1", &CatSceneUseBigKey::HideCatScene);
  HeadSurprise();
}

void CatSceneUseBigKey::HideCatScene() {
  EndScene();
  Stop(&CatSceneUseBigKey::HideCatScene);
  HideCover(false);
  // Set and saved before LoadMap, so the step is stored before the level is left.
  if (ModelSlots* slots = modelSlots.get()) {
    slots->SetPlotDone(MainConsts::PlotData::useBigKey);
    slots->Save();
  }
  if (CatSceneLevelLink* level = SceneLevel()) level->LoadMap();
}
