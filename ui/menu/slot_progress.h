#pragma once
// What a save slot shows and where it leads, read from a slot record alone so
// the slot dialog and the tests share one answer.
#include <string>

#include "services/common/main_consts.h"
#include "services/save/save_records.h"

namespace SlotProgress {

// 10 for firstSmallIsland, plus 30 for a won big_island and 15 for any other
// won level. Not clamped: a slot with every level won shows more than 100.
int Percent(const SaveRecords::SlotConfig& slot);
// " <index + 1> (<percent>%)": the row suffix after the "int_slot_number" text.
std::string AddText(int index, int percent);
// intro while the intro has not been seen; then map once the small island is
// done; else small_island.
MainConsts::LevelNames NextScene(const SaveRecords::SlotConfig& slot);

}  // namespace SlotProgress
