/*
 * Finds a story item's data and the spawn that records its taking. Both lookups return null on
 * failure, so callers must test the result.
 */
#include "gameplay/level/plot_item_box.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

ENG_REGISTER_COMPONENT(PlotItemBox);

namespace {
void Warn(const std::string& text) { eng::Log::Warning("PlotItemBox: " + text); }
}  // namespace

// A null item returns null silently; only an item without the component is warned about.
PlotItemBox* PlotItemBox::Of(eng::GameObject* item) {
  if (!item) return nullptr;
  auto* box = item->GetComponent<PlotItemBox>();
  if (!box) Warn("\"" + item->name() + "\" has none; the story item gives nothing");
  return box;
}

SpawnObject* PlotItemBox::FindSpawn() const {
  if (objSpawn.empty()) return SpawnObject::FindFor(gameObject());
  eng::GameObject* named = eng::Find(objSpawn);
  // Kept apart from the name lookup so the warning can tell a missing object from one without a
  // SpawnObject.
  SpawnObject* spawn = named ? named->GetComponent<SpawnObject>() : nullptr;
  if (!spawn)
    Warn("\"" + gameObject()->name() + "\" names \"" + objSpawn + "\" as its spawn, which " +
         (named ? "has no SpawnObject" : "is no active object") + "; its taking is not recorded");
  return spawn;
}
