/*
 * Decides at level start which spawn anchors give their item, by comparing each anchor's full name
 * with the slot's list of taken ids. The same name goes into the take action, so what a pickup
 * records is what the next load looks for.
 */
#include "gameplay/level/level_spawns.h"

#include <algorithm>
#include <vector>

#include "gameplay/core/spawn_object.h"
#include "gameplay/level/level_context.h"
#include "gameplay/level/level_log.h"

void LevelSpawns::CheckSpawns() {
  GlobalManager* manager = level_.refs.globalManager.get();
  ModelSlots* slots = level_.refs.modelSlots.get();
  eng::GameObject* root = level_.refs.objScene.get();
  if (!manager || !slots || !root) {
    LevelLog::Warn("no scene manager, slot model or level root; no spawn is shown");
    return;
  }
  const MainConsts::LevelNames level = manager->GetNextScene();
  const auto taken = slots->GetSpawnObjList(level);
  // Collected first: a spawn adds its item under the anchor.
  const std::vector<SpawnObject*> anchors = root->GetComponentsInChildren<SpawnObject>(true);
  for (SpawnObject* anchor : anchors) {
    std::string id = anchor->GetFullName();
    // A null list means nothing counts as taken, so the anchor spawns.
    if (taken && std::find(taken->begin(), taken->end(), id) != taken->end()) anchor->SetHideMode();
    else anchor->Spawn(TakeAction(slots, level, std::move(id)));
  }
}

// Runs long after this call, at pickup, so it holds a reference it can test instead of the raw
// pointer.
std::function<void()> LevelSpawns::TakeAction(ModelSlots* slots, MainConsts::LevelNames level, std::string id) {
  eng::Ref<ModelSlots> model(slots);
  return [model, level, id = std::move(id)] {
    ModelSlots* s = model.get();
    if (!s) return;
    s->AddSpawnObjInList(level, id);
    s->Save();
  };
}
