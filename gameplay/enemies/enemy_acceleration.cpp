/*
 * Scales a mover's step while the hero overlaps a box zone and restores it on leaving. The start
 * step saves the mover's deltaPos, which the exit handler later writes back. Both contact handlers
 * pass through IsHero, so without a mover they change nothing.
 */
#include "gameplay/enemies/enemy_acceleration.h"

#include "engine/core/type_builder.h"
#include "engine/physics/collider2d.h"
#include "gameplay/camera/level_rect.h"
#include "services/common/object_names.h"

ENG_REGISTER_COMPONENT(EnemyAcceleration);

void EnemyAcceleration::Start() {
  if (platformData)
    oldDelta = platformData->deltaPos;
  else
    Warn("mover", "no platformData mover; the zone changes no speed");
  ShapeZone();
  if (enemyActionCommon)
    enemyActionCommon->onStopAction.Subscribe(this, &EnemyAcceleration::StopActive);
  else
    Warn("enemy", "no enemyActionCommon; the mover is not stopped at a death");
}

void EnemyAcceleration::ShapeZone() {
  auto* zone = gameObject()->GetComponent<eng::BoxCollider2D>();
  if (!zone) {
    Warn("collider", "no box collider for the zone");
    return;
  }
  auto size = LevelRect::SizeOf(gameObject(), "EnemyAcceleration \"" + gameObject()->name() + "\"");
  if (!size) return;
  zone->setOffset({0, 0});
  // The offset may grow or shrink the zone: a 300 by 100 rectangle with offset (20, -10) gives a
  // 320 by 90 box.
  zone->setSize({size->x + offsetSizeCollider.x, size->y + offsetSizeCollider.y});
}

bool EnemyAcceleration::IsHero(eng::Collider2D* other) const {
  // The mover is tested here because both contact handlers use it without a check of their own.
  return isActive && platformData && other && other->gameObject()->CompareTag(ObjectTags::kPlayer);
}

void EnemyAcceleration::OnTriggerEnter2D(eng::Collider2D* other) {
  if (!IsHero(other)) return;
  platformData->deltaPos = platformData->deltaPos * accelerationCount;
}

void EnemyAcceleration::OnTriggerExit2D(eng::Collider2D* other) {
  if (!IsHero(other)) return;
  // Assigned rather than divided back, so even a factor of 0 is undone and no rounding error
  // builds up.
  platformData->deltaPos = oldDelta;
}

void EnemyAcceleration::StopActive() {
  if (platformData) platformData->SetActive(false);
}

void EnemyAcceleration::Warn(const std::string& key, const std::string& text) {
  warned_(key, "EnemyAcceleration \"" + gameObject()->name() + "\": " + text);
}
