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

HeldButtons WhiteCatRefightPilot::Step(const FightView& view) {
  HeldButtons held;
  held.fire = true;
  if (!view.boss) return held;
  const eng::Transform& cat = view.boss->gameObject()->transform();
  const eng::GameObject* hull = cat.Find(kHullPath);
  eng::GameObject* arena = eng::Find("arena_whitecat");
  if (!hull || !arena) return held;
  // The cat's spots lie at the arena's two ends; the stand is on the inner
  // side of the one it is on.
  const float spot = cat.position().x;
  const float middle = arena->transform().position().x + 1.16f;
  const float side = spot > middle ? 1.0f : -1.0f;  // the cat's side of the hero
  float target = spot - side * kStandOff;
  const eng::Vec3 h = hull->transform().position();
  if (h.y < kHullAloft) target = side > 0 ? std::min(target, h.x - kHullClear) : std::max(target, h.x + kHullClear);
  const bool catRight = side > 0;
  if (view.heroX < target - kThere) {
    held.right = true;
  } else if (view.heroX > target + kThere) {
    held.left = true;
  } else if (faceRight_ != catRight) {
    (catRight ? held.right : held.left) = true;  // one step to turn
  }
  if (held.right) faceRight_ = true;
  if (held.left) faceRight_ = false;
  // A jump is one frame's press; the next frame lets go.
  held.jump = !jumpHeld_ && view.heroGrounded && ShotArriving(view.heroX, view.heroY);
  jumpHeld_ = held.jump;
  return held;
}

}  // namespace level_runs
