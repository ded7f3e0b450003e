#pragma once
// UfoRun: the ufo level played from its begin checkpoint to the ability box
// as a player who knows it would: over the outer deck's mine and its
// hopper, up the steps beside the tall bulkhead and down the far side, past
// the approach's enemies, through the portals, on the hover car's ride, and
// the white cat beaten by a hero who keeps moving, jumps its shots and keeps
// clear of its tank.
#include <vector>

#include "level_player.h"

class EnemyActionCommon;

namespace level_runs {

class UfoRun : public LevelPlayer {
 public:
  using LevelPlayer::LevelPlayer;

  // The whole run, until the level asks for the next scene.
  void Play();

 private:
  void OuterDeck();
  void OverTheBulkhead();
  void ApproachAndTheCar();
  void TheArena();
  // Walks right to x, then jumps with Right still held and lands.
  void JumpRightThenLand(float x);
  // Jumps straight up from where the hero stands and lands again.
  // (A step met near the top of the jump can catch the hero before it falls.)
  void JumpUp();
  float CameraY();
  // The enemy shots in flight (the cat's volleys and shells).
  static std::vector<eng::GameObject*> EnemyShots();
  // The hero's answer to the white cat, frame by frame until it falls:
  // face the cat and fire from within the shots' reach, jump a shot about
  // to arrive, and step back when the tank comes close.
  bool FightTheWhiteCat(const EnemyActionCommon& cat, float arenaLeft, float arenaRight, int maxFrames);
};

}  // namespace level_runs
