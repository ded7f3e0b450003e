#pragma once
// The scripted player's moves in big_island's last fights: Legoman, the fat
// dog and, as grix, the Megadog.
#include "fight_pilot.h"

namespace level_runs {

// The pilot for the boss of that object name ("boss_legoman", ...), or null
// when the boss is not one of these fights.
std::unique_ptr<FightPilot> MakeBigIslandFinalFightPilot(const std::string& bossName);

}  // namespace level_runs
