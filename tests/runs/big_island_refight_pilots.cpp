#include "big_island_refight_pilots.h"

#include "big_island_cowduck_pilot.h"
#include "big_island_oldduck_pilot.h"
#include "big_island_whitecat_pilot.h"
#include "caves_toad_pilot.h"

namespace level_runs {

std::unique_ptr<FightPilot> MakeBigIslandRefightPilot(const std::string& bossName) {
  // The toad fights here in an arena of the caves arena's shape, and with
  // the same moves.
  if (bossName == "boss_toad") return MakeCavesToadPilot();
  if (bossName == "boss_cowduck") return std::make_unique<CowduckRefightPilot>();
  if (bossName == "boss_oldduck") return std::make_unique<OldDuckRefightPilot>();
  if (bossName == "boss_whitecat") return std::make_unique<WhiteCatRefightPilot>();
  return nullptr;
}

}  // namespace level_runs
