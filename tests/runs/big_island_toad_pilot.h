#pragma once
// ToadRefightPilot: big_island's toad fought from its arena's west end,
// beyond the reach of its jumps and tongue: the hero walks back west holding
// Fire, turns to the toad once there, and shoots it down.
#include "fight_pilot.h"

namespace level_runs {

class ToadRefightPilot : public FightPilot {
 public:
  // The hero stops at this x, near the arena's west wall.
  static constexpr float kWestEndX = 4.9f;

  HeldButtons Step(const FightView& view) override;

 private:
  bool atTheWestEnd_ = false;
  bool turned_ = false;
};

}  // namespace level_runs
