#include "big_island_whitecat_pilot.h"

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
    if (std::fabs(p.x - x) < kShotNear && p.y < y + kShotOverHead) return true;
  }
  return false;
}

HeldButtons WhiteCatRefightPilot::Step(const FightView& view) {
  HeldButtons held;
  held.fire = true;
  if (!view.boss) return held;
  eng::GameObject* arena = eng::Find("arena_whitecat");
  const float arenaLeft = arena ? arena->transform().position().x : view.heroX - kArenaWidth;
  const float arenaRight = arenaLeft + kArenaWidth;
  const float gap = view.boss->gameObject()->transform().position().x - view.heroX;
  const bool catRight = gap > 0;
  const bool roomBehind = catRight ? view.heroX - kStepBack > arenaLeft : view.heroX + kStepBack < arenaRight;
  bool right = false, left = false;
  if (std::fabs(gap) < kTooClose) {
    (roomBehind != catRight ? right : left) = true;  // away, or on under the cat's ride when cornered
  } else if (std::fabs(gap) > kShotReach || faceRight_ != catRight) {
    (catRight ? right : left) = true;  // into reach, or one step to turn
  }
  if (right) faceRight_ = true;
  if (left) faceRight_ = false;
  held.right = right;
  held.left = left;
  // A jump is one frame's press; the next frame lets go.
  held.jump = !jumpHeld_ && view.heroGrounded && ShotArriving(view.heroX, view.heroY);
  jumpHeld_ = held.jump;
  return held;
}

}  // namespace level_runs
