#include "gameplay/level/spawn_object.h"

ENG_REGISTER_COMPONENT(SpawnObject);

// STUB until the level's progress is built: the id and the look-up work,
// spawning shows nothing new and taking runs the action.

std::string SpawnObject::GetFullName() {
  if (nameObj.empty()) nameObj = gameObject()->name();
  return block + "_" + nameObj + "_" + number;
}

void SpawnObject::Spawn(std::function<void()> take) { takeAction = std::move(take); }

void SpawnObject::SetHideMode() {}

void SpawnObject::Take() {
  if (takeAction) takeAction();
}

SpawnObject* SpawnObject::FindFor(eng::GameObject* item) {
  for (eng::GameObject* o = item; o; o = o->transform().parent())
    if (auto* spawn = o->GetComponent<SpawnObject>()) return spawn;
  return nullptr;
}
