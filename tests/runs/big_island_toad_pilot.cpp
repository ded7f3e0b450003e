#include "big_island_toad_pilot.h"

namespace level_runs {

HeldButtons ToadRefightPilot::Step(const FightView& view) {
  HeldButtons held;
  held.fire = true;
  if (!atTheWestEnd_) atTheWestEnd_ = view.heroX <= kWestEndX;
  if (!atTheWestEnd_) {
    held.left = true;
  } else if (!turned_) {
    held.right = true;  // one step to face the toad again
    turned_ = true;
  }
  return held;
}

}  // namespace level_runs
