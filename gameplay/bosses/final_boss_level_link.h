#pragma once
// FinalBossLevelLink: what the final boss asks of the level. The level
// controller on "obj_common" implements it next to being a component; the
// boss casts the EnemyLevelLink component it found at its start step.
class FinalBossLevelLink {
 public:
  virtual ~FinalBossLevelLink() = default;

  // The final boss is dead: the game's ending (the outro follows later).
  virtual void GameOver() = 0;
};
