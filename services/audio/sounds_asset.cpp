/*
 * Builds a sound table from JSON in two stages. The text is parsed and both lists are checked
 * first, and a failure there yields no table at all. Then each entry is read on its own, so a bad
 * one costs only itself. Clips are loaded along the way, and streaming is set on a clip after it
 * loads.
 */
#include "services/audio/sounds_asset.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "services/common/content_table.h"

namespace {

using Json = nlohmann::json;
using MainConsts::LevelNames;

std::string EntryName(const std::string& table, const char* list, size_t index) {
  return "sound table '" + table + "' " + list + " entry " + std::to_string(index);
}

std::shared_ptr<eng::AudioClip> ReadClip(const Json& entry, const std::string& where) {
  // An absent key and an explicit null both arrive as null and give no clip without a warning,
  // while a number such as 5 is warned about. The entry must already be known to be an object,
  // since value() throws on other JSON types.
  const Json clip = entry.value("clip", Json());
  if (clip.is_string()) return eng::AudioClip::Load(clip.get<std::string>());
  if (!clip.is_null()) eng::Log::Warning(where + ": clip is not a clip name; no clip");
  return nullptr;
}

// The scene a theme entry names, by its LevelNames member name.
bool ReadSceneName(const Json& name, LevelNames& out) {
  if (!name.is_string()) return false;
  auto parsed = MainConsts::TryParse<LevelNames>(name.get<std::string>());
  if (parsed) out = *parsed;
  return parsed.has_value();
}

// The "stream" flag of a sound entry: false when absent.
bool ReadStreamFlag(const Json& entry, const std::string& where) {
  const Json flag = entry.value("stream", Json());
  if (flag.is_boolean()) return flag.get<bool>();
  if (!flag.is_null()) eng::Log::Warning(where + ": stream is neither true nor false; not streamed");
  return false;
}

bool ReadTheme(const std::string& table, size_t index, const Json& j, ThemeData& out) {
  const std::string where = EntryName(table, "themeList", index);
  // The order matters: contains() has to succeed before j["name"], because indexing a const object
  // with a missing key is undefined in this JSON library.
  if (!j.is_object() || !j.contains("name") || !ReadSceneName(j["name"], out.name)) {
    eng::Log::Warning(where + " does not name a scene; skipped");
    return false;
  }
  out.clip = ReadClip(j, where + " ('" + MainConsts::ToString(out.name) + "')");
  if (out.clip) out.clip->setStreamed(true);
  return true;
}

bool ReadSound(const std::string& table, size_t index, const Json& j, AudioData& out) {
  const std::string where = EntryName(table, "audioList", index);
  if (!j.is_object() || !j.contains("name") || !j["name"].is_string()) {
    eng::Log::Warning(where + " has no sound id; skipped");
    return false;
  }
  out.name = j["name"].get<std::string>();
  out.clip = ReadClip(j, where + " ('" + out.name + "')");
  const bool streamed = ReadStreamFlag(j, where + " ('" + out.name + "')");
  // The flag is only ever raised, never set to false, so an entry without it cannot undo streaming
  // already set on the same clip.
  if (out.clip && streamed) out.clip->setStreamed(true);
  return true;
}

}  // namespace

std::shared_ptr<Sounds> Sounds::Load(const std::string& name) { return ContentTable::Load<Sounds>(kFolder, name); }

std::shared_ptr<Sounds> Sounds::FromJsonText(const std::string& name, const std::string& jsonText,
                                             std::string* error) {
  // The false argument turns parse exceptions off; broken text comes back as a discarded value
  // instead.
  const Json root = Json::parse(jsonText, nullptr, false);
  if (root.is_discarded()) return ContentTable::Fail<Sounds>("sound table '" + name + "' is not valid JSON", error);
  for (const char* list : {"themeList", "audioList"})
    if (!root.is_object() || !root.contains(list) || !root[list].is_array())
      return ContentTable::Fail<Sounds>("sound table '" + name + "' has no \"" + list + "\" list", error);
  auto table = std::make_shared<Sounds>();
  const Json& themes = root["themeList"];
  for (size_t i = 0; i < themes.size(); ++i) {
    ThemeData entry;
    // A skipped entry leaves no gap: if entry 1 is rejected, entry 2 of the file becomes
    // themeList[1]. Warnings therefore count positions in the file, not in the finished list.
    if (ReadTheme(name, i, themes[i], entry)) table->themeList.push_back(std::move(entry));
  }
  const Json& sounds = root["audioList"];
  for (size_t i = 0; i < sounds.size(); ++i) {
    AudioData entry;
    if (ReadSound(name, i, sounds[i], entry)) table->audioList.push_back(std::move(entry));
  }
  return table;
}
