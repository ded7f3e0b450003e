#include "big_island_refight_pilots.h"

namespace level_runs {

std::unique_ptr<FightPilot> MakeBigIslandRefightPilot(const std::string& /*bossName*/) { return nullptr; }

}  // namespace level_runs
