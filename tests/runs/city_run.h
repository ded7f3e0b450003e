#pragma once
// CityRun: the city played from its begin checkpoint as a player who knows
// it would: through the side street, street A, the market street, up the
// lift onto the roofs, over their gaps, down into the alley and into the
// cowduck's square, where the hero wins the fight by jumping its volleys,
// and on to the ability box. The way passes every checkpoint, takes coins,
// the hidden ones among them, and the life-up item.
#include "level_player.h"

class EnemyActionCommon;

namespace level_runs {

class CityRun : public LevelPlayer {
 public:
  using LevelPlayer::LevelPlayer;

  // The whole run, until the level asks for the next scene.
  void Play();

 private:
  // The milk flies at two heights: low shots (at most this high) hit a
  // hero standing on the ground, high ones pass over its head.
  static constexpr float kLowShotTop = 0.3f;
  // How far ahead a low shot is when the hero jumps it.
  static constexpr float kJumpDistance = 1.0f;
  // How far a high shot must still be for a jump to come down before it.
  static constexpr float kHighShotClear = 1.5f;
  // How far behind the hero's centre a shot can still touch it.
  static constexpr float kHeroReach = 0.3f;

  void SideStreetAndStreetA();
  void MarketStreetAndTheLift();
  void TheRoofs();
  void TheAlleyAndTheSquare();
  void OnToTheAbilityBox();
  // A running jump from x over what lies ahead, until the hero lands.
  void JumpFrom(float x);
  // Holds Fire from where the hero stands until the enemy there is dead.
  void ShootDown(const char* name);
  void ExpectCheckpoint(const char* name);
  // The distance to the nearest low (or high) milk shot ahead of the hero
  // or still over it, or a large number.
  float MilkAhead(bool low);
  // The fight, won by jumping every volley that comes at the hero while
  // holding Fire; false if the hero dies or the frames run out.
  bool WinByDodging(const EnemyActionCommon& enemy, int maxFrames);
};

}  // namespace level_runs
