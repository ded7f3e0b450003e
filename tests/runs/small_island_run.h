#pragma once
// SmallIslandRun: small_island played from its begin checkpoint as a player
// who knows the controls would: block A's ground, the first meeting with the
// Megadog in B, the hooks and the climbs up through the gates, the ferries
// over the gaps, the checkpoints, spikes, hoppers and shooters of D to H,
// the hidden coin over D's hook, and the story box that finds the map.
#include <functional>

#include "level_player.h"

namespace level_runs {

class SmallIslandRun : public LevelPlayer {
 public:
  using LevelPlayer::LevelPlayer;

  // The whole crossing, until the level asks for the map.
  void Play();

  // Holds Right from the start until the gate into block B has scrolled and
  // the first meeting with the Megadog, a little further on, has played.
  void WalkIntoBlockB();
  // From block B's ground: on to hook_b_2, then a jump off it to the right
  // onto platform_b_1, where the hero stands still.
  void ClimbOntoPlatformB1() { ClimbOffHookOntoPlatform(kHookB2X); }
  // From block B's ground: hook_b_2, platform_b_1, the upward gate, block C.
  void ClimbIntoBlockC() { ClimbThroughUpwardGate(kHookB2X); }
  // From block C's platform_c_1: over the gap on platform_c_ferry.
  void RideTheFerryOverTheGap() { RideFerryOverGap(kFerryC); }
  // From the far ledge of block C's gap on to the story box, block by block;
  // afterLeg, when set, runs as each block's part is done.
  void CrossOnToTheStoryBox(const std::function<void()>& afterLeg = {});
  // Right held into the story box until it is taken.
  void TakeTheStoryBox() { TakeBox("plot_box_map"); }
  // Once ufo is won: Right held from the begin checkpoint into the big key's
  // box, which stands on the way and leads on to the map.
  void TakeTheBigKey();
  // With the big key: Right held from the begin checkpoint on to the
  // console, whose key scene leads on to the map.
  void UseTheBigKey();

  // Blocks D and E repeat B's climb and C's gap one storey up, 11.9 further
  // right; the steps take the hook's x and the gap's shift.
  static constexpr float kHookB2X = 8.0f;
  static constexpr float kStoreyShiftX = 11.9f;
  // From the ground left of the hook at hookX: on to the hook, then a jump
  // off it to the right onto the platform beyond, where the hero stands still.
  void ClimbOffHookOntoPlatform(float hookX);
  // The hook, the platform beyond it, and a jump up through the gate above
  // it onto the next block's platform.
  void ClimbThroughUpwardGate(float hookX);

  // A ferry over a gap: where the hero waits on the near ledge, the ferry
  // centre's two ends of its run, where the hero walks off on the far ledge
  // and the height it rides above.
  struct FerryRun {
    const char* ferry;
    float waitAtX, nearX, farX, offX, rideY;
  };
  static constexpr FerryRun kFerryC{"platform_c_ferry", 10.8f, 11.5f, 12.3f, 12.95f, 2.2f};
  static constexpr FerryRun kFerryE{"platform_e_ferry", 22.7f, 23.4f, 24.2f, 24.85f, 4.4f};
  static constexpr FerryRun kFerryG{"platform_g_ferry", 38.3f, 39.0f, 42.0f, 42.65f, 4.4f};
  // From the ledge left of a gap: to its right end, where the hero waits for
  // the ferry to come to the near side of the gap; on board it rides as a
  // child of the ferry's carrier strip to the far side and walks off onto the
  // far ledge.
  void RideFerryOverGap(const FerryRun& run);
  bool RidesFerry(const std::string& ferryName);
  // From the ground left of the hook at hookX: on to the hook and straight
  // up off it, through the hidden coin above it, and down again until the
  // hero stands or hangs once more.
  void JumpUpOffHookForTheHiddenCoin(float hookX);
};

}  // namespace level_runs
