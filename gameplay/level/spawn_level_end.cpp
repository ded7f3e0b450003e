/*
 * Decides once, at the start step, whether the anchor's item is due, and makes it then; a win
 * recorded later does not bring it up until Start runs again.
 */
#include "gameplay/level/spawn_level_end.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/core/world.h"

ENG_REGISTER_COMPONENT(SpawnLevelEnd);

void SpawnLevelEnd::Start() {
  modelSlots = ModelSlots::FindOnServices("SpawnLevelEnd");
  if (IsWon()) SpawnObj();
}

bool SpawnLevelEnd::IsWon() const {
  ModelSlots* slots = modelSlots.get();
  if (!slots) return false;
  if (level == MainConsts::LevelNames::none) return slots->IsPlotDone(MainConsts::PlotData::firstSmallIsland);
  auto won = slots->GetLevelsList();
  // The null test comes first because the list may be absent; that counts as not won.
  return won && std::find(won->begin(), won->end(), level) != won->end();
}

void SpawnLevelEnd::SpawnObj() {
  if (!sampleSpawnObj) {
    eng::Log::Warning("SpawnLevelEnd: \"" + gameObject()->name() + "\" has no sampleSpawnObj; nothing is made");
    return;
  }
  eng::GameObject* item = eng::Instantiate(sampleSpawnObj.get(), gameObject());
  if (item) item->transform().setLocalPosition({0, 0, 0});
}
