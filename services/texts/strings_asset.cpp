/*
 * Turns the JSON text of a text table into rows of one id and eight translations. FromJsonText
 * rejects a wrong outer shape as a whole, then ReadEntry fills one row at a time, matching each
 * JSON member against kTextMembers to find the field it belongs to. Problems inside a row are
 * warned about and do not stop the load.
 */
#include "services/texts/strings_asset.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "services/common/content_table.h"

namespace {

using Json = nlohmann::json;

// The text members of an entry, in the table's field order.
struct TextMember {
  // Pairs a JSON key with a pointer to the matching textStr field, so one assignment in ReadEntry
  // serves all the languages. A new language needs a row in kTextMembers, or its key is reported
  // as unknown.
  const char* key;
  std::string textStr::*field;
};
constexpr TextMember kTextMembers[] = {
    {"ruText", &textStr::ruText}, {"enText", &textStr::enText}, {"znText", &textStr::znText},
    {"frText", &textStr::frText}, {"itText", &textStr::itText}, {"deText", &textStr::deText},
    {"spText", &textStr::spText}, {"jpText", &textStr::jpText},
};

// The result points into the constant table, so it stays valid; null means the key is no text
// member.
const TextMember* FindTextMember(const std::string& key) {
  for (const auto& m : kTextMembers)
    if (key == m.key) return &m;
  return nullptr;
}

std::string EntryName(const std::string& table, size_t index, const std::string& id) {
  std::string where = "text table '" + table + "' entry " + std::to_string(index);
  return id.empty() ? where : where + " ('" + id + "')";
}

// One entry; false (with a warning) when it cannot be used at all.
bool ReadEntry(const std::string& table, size_t index, const Json& j, textStr& out) {
  if (!j.is_object() || !j.contains("id") || !j["id"].is_string()) {
    eng::Log::Warning(EntryName(table, index, "") + " has no text id; skipped");
    return false;
  }
  out.id = j["id"].get<std::string>();
  // Walks the members present, not the expected ones: a translation missing from the JSON is never
  // visited and keeps its default empty string, without a warning.
  for (auto it = j.begin(); it != j.end(); ++it) {
    // The id is already stored and is not in kTextMembers; without this skip every row would warn
    // about it.
    if (it.key() == "id") continue;
    const TextMember* member = FindTextMember(it.key());
    if (!member) {
      eng::Log::Warning(EntryName(table, index, out.id) + ": unknown member '" + it.key() + "' ignored");
      continue;
    }
    // Reads as out.*(member->field): the field chosen by the key, in this row.
    if (it.value().is_string()) out.*member->field = it.value().get<std::string>();
    else if (!it.value().is_null())
      eng::Log::Warning(EntryName(table, index, out.id) + ": " + it.key() + " is not a text; read as empty");
  }
  return true;
}

}  // namespace

std::shared_ptr<Strings> Strings::Load(const std::string& name) { return ContentTable::Load<Strings>(kFolder, name); }

std::shared_ptr<Strings> Strings::FromJsonText(const std::string& name, const std::string& jsonText,
                                               std::string* error) {
  const Json root = Json::parse(jsonText, nullptr, false);
  if (root.is_discarded()) return ContentTable::Fail<Strings>("text table '" + name + "' is not valid JSON", error);
  if (!root.is_object() || !root.contains("allTexts") || !root["allTexts"].is_array())
    return ContentTable::Fail<Strings>("text table '" + name + "' has no \"allTexts\" list", error);
  auto table = std::make_shared<Strings>();
  const Json& list = root["allTexts"];
  // Room for every row; skipped ones only leave spare capacity.
  table->allTexts.reserve(list.size());
  for (size_t i = 0; i < list.size(); ++i) {
    textStr entry;
    if (ReadEntry(name, i, list[i], entry)) table->allTexts.push_back(std::move(entry));
  }
  return table;
}
