#pragma once
// BigIslandRun: big_island played from its begin checkpoint to the outro as
// one player: the hero walks east hopping over the rest blocks' coins,
// passes every speaker line with "Jump", watches the toad's escape and the
// cell scene, and climbs to the ledge over the last rest block for its
// life-up item. Each boss, once its lines are passed, is fought by the
// pilot the fight's factory makes for it; a boss without one is fought by
// holding Fire while the hero hops, its life lowered to a few shots as it
// appears.
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "fight_pilot.h"
#include "level_player.h"

class EnemyActionCommon;

namespace level_runs {

class BigIslandRun : public LevelPlayer {
 public:
  using LevelPlayer::LevelPlayer;

  // The boss life a fight without a pilot is cut to.
  static constexpr int kShortLife = 4;

  // Plays until the level asks for the next scene; the frames it took, or
  // -1 when it did not within maxFrames.
  int PlayToTheEnd(int maxFrames);
  // The whole run within ten minutes of game time; a fatal failure says
  // where it stopped.
  void Play();
  // How many fights a pilot fought, and how many were shortened.
  int pilotedFights() const { return pilotedFights_; }
  int shortenedFights() const { return shortenedFights_; }

 private:
  // The boss now fighting (shown, alive), or null.
  static EnemyActionCommon* FightingBoss();
  // Over K's west end: from standing, three jumps (onto platform_k, its
  // step, and through the gate up onto the ledge); true once the third has
  // landed. Called each frame before it runs.
  bool ClimbStep(int& jumps, int& wait);
  // A short hop every 40 frames while walking, none on the ledge.
  void HopEvery40Frames(int frame, bool onTheLedge);
  // A frame of a fight: the pilot's buttons when the boss has one (asked
  // for once its lines are passed), else Fire held with the boss's life
  // cut short (and no hops on the ledge).
  void FightFrame(EnemyActionCommon& boss, int frame, bool onTheLedge);

  HeldButtons held_;
  // The fight a pilot was asked for, and the pilot (null: none).
  eng::Ref<EnemyActionCommon> pilotedBoss_;
  std::unique_ptr<FightPilot> pilot_;
  int pilotFrame_ = 0;
  int pilotedFights_ = 0;
  int shortenedFights_ = 0;
};

}  // namespace level_runs
