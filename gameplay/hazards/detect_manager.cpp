/*
 * Turns the hero's entry into a trigger zone into one call on its activator. Start fits the
 * collider to the level rectangle; after that isDetected is the latch tested on entry, and it
 * stays set until SetDetect(false) clears it.
 */
#include "gameplay/hazards/detect_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/type_builder.h"
#include "engine/physics/collider2d.h"
#include "gameplay/camera/level_rect.h"
#include "services/common/object_names.h"

ENG_REGISTER_COMPONENT(DetectManager);

void DetectManager::Start() { ShapeZone(); }

void DetectManager::ShapeZone() {
  auto* zone = gameObject()->GetComponent<eng::BoxCollider2D>();
  if (!zone) {
    Warn("collider", "no box collider for the zone");
    return;
  }
  auto size = LevelRect::SizeOf(gameObject(), "DetectManager \"" + gameObject()->name() + "\"");
  if (!size) return;
  zone->setOffset({0, 0});
  zone->setSize(*size);
}

void DetectManager::OnTriggerEnter2D(eng::Collider2D* other) {
  if (isDetected || !other || !other->CompareTag(ObjectTags::kPlayer)) return;
  // Latched before Activate runs, so a SetDetect(false) made from inside that call would not be
  // overwritten here.
  isDetected = true;
  if (!activator) {
    Warn("activator", "no activator to wake");
    return;
  }
  activator->Activate();
}

void DetectManager::Warn(const std::string& key, const std::string& text) {
  warned_(key, "DetectManager \"" + gameObject()->name() + "\": " + text);
}
