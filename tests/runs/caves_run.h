#pragma once
// CavesRun: the caves played from the begin checkpoint outside the cave
// mouth to the ability box, as a player who knows the way: over the rocks
// of the night field, past its hoppers and up to its life-up item, across
// the gallery's timed slabs, up the lift over the tall rock, down the shaft
// into the mine, past the falling stones, over the crystal fence, across the
// mine's timed slabs, on the trolley over the gap, past the approach's
// enemies and through the toad's fight, its moves played by the toad's
// pilot. No jump lifts the floor out of view.
#include "level_player.h"

namespace level_runs {

class CavesRun : public LevelPlayer {
 public:
  using LevelPlayer::LevelPlayer;

  // The whole run, until the level asks for the next scene.
  void Play();
  // From the begin checkpoint through the toad's fight, before the box.
  void PlayToTheAbilityBox();

  // The night field and the cave mouth, then the drop down the shaft.
  void CrossTheCaveMouth();
  // The mine tunnel from the shaft's foot to the trolley's checkpoint.
  void CrossTheMine();
  // Aboard the trolley, over the gap, off onto the far ledge.
  void RideTheTrolley();
  // Block A's shooter and hopper, then gate A|B into the arena, where the
  // toad appears and talks; two presses pass its lines.
  void IntoTheFight();
  // The toad's pilot plays the fight until the toad falls; then through the
  // gate on into the last room.
  void WinTheFightWithThePilot();

 private:
  // The lowest world y the camera shows (its orthographic size is 1).
  float ViewBottom();
  // Right held from before an obstacle until the hero is beyond it: a jump
  // at `from`, landed past `beyond`. All the while the floor it jumped from
  // stays in view, with a little of the ground below its top.
  void JumpOver(float from, float beyond);
  // Turns to face the enemy of that name and fires until it is dead.
  void ShootDown(const char* enemy);
  // Up the two ledges of the night field to the life-up item on the higher
  // one, and down again beyond them.
  void ClimbToTheLifeUp();
  // Onto the lift at its lowest, up beside the tall rock, over the rock's
  // top and down beyond it.
  void RideTheLiftOverTheRock();
};

}  // namespace level_runs
