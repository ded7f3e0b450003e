#pragma once
// The save file on disk as the game's next start would read it: a slot,
// read by a store of its own, and the spawns a slot lists as taken in one
// level.
#include <memory>
#include <string>
#include <vector>

#include "services/common/main_consts.h"
#include "services/save/json_parser.h"
#include "services/save/save_records.h"

namespace saved_slot {

// The slot at that index, or an empty slot when the file holds fewer.
inline SaveRecords::SlotConfig Read(int index = 0) {
  auto store = std::make_shared<JsonParser>();
  store->LoadData();
  if (!store->allSaves.slots || static_cast<int>(store->allSaves.slots->size()) <= index) return {};
  return store->allSaves.slots->at(index);
}

// The spawn ids the slot lists as taken in that level (none when absent).
inline std::vector<std::string> TakenIn(const SaveRecords::SlotConfig& slot, MainConsts::LevelNames level) {
  if (!slot.spawnTable) return {};
  for (const auto& entry : *slot.spawnTable)
    if (entry.levelName == level && entry.spawnList) return *entry.spawnList;
  return {};
}

}  // namespace saved_slot
