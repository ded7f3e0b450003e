#include "big_island_final_fight_pilots.h"

namespace level_runs {

std::unique_ptr<FightPilot> MakeBigIslandFinalFightPilot(const std::string& /*bossName*/) { return nullptr; }

}  // namespace level_runs
