/*
 * Tells a caller whether a hook is in reach, by an overlap query around its own object. The box is
 * measured once, at Start or at the first query, whichever comes first.
 */
#include "gameplay/player/player_hook.h"

#include "engine/core/game_object.h"
#include "engine/core/type_builder.h"
#include "gameplay/player/sensor_box.h"
#include "services/common/object_names.h"

ENG_REGISTER_COMPONENT(PlayerHook);

void PlayerHook::Start() { EnsureMeasured(); }

void PlayerHook::EnsureMeasured() {
  if (measured_) return;
  // Set before measuring, so a missing collider is not looked for again and the set offsets stay
  // in use.
  measured_ = true;
  player_sensor::HalfExtents half{offsetX, offsetY};
  player_sensor::MeasureAndDisableCollider(*gameObject(), "PlayerHook", half);
  offsetX = half.x;
  offsetY = half.y;
}

bool PlayerHook::AllowHung(eng::Ref<eng::GameObject>& curHook) {
  EnsureMeasured();
  for (eng::Collider2D* other : player_sensor::OverlapAround(*gameObject(), {offsetX, offsetY})) {
    if (other->tag() == ObjectTags::kHook) {
      curHook = other->gameObject();
      return true;
    }
  }
  // Cleared so that the caller does not keep a hook found by an earlier call.
  curHook = nullptr;
  return false;
}
