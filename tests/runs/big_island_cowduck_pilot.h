#pragma once
// CowduckRefightPilot: big_island's cowduck fought from where its fight
// opens. Its milk flies at two heights: the pilot holds Fire and jumps a low
// shot about to reach the hero, unless a high one would meet the jump.
#include "fight_pilot.h"

namespace level_runs {

class CowduckRefightPilot : public FightPilot {
 public:
  // A low shot flies at most this high: it hits a hero on the ground.
  static constexpr float kLowShotTop = 0.3f;
  // How far ahead a low shot is when the hero jumps it.
  static constexpr float kJumpDistance = 1.0f;
  // How far a high shot must still be for a jump to come down before it.
  static constexpr float kHighShotClear = 1.5f;
  // How far behind the hero's centre a shot can still touch it.
  static constexpr float kHeroReach = 0.3f;

  HeldButtons Step(const FightView& view) override;

  // The distance from heroX to the nearest low (or high) milk shot ahead of
  // it or still over it, or a large number.
  static float MilkAhead(float heroX, bool low);

 private:
  bool jumpHeld_ = false;
};

}  // namespace level_runs
