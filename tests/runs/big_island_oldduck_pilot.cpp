/*
 * Holds Fire on every call, taps a direction when the duck's body changes sides, and jumps the hat
 * by comparing its distance to the hero with that of the previous call.
 */
#include "big_island_oldduck_pilot.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "gameplay/enemies/enemy_action_common.h"

namespace level_runs {

HeldButtons OldDuckRefightPilot::Step(const FightView& view) {
  HeldButtons held;
  held.fire = true;
  if (!view.boss) return held;
  const eng::Transform& duck = view.boss->gameObject()->transform();
  const eng::GameObject* body = duck.Find(kBodyPath);
  const eng::GameObject* hat = duck.Find(kHatPath);
  if (body) {
    const bool duckRight = body->transform().position().x > view.heroX;
    if (duckRight != faceRight_) {
      (duckRight ? held.right : held.left) = true;  // one step to turn
      faceRight_ = duckRight;
    }
  }
  if (hat) {
    const float x = hat->transform().position().x;
    // The first sighting only stores the hat's x. With the hero at 2.0, a hat moving from 2.5 to
    // 2.4 is coming, and 0.4 is inside the jump distance.
    const bool coming = seenHat_ && std::fabs(x - view.heroX) < std::fabs(lastHatX_ - view.heroX);
    const bool low = hat->transform().position().y < kLowHatTop;
    held.jump = !jumpHeld_ && view.heroGrounded && coming && low && std::fabs(x - view.heroX) < kJumpDistance;
    lastHatX_ = x;
    seenHat_ = true;
  }
  jumpHeld_ = held.jump;
  return held;
}

}  // namespace level_runs
