#pragma once
// The JSON values of single save records, for code that works on the document
// below its text form (the text functions are in save_records.h).
#include <nlohmann/json.hpp>

#include "services/save/save_records.h"

namespace SaveRecords {

nlohmann::ordered_json ToJson(const AllSettings& settings);
nlohmann::ordered_json ToJson(const SlotConfig& slot);

}  // namespace SaveRecords
