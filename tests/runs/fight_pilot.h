#pragma once
// FightPilot: a scripted player's moves through one boss fight, decided
// frame by frame from what the fight shows. A level's scripted run asks a
// pilot for the buttons to hold before each frame while that boss fights;
// a pilot may read the world (eng::Find) for the boss's shots and parts.
#include <memory>
#include <string>

class EnemyActionCommon;

namespace level_runs {

// The buttons a scripted player holds through the next frame; the run
// presses and releases them so that each change is one edge.
struct HeldButtons {
  bool left = false;
  bool right = false;
  bool jump = false;
  bool fire = false;
  bool down = false;
};

// What a pilot sees before each frame of its fight.
struct FightView {
  const EnemyActionCommon* boss = nullptr;  // the boss fighting, alive
  float heroX = 0;
  float heroY = 0;
  bool heroGrounded = false;
  int frame = 0;  // frames since the boss's lines were passed
};

class FightPilot {
 public:
  virtual ~FightPilot() = default;
  virtual HeldButtons Step(const FightView& view) = 0;
};

}  // namespace level_runs
