/*
 * Both clip events lead to one method, which checks the object reference before it switches the
 * object on or off.
 */
#include "gameplay/scenery/set_active_obj_anim.h"

#include "engine/core/log.h"
#include "engine/core/type_builder.h"

ENG_REGISTER_COMPONENT(SetActiveObjAnim);

void SetActiveObjAnim::SetObjActive(bool active) {
  if (!obj) {
    eng::Log::Warning("SetActiveObjAnim on \"" + gameObject()->name() + "\": no obj to " + (active ? "show" : "hide"));
    return;
  }
  obj->SetActive(active);
}
