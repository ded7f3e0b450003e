#pragma once
// WhiteCatRefightPilot: big_island's white cat fought frame by frame: face
// the cat and fire from within the shots' reach, jump a shot about to
// arrive, and step back when the tank comes close (through under the cat's
// ride instead when cornered).
#include "fight_pilot.h"

namespace level_runs {

class WhiteCatRefightPilot : public FightPilot {
 public:
  // How far the hero's shots reach.
  static constexpr float kShotReach = 1.6f;
  // Closer than this to the cat the hero steps back, kStepBack at least
  // when there is room for it.
  static constexpr float kTooClose = 0.55f;
  static constexpr float kStepBack = 0.3f;
  // The arena's floor the hero may use, from the arena's x.
  static constexpr float kArenaWidth = 2.3f;
  // A shot this near the hero and no higher than its head over its centre
  // is jumped.
  static constexpr float kShotNear = 0.45f;
  static constexpr float kShotOverHead = 0.4f;

  HeldButtons Step(const FightView& view) override;

 private:
  // Whether a cat's shot is about to hit a hero at (x, y).
  static bool ShotArriving(float x, float y);
  bool faceRight_ = true;  // the hero walked in facing right
  bool jumpHeld_ = false;
};

}  // namespace level_runs
