/*
 * Turns a slot's plot flags and won levels into a percentage, a row suffix and the next scene,
 * keeping no state between calls.
 */
#include "ui/menu/slot_progress.h"

#include <algorithm>

namespace SlotProgress {
namespace {
using MainConsts::LevelNames;
using MainConsts::PlotData;

bool HasFlag(const SaveRecords::SlotConfig& slot, PlotData flag) {
  const auto& list = slot.plotDoneList;
  // An unset list counts as the flag being absent, so NextScene sends such a slot to intro.
  return list && std::find(list->begin(), list->end(), flag) != list->end();
}
}  // namespace

int Percent(const SaveRecords::SlotConfig& slot) {
  int percent = HasFlag(slot, PlotData::firstSmallIsland) ? 10 : 0;
  // Entries are summed as listed, so a repeated level counts twice; firstSmallIsland, big_island
  // and one other level give 10 + 30 + 15 = 55.
  if (slot.levelsList)
    for (LevelNames level : *slot.levelsList) percent += level == LevelNames::big_island ? 30 : 15;
  return percent;
}

std::string AddText(int index, int percent) {
  return " " + std::to_string(index + 1) + " (" + std::to_string(percent) + "%)";
}

LevelNames NextScene(const SaveRecords::SlotConfig& slot) {
  // Checked first, so a slot holding firstSmallIsland without the intro flag still gets intro.
  if (!HasFlag(slot, PlotData::intro)) return LevelNames::intro;
  return HasFlag(slot, PlotData::firstSmallIsland) ? LevelNames::map : LevelNames::small_island;
}

}  // namespace SlotProgress
