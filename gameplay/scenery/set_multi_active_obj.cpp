/*
 * Walks the list in order and switches each object on or off; a bad entry does not stop the ones
 * after it.
 */
#include "gameplay/scenery/set_multi_active_obj.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "gameplay/scenery/hero_release_link.h"

ENG_REGISTER_COMPONENT(SetMultiActiveObj);

void SetMultiActiveObj::SetAllActive() {
  HeroReleaseLink* level = HeroReleaseLink::Find();
  for (size_t i = 0; i < AllObjects.size(); ++i) {
    eng::GameObject* obj = AllObjects[i].Obj.get();
    if (!obj) {
      eng::Log::Warning("SetMultiActiveObj on \"" + gameObject()->name() + "\": AllObjects[" + std::to_string(i) +
                        "] names no object; skipped");
      continue;
    }
    const bool active = AllObjects[i].Active;
    // Without a level there is no hero to release, so the object is simply hidden.
    if (!active && level) level->ReleasePlayerFrom(obj);
    obj->SetActive(active);
  }
}
