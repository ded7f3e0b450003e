#pragma once
// OldDuckRefightPilot: big_island's old duck fought from where its fight
// opens, midway between its spots: the hero turns to the duck wherever it
// landed, holds Fire, and jumps its thrown hat as it skims the ground toward
// the hero (it flies back high, over the hero's head, and is not jumped).
#include "fight_pilot.h"

namespace level_runs {

class OldDuckRefightPilot : public FightPilot {
 public:
  // Under the boss: the duck's body, which its clips swing, and its hat.
  static constexpr const char* kBodyPath = "obj_flip/duck/body";
  static constexpr const char* kHatPath = "obj_flip/duck/hands/hat";
  // A hat at most this high skims the ground; it is jumped once it comes
  // this near the hero's centre.
  static constexpr float kLowHatTop = 0.3f;
  static constexpr float kJumpDistance = 0.45f;

  HeldButtons Step(const FightView& view) override;

 private:
  bool faceRight_ = true;  // the hero walked in facing right
  bool jumpHeld_ = false;
  float lastHatX_ = 0;
  bool seenHat_ = false;
};

}  // namespace level_runs
