/*
 * Turns the JSON text of an icon table into a list of named sprites. FromJsonText checks the outer
 * shape and fails the whole table if it is wrong; ReadEntry then judges each row alone, so a bad
 * row costs only itself.
 */
#include "services/texts/icons_asset.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "services/common/content_table.h"

namespace {

using Json = nlohmann::json;

std::string EntryName(const std::string& table, size_t index) {
  return "icon table '" + table + "' entry " + std::to_string(index);
}

// One entry; false (with a warning) when it has no name.
bool ReadEntry(const std::string& table, size_t index, const Json& j, iconStr& out) {
  if (!j.is_object() || !j.contains("name") || !j["name"].is_string()) {
    eng::Log::Warning(EntryName(table, index) + " has no icon name; skipped");
    return false;
  }
  out.name = j["name"].get<std::string>();
  // A missing "sprite" becomes a null value here, so it takes the same silent no-picture path as
  // an explicit null.
  const Json sprite = j.value("sprite", Json());
  if (sprite.is_string()) out.sprite = eng::Sprite::Load(sprite.get<std::string>());
  else if (!sprite.is_null())
    eng::Log::Warning(EntryName(table, index) + " ('" + out.name + "'): sprite is not a sprite id; no picture");
  return true;
}

}  // namespace

std::shared_ptr<Icons> Icons::Load(const std::string& name) { return ContentTable::Load<Icons>(kFolder, name); }

std::shared_ptr<Icons> Icons::FromJsonText(const std::string& name, const std::string& jsonText, std::string* error) {
  // The false turns exceptions off: broken text comes back as a discarded value, tested next.
  const Json root = Json::parse(jsonText, nullptr, false);
  if (root.is_discarded()) return ContentTable::Fail<Icons>("icon table '" + name + "' is not valid JSON", error);
  if (!root.is_object() || !root.contains("iconList") || !root["iconList"].is_array())
    return ContentTable::Fail<Icons>("icon table '" + name + "' has no \"iconList\" list", error);
  auto table = std::make_shared<Icons>();
  const Json& list = root["iconList"];
  // i counts rows of the JSON list, so warnings name the right row even after earlier ones were
  // skipped.
  for (size_t i = 0; i < list.size(); ++i) {
    iconStr entry;
    if (ReadEntry(name, i, list[i], entry)) table->iconList.push_back(std::move(entry));
  }
  return table;
}
