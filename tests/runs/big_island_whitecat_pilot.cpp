/*
 * Picks a standing place from the cat, the arena and the hull on each call, walks the hero there,
 * turns it to the cat and jumps arriving shots. Without a hull or an arena it only holds Fire.
 */
#include "big_island_whitecat_pilot.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/world.h"
#include "gameplay/enemies/enemy_action_common.h"

namespace level_runs {

bool WhiteCatRefightPilot::ShotArriving(float x, float y) {
  for (eng::GameObject* o : eng::AllObjectsInOrder(false)) {
    const std::string& n = o->name();
    if (n != "bullet_enemy(Clone)" && n != "bullet_whitecat_shell(Clone)") continue;
    const eng::Vec3 p = o->transform().position();
    if (std::fabs(p.x - x) < kShotNear && p.y > y + kHeroFeet && p.y < y + kHeroHead) return true;
  }
  return false;
}

// With the cat on the right at 2.0 the stand is 1.38; a hull on the deck at 1.7 pushes it back to
// 1.2. On the left the signs and the min turn round.
float WhiteCatRefightPilot::Stand(float spotX, bool catRight, const eng::Vec3& hull) {
  const float stand = catRight ? spotX - kStandOff : spotX + kStandOff;
  if (hull.y >= kHullAloft) return stand;
  return catRight ? std::min(stand, hull.x - kHullClear) : std::max(stand, hull.x + kHullClear);
}

HeldButtons WhiteCatRefightPilot::Step(const FightView& view) {
  HeldButtons held;
  held.fire = true;
  if (!view.boss) return held;
  const eng::Transform& cat = view.boss->gameObject()->transform();
  const eng::GameObject* hull = cat.Find(kHullPath);
  const eng::GameObject* arena = eng::Find("arena_whitecat");
  if (!hull || !arena) return held;
  const float spotX = cat.position().x;
  const bool catRight = spotX > arena->transform().position().x + kSpotsMiddle;
  const float stand = Stand(spotX, catRight, hull->transform().position());
  // The margin on both sides of the stand keeps the hero from stepping to and fro across it.
  if (view.heroX < stand - kThere) {
    held.right = true;
  } else if (view.heroX > stand + kThere) {
    held.left = true;
  } else if (faceRight_ != catRight) {
    (catRight ? held.right : held.left) = true;  // one step to turn
  }
  // Walking turns the hero too, so backing away from the cat is followed by a turning step on
  // arrival.
  if (held.right) faceRight_ = true;
  if (held.left) faceRight_ = false;
  // A jump is one frame's press; the next frame lets go.
  held.jump = !jumpHeld_ && view.heroGrounded && ShotArriving(view.heroX, view.heroY);
  jumpHeld_ = held.jump;
  return held;
}

}  // namespace level_runs
