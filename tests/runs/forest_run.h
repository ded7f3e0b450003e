#pragma once
// ForestRun: the forest crossed as a player who knows it would, from its
// begin checkpoint to the ability box: the glade's hopper, the climb up the
// steps into the canopy, its hidden coins, its shooter and life-up item, the
// drop through the hole into the hollow, the hollow's enemies, the old
// approach blocks, and the old duck's fight won by moving.
#include "level_player.h"

namespace level_runs {

class ForestRun : public LevelPlayer {
 public:
  using LevelPlayer::LevelPlayer;

  // The whole crossing, until the level asks for the next scene.
  void Play();

  // The glade: the hopper shot on the flat, the coins along the floor, then
  // the three steps and the jump through the upward gate onto the first branch.
  void CrossTheGlade();
  // The canopy: along the branches, up to the life-up item, the shooter shot
  // down, and off the last branch's end through the hole into the hollow.
  void CrossTheCanopy();
  // The hollow: back left under the canopy for its coins, then on past its
  // checkpoint, the hopper and the shooter to the gate into block A.
  void CrossTheHollow();
  // Blocks A, A2 and A3: each enemy shot from a distance, the log wall
  // jumped once its stone has fallen.
  void CrossTheApproach();
  // Into the arena until the duck shows, its lines passed with Jump; then the
  // hero fights it walking up to it and back, firing all along.
  void FightTheDuck();

 private:
  void JumpRightTo(float x);
  void JumpUp();
  void WaitForTheScroll();
  int LifeUpItems();
};

}  // namespace level_runs
