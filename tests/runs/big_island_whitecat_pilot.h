#pragma once
// WhiteCatRefightPilot: big_island's white cat fought from a stand near the
// cat's spot, facing it and firing. There the cat's gun volleys, which fall
// as they fly, still pass over the hero's head; when the tank walks out the
// hero steps back to stay clear of its hull, and a shot about to hit the
// hero where it stands is jumped. When the cat rides the cable to its other
// spot the hero walks under it to the stand by that spot.
#include "engine/core/math.h"
#include "fight_pilot.h"

namespace level_runs {

class WhiteCatRefightPilot : public FightPilot {
 public:
  // Under the boss: the tank's hull, which walks out and rides with the cat.
  static constexpr const char* kHullPath = "obj_flip/body/tank/hull";
  // The stand: this far from the cat's spot, toward the arena's middle.
  static constexpr float kStandOff = 0.62f;
  // The hull is kept this far from the hero's centre while it is on the
  // deck (below kHullAloft); higher, it rides the cable over the hero.
  static constexpr float kHullClear = 0.5f;
  static constexpr float kHullAloft = 0.5f;
  // How near the hero counts as there.
  static constexpr float kThere = 0.04f;
  // The middle between the cat's spots (local x 4 and 228), from the
  // arena's x.
  static constexpr float kSpotsMiddle = 1.16f;
  // A shot this near the hero, at a height between the hero's feet and its
  // head, is jumped.
  static constexpr float kShotNear = 0.4f;
  static constexpr float kHeroFeet = -0.2f;  // from the hero's centre
  static constexpr float kHeroHead = 0.2f;

  HeldButtons Step(const FightView& view) override;

 private:
  // Whether a cat's shot is about to hit a hero standing at (x, y).
  static bool ShotArriving(float x, float y);
  // Where the hero should stand: by the cat's spot (on the inner side, at
  // catRight when the cat is on the right one), and clear of the hull
  // while it is on the deck.
  static float Stand(float spotX, bool catRight, const eng::Vec3& hull);
  bool faceRight_ = true;  // the hero walked in facing right
  bool jumpHeld_ = false;
};

}  // namespace level_runs
