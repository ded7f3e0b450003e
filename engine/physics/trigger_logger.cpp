/*
 * Logs the owning object's name on each trigger-enter call; a null collider or one without an
 * object is skipped silently.
 */
#include "engine/physics/trigger_logger.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/physics/collider2d.h"

namespace eng {

ENG_REGISTER_COMPONENT(TriggerLogger);

void TriggerLogger::OnTriggerEnter2D(Collider2D* other) {
  if (!other || !other->gameObject()) return;
  Log::Info("trigger enter: " + other->gameObject()->name());
}

}  // namespace eng
