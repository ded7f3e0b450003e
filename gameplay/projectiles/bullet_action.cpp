/*
 * Drives an object through its life one physics step at a time. FixedUpdate takes the step off the
 * remaining life, lets the turn and sprite counters run, and then either ends the object or moves
 * it. The SetParam family loads the life, motion mode and end action, and may be called again in
 * flight to replace them.
 */
#include "gameplay/projectiles/bullet_action.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type_builder.h"
#include "engine/core/world.h"

ENG_REGISTER_COMPONENT(BulletAction);

void BulletAction::Start() {
  if (!changeImg) changeImg = gameObject()->GetComponent<eng::SpriteRenderer>();
}

void BulletAction::FixedUpdate() {
  lifeSeconds -= eng::Time::fixedDeltaTime();
  RotateStep();
  SpriteStep();
  // Turning and sprite cycling come before this check, so they still run on the last step; only
  // the move is skipped. With a life of 1 and a step of 0.25, the object moves three times and
  // ends on the fourth step.
  if (LifeEnded()) return;
  if (isKinematic) return;
  const eng::Vec3 p = transform().position();
  transform().setPosition({p.x + curDir.x, p.y + curDir.y, 0});
}

void BulletAction::RotateStep() {
  if (rotateTime < 1) return;
  if (++rorateCounter < rotateTime) return;
  rorateCounter = 0;
  rorateAngle += kQuarterTurn;
  if (rorateAngle >= kFullTurn) rorateAngle = 0;
  transform().setRotation(static_cast<float>(rorateAngle));
}

void BulletAction::SpriteStep() {
  if (changeSprTime < 1) return;
  if (++changeCounter < changeSprTime) return;
  changeCounter = 0;
  if (sprList.empty()) {
    // Cycling through nothing: the index would run past the list.
    warned_("sprites", "BulletAction: no sprites to cycle on \"" + gameObject()->name() + "\"");
    return;
  }
  // The index is raised before use, so from 0 with three sprites the shown order is 1, 2, 0.
  if (++changeIndex >= static_cast<int>(sprList.size())) changeIndex = 0;
  if (!changeImg) {
    warned_("image", "BulletAction: no image to cycle sprites on \"" + gameObject()->name() + "\"");
    return;
  }
  changeImg->sprite = sprList[static_cast<size_t>(changeIndex)];
}

bool BulletAction::LifeEnded() {
  if (lifeSeconds > 0) return false;
  // The action may hand the object on (an arrow's hook going away); it is
  // destroyed after it either way.
  if (onDestroy) onDestroy();
  eng::Destroy(gameObject());
  return true;
}

void BulletAction::SetParam(float seconds, eng::Vec2 param, std::function<void()> onDestroyAction) {
  lifeSeconds = seconds;
  curDir = param;
  isKinematic = false;
  onDestroy = std::move(onDestroyAction);
}

void BulletAction::SetParamKinematic(float seconds, std::function<void()> onDestroyAction) {
  SetCommonParam(seconds, true, std::move(onDestroyAction));
}

// Leaves curDir alone, which is harmless for a kinematic object because FixedUpdate returns before
// reading it.
void BulletAction::SetCommonParam(float seconds, bool isKinema, std::function<void()> onDestroyAction) {
  lifeSeconds = seconds;
  isKinematic = isKinema;
  onDestroy = std::move(onDestroyAction);
}
