#pragma once
// The save document: every user setting and the save slots, as plain
// records, and their JSON form (the JSON values of single records are in
// save_records_json.h).
//
// Lists are shared: copying a record copies its numbers and texts, while its
// lists stay the same list objects (the slot model hands out a slot's lists
// and expects appends to reach the store). A null list is an absent part,
// distinct from a present empty one: an absent part is written as JSON null
// and read back as absent, so a part the game has not made yet can never
// come back as a present list with wrong contents.
//
// JSON member names are the field names, in field order; enumerations and key
// codes are decimal integers. Enumeration values are kept as stored, also
// outside their named range (a hand-edited file): whoever indexes a table
// with one checks the range first.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "services/common/main_consts.h"

namespace SaveRecords {

template <class T>
using SharedList = std::shared_ptr<std::vector<T>>;

template <class T>
SharedList<T> NewList(std::vector<T> items = {}) {
  return std::make_shared<std::vector<T>>(std::move(items));
}

struct InputKeycodeSettings {
  std::string virtualName;
  std::int32_t physicKey = 0;  // key code; 0: none
  bool operator==(const InputKeycodeSettings&) const = default;
};

struct InputAxisSettings {
  std::string virtualName;
  std::string physicKey;  // "1-", "2+", or "" for none
  bool operator==(const InputAxisSettings&) const = default;
};

struct AllSettings {
  SharedList<InputKeycodeSettings> keyboardConfig;
  SharedList<InputKeycodeSettings> gamepadConfig;
  SharedList<InputAxisSettings> gamepadAxisConfig;
  SharedList<std::int32_t> volumeConfig;  // [music, sounds], percent
  std::optional<std::string> languageConfig;
};

struct AbilitySaveData {
  MainConsts::Abilitys type = MainConsts::Abilitys::standart;
  std::int32_t energyMaxCount = 0;  // -1: unlimited
  bool operator==(const AbilitySaveData&) const = default;
};

struct SpawnListSaveData {
  MainConsts::LevelNames levelName = MainConsts::LevelNames::city;
  SharedList<std::string> spawnList;
};

struct SlotConfig {
  std::int32_t lifeCount = 0;  // -1: DefaultValues::playerLife
  std::int32_t coinCount = 0;
  std::int32_t allCoinCount = 0;
  std::int32_t lifeUpItemCount = 0;
  SharedList<MainConsts::PlotData> plotDoneList;
  SharedList<AbilitySaveData> abilityList;
  SharedList<MainConsts::LevelNames> levelsList;
  SharedList<SpawnListSaveData> spawnTable;
};

struct LevelData {
  AllSettings commonSettings;
  SharedList<SlotConfig> slots;
};

// A text that is JSON but not a save document of this shape.
struct SaveFormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The document as compact JSON, members in field order, absent parts as
// null. Texts that are not valid UTF-8 are written with U+FFFD in place of
// the broken bytes rather than failing the save.
std::string ToJsonText(const LevelData& document);

// Parses a save text. A missing or null member takes the record's default
// (absent for lists and the language, 0 or "" otherwise); members the
// records do not know are ignored. Throws SaveFormatError for text that is
// not JSON or holds a member of the wrong kind.
LevelData FromJsonText(const std::string& text);

}  // namespace SaveRecords
