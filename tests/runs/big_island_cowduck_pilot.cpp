#include "big_island_cowduck_pilot.h"

#include <algorithm>

#include "engine/core/world.h"

namespace level_runs {

float CowduckRefightPilot::MilkAhead(float heroX, bool low) {
  float nearest = 1e6f;
  for (eng::GameObject* o : eng::AllObjectsInOrder(false)) {
    if (o->name() != "bullet_cowduck(Clone)") continue;
    const eng::Vec3 p = o->transform().position();
    if ((p.y <= kLowShotTop) == low && p.x > heroX - kHeroReach) nearest = std::min(nearest, p.x - heroX);
  }
  return nearest;
}

HeldButtons CowduckRefightPilot::Step(const FightView& view) {
  HeldButtons held;
  // A jump is one frame's press, with Fire let go; the next frame lets go
  // of Jump and fires again.
  held.jump = !jumpHeld_ && view.heroGrounded && MilkAhead(view.heroX, true) < kJumpDistance &&
              MilkAhead(view.heroX, false) > kHighShotClear;
  held.fire = !held.jump;
  jumpHeld_ = held.jump;
  return held;
}

}  // namespace level_runs
