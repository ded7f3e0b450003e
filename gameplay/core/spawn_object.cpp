/*
 * Shows or makes an anchor's item and leads a taken item back to its anchor. Spawn ends hide mode,
 * gets the item, links it back and stores the take action; SetHideMode drops that action, so a
 * Take after it does nothing.
 */
#include "gameplay/core/spawn_object.h"

#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/core/world.h"
#include "gameplay/core/spawn_item_link.h"

ENG_REGISTER_COMPONENT(SpawnObject);

namespace {

void Warn(const std::string& text) { eng::Log::Warning("SpawnObject: " + text); }

// The spawn the nearest link names, or the nearest SpawnObject, from o up.
SpawnObject* SpawnAbove(eng::GameObject* item) {
  // The whole ancestor chain is searched for links before any anchor counts, so a linked item
  // carried under another SpawnObject still resolves to its own spawn. A link whose spawn is gone
  // is passed over and the climb goes on.
  for (eng::GameObject* o = item; o; o = o->parent())
    if (auto* link = o->GetComponent<SpawnItemLink>())
      if (SpawnObject* spawn = link->spawn.get()) return spawn;
  for (eng::GameObject* o = item; o; o = o->parent())
    if (auto* spawn = o->GetComponent<SpawnObject>()) return spawn;
  return nullptr;
}

}  // namespace

std::string SpawnObject::GetFullName() {
  // The fallback is stored, so renaming the anchor later leaves the id unchanged. Block "a", name
  // "b" and number "1" give "a_b_1".
  if (nameObj.empty()) nameObj = gameObject()->name();
  return block + "_" + nameObj + "_" + number;
}

void SpawnObject::Spawn(std::function<void()> take) {
  hidden_ = false;
  if (eng::GameObject* item = ShowOrMake()) LinkBack(*item);
  takeAction = std::move(take);
}

void SpawnObject::SetHideMode() {
  hidden_ = true;
  // In template mode sampleSpawnObj is the template and not the item, so it is left alone.
  if (isActiveMode && sampleSpawnObj) sampleSpawnObj->SetActive(false);
  takeAction = nullptr;
}

void SpawnObject::Take() {
  if (takeAction) takeAction();
}

SpawnObject* SpawnObject::FindFor(eng::GameObject* item) {
  return item ? SpawnAbove(item) : nullptr;
}

eng::GameObject* SpawnObject::ShowOrMake() {
  if (!sampleSpawnObj) {
    Warn("\"" + gameObject()->name() + "\" has no sampleSpawnObj; nothing is shown");
    return nullptr;
  }
  if (!isActiveMode) return MakeInstance();
  sampleSpawnObj->SetActive(true);
  return sampleSpawnObj.get();
}

eng::GameObject* SpawnObject::MakeInstance() {
  // Instantiate keeps the template's local values under the anchor; only the
  // position moves to the anchor's own place.
  eng::GameObject* item = eng::Instantiate(sampleSpawnObj.get(), gameObject());
  if (!item) return nullptr;
  item->transform().setLocalPosition({0, 0, 0});
  item->setName(GetFullName());
  spawned_ = item;
  return item;
}

void SpawnObject::LinkBack(eng::GameObject& item) {
  auto* link = item.GetComponent<SpawnItemLink>();
  // An existing link is reused, so spawning the same scene object again does not stack a second
  // one.
  if (!link) link = item.AddComponent<SpawnItemLink>();
  link->spawn = this;
}
