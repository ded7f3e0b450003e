#pragma once
// OldDuckRefightPilot: big_island's old duck fought walking up to it and
// back, firing all along, so that its thrown hat and its landings miss a
// hero who keeps moving; once the rounds are done the hero stands and fires.
#include "fight_pilot.h"

namespace level_runs {

class OldDuckRefightPilot : public FightPilot {
 public:
  // One round: a walk of kWalkFrames, right in even rounds and left in odd
  // ones, then kStandFrames standing.
  static constexpr int kWalkFrames = 45;
  static constexpr int kStandFrames = 60;
  static constexpr int kRounds = 12;

  HeldButtons Step(const FightView& view) override;
};

}  // namespace level_runs
