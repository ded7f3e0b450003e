#pragma once
// BossSpots: the step between fixed spots shared by the toad and the
// cowduck. Spots are local x positions (relative to the arena) by index.
//
// StepToSpot(boss, spots, indexPos, delta):
//   1 indexPos += delta * faceDirection: a positive delta moves the boss
//     delta spots the way it looks;
//   2 the boss's local position = (spots[indexPos], its local y, 0);
//   3 at the first or last spot it always turns (Flip) to face the other
//     way; at an inner spot only when it looks away from the current hero
//     (looking right with the hero at or left of its x, or looking left with
//     the hero right of it), both in world x.
//
// Contracts: a step that leaves the table (a boss that stepped backward onto
// an end spot turned to face outward, and its next forward step) stops at
// the end spot, with one warning naming the boss. Without a current hero the
// inner-spot turn is skipped (one warning); the end-spot turn still happens.
#include <span>

#include "gameplay/enemies/boss_common.h"

namespace BossSpots {

void StepToSpot(BossCommon& boss, std::span<const float> spots, int& indexPos, int delta);

}  // namespace BossSpots
