#pragma once
// EnemyAcceleration: a zone placed with an enemy that walks on a mover.
// While the hero is inside the zone the mover runs faster; the enemy's death
// stops the mover.
//
// Start step: oldDelta = platformData's deltaPos; the own box collider gets
// offset (0, 0) and the own rectangle's size + offsetSizeCollider; StopActive
// is subscribed to enemyActionCommon's onStopAction.
// Contacts (while isActive), by colliders tagged "player": each entry
// multiplies the mover's deltaPos by accelerationCount (two entering
// colliders give the factor squared); any exit puts oldDelta back.
//
// Contracts: a missing mover, enemy, rectangle or box collider logs one
// warning naming the zone; the steps that need it are skipped.
#include <string>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/reflect.h"
#include "gameplay/enemies/enemy_action_common.h"
#include "gameplay/platforms/platform_move_action.h"

class EnemyAcceleration : public eng::Component {
  ENG_COMPONENT(EnemyAcceleration)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("accelerationCount", &T::accelerationCount);
    t.field("offsetSizeCollider", &T::offsetSizeCollider);
    t.field("platformData", &T::platformData);
    t.field("enemyActionCommon", &T::enemyActionCommon);
    t.method("StopActive", &T::StopActive);
  }

  void Start() override;
  void OnTriggerEnter2D(eng::Collider2D* other) override;
  void OnTriggerExit2D(eng::Collider2D* other) override;

  // The enemy died: its mover stops.
  void StopActive();

  // --- Scene-set fields ---------------------------------------------------
  float accelerationCount = 1;
  eng::Vec2 offsetSizeCollider;  // rectangle units
  eng::Ref<PlatformMoveAction> platformData;
  eng::Ref<EnemyActionCommon> enemyActionCommon;

  // --- Run-time fields ----------------------------------------------------
  eng::Vec2 oldDelta;
  bool isActive = true;

 private:
  void ShapeZone();
  // True for a live contact of the hero while the zone acts.
  bool IsHero(eng::Collider2D* other) const;
  void Warn(const std::string& key, const std::string& text);
  eng::WarnOnce warned_;
};
