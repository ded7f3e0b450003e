/*
 * Throws the hero's body upward when the spring meets something while falling. The lock and the
 * fall are tested before the overlap query, so the query is skipped on other steps. A bounce sets
 * the lock, and the delayed JumpEnd lifts it.
 */
#include "gameplay/player/player_spring.h"

#include "engine/core/game_object.h"
#include "engine/core/type_builder.h"
#include "gameplay/player/check_ground.h"
#include "gameplay/player/sensor_box.h"
#include "services/common/object_names.h"

ENG_REGISTER_COMPONENT(PlayerSpring);

void PlayerSpring::Start() {
  player_sensor::HalfExtents half{offsetX, offsetY};
  // Without a box collider the offsets stay at their default of 0 and the sensing box shrinks to a
  // point.
  if (player_sensor::MeasureAndDisableCollider(*gameObject(), "PlayerSpring", half)) {
    offsetX = half.x;
    offsetY = half.y;
  }
}

void PlayerSpring::FixedUpdate() {
  if (allowJump && IsAllowVelocity() && IsAllowJump()) Bounce();
}

bool PlayerSpring::IsAllowVelocity() const { return rbPlayer && rbPlayer->velocity().y < 0; }

bool PlayerSpring::IsAllowJump() const {
  for (eng::Collider2D* c : player_sensor::OverlapAround(*gameObject(), {offsetX, offsetY}))
    if (IsSpringTag(c->gameObject()->tag())) return true;
  return false;
}

bool PlayerSpring::IsSpringTag(const std::string& tag) {
  return tag == ObjectTags::kEnemyDamage || CheckGround::IsGroundTag(tag);
}

void PlayerSpring::Bounce() {
  // The falling speed is dropped first, so a long fall does not eat up part of the spring's force.
  rbPlayer->setVelocity({0, 0});
  rbPlayer->AddForce(springForce, eng::ForceMode2D::Force);
  allowJump = false;
  Invoke(&PlayerSpring::JumpEnd, kBounceLockSeconds);
  if (playerController) {
    playerController->EnergyMinus();
  }
  gameObject()->SetActive(false);
  if (playerController) playerController->SoundPlay(kSound);
}
