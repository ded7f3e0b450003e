#pragma once
// The scripted player's moves in big_island's refights of the toad, the
// cowduck, the old duck and the white cat.
#include "fight_pilot.h"

namespace level_runs {

// The pilot for the boss of that object name ("boss_cowduck", ...), or null
// when the boss is not one of these refights.
std::unique_ptr<FightPilot> MakeBigIslandRefightPilot(const std::string& bossName);

}  // namespace level_runs
