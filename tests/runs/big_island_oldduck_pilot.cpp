#include "big_island_oldduck_pilot.h"

namespace level_runs {

HeldButtons OldDuckRefightPilot::Step(const FightView& view) {
  HeldButtons held;
  held.fire = true;
  const int round = view.frame / (kWalkFrames + kStandFrames);
  const bool walking = view.frame % (kWalkFrames + kStandFrames) < kWalkFrames;
  if (round < kRounds && walking) (round % 2 ? held.left : held.right) = true;
  return held;
}

}  // namespace level_runs
