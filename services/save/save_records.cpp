/*
 * Turns the save document into JSON text and back. Writing builds an ordered tree through the
 * ToJson overloads, with ListToJson calling them for list items; reading parses into a tree that
 * ReadList and the ReadItem specialisations walk. The two directions share nothing but the literal
 * member names, so a new or renamed field must be changed in both. A wrong kind of value throws
 * SaveFormatError, so a caller gets a complete document or none.
 */
#include "services/save/save_records.h"
#include "services/save/save_records_json.h"

#include <limits>
#include <type_traits>

namespace SaveRecords {

using OJson = nlohmann::ordered_json;

namespace {

// --- writing ----------------------------------------------------------------

OJson ToJson(const InputKeycodeSettings& s) {
  // The ordered type keeps members in the order they are assigned, so the order of these
  // statements is the order in the file.
  OJson j = OJson::object();
  j["virtualName"] = s.virtualName;
  j["physicKey"] = s.physicKey;
  return j;
}

OJson ToJson(const InputAxisSettings& s) {
  OJson j = OJson::object();
  j["virtualName"] = s.virtualName;
  j["physicKey"] = s.physicKey;
  return j;
}

OJson ToJson(const AbilitySaveData& a) {
  OJson j = OJson::object();
  // The bare number is stored, so renumbering the enumerators would change what existing saves
  // mean.
  j["type"] = static_cast<std::int32_t>(a.type);
  j["energyMaxCount"] = a.energyMaxCount;
  return j;
}

// The overloads for numbers, texts and MainConsts enumerations must stand above ListToJson:
// argument-dependent lookup does not search this namespace for such types when the template is
// instantiated.
OJson ToJson(std::int32_t v) { return v; }
OJson ToJson(const std::string& v) { return v; }
OJson ToJson(MainConsts::PlotData v) { return static_cast<std::int32_t>(v); }
OJson ToJson(MainConsts::LevelNames v) { return static_cast<std::int32_t>(v); }

// Declared early because the two call each other: a spawn record holds a list, and a list writes
// its items through ToJson.
template <class T>
OJson ListToJson(const SharedList<T>& list);

OJson ToJson(const SpawnListSaveData& s) {
  OJson j = OJson::object();
  j["levelName"] = static_cast<std::int32_t>(s.levelName);
  j["spawnList"] = ListToJson(s.spawnList);
  return j;
}

template <class T>
OJson ListToJson(const SharedList<T>& list) {
  if (!list) return nullptr;
  OJson a = OJson::array();
  for (const auto& item : *list) a.push_back(ToJson(item));
  return a;
}

// --- reading ----------------------------------------------------------------

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  // Gives texts such as "volumeConfig": expected a list. For a list item the name is that of the
  // list, without an index.
  throw SaveFormatError("\"" + where + "\": " + what);
}

// The member, or null when it is missing or null.
const nlohmann::json* Member(const nlohmann::json& object, const char* name) {
  // The returned pointer points into the parsed tree and is valid only while that tree lives.
  auto it = object.find(name);
  if (it == object.end() || it->is_null()) return nullptr;
  return &*it;
}

void RequireObject(const nlohmann::json& j, const std::string& where) {
  if (!j.is_object()) Fail(where, "expected an object");
}

std::int32_t ReadInt(const nlohmann::json& j, const std::string& where) {
  // True for signed and unsigned whole numbers; 3.0 is stored as a float and refused.
  if (!j.is_number_integer()) Fail(where, "expected a whole number");
  // Large unsigned values need their own test: 18446744073709551615 read as a signed 64-bit number
  // would become -1 and pass the range check below. Here it fails, as does 2147483648, one above
  // the limit.
  if (j.is_number_unsigned()) {
    auto u = j.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) Fail(where, "number out of range");
    return static_cast<std::int32_t>(u);
  }
  auto v = j.get<std::int64_t>();
  if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
    Fail(where, "number out of range");
  return static_cast<std::int32_t>(v);
}

std::string ReadText(const nlohmann::json& j, const std::string& where) {
  if (!j.is_string()) Fail(where, "expected a text");
  return j.get<std::string>();
}

// Leaves out untouched when the member is missing or null, so the value set beforehand serves as
// the default.
void ReadIntMember(const nlohmann::json& o, const char* name, std::int32_t& out) {
  if (auto* m = Member(o, name)) out = ReadInt(*m, name);
}

void ReadTextMember(const nlohmann::json& o, const char* name, std::string& out) {
  if (auto* m = Member(o, name)) out = ReadText(*m, name);
}

// Has no general body, so a list of a new item type needs its own specialisation, placed above the
// first code that instantiates it.
template <class T>
T ReadItem(const nlohmann::json& j, const std::string& where);

template <class T>
SharedList<T> ReadList(const nlohmann::json& o, const char* name) {
  const nlohmann::json* m = Member(o, name);
  if (!m) return nullptr;
  if (!m->is_array()) Fail(name, "expected a list");
  auto list = NewList<T>();
  list->reserve(m->size());
  // Items skip the null test of Member: a null list is absent, but [50, null] throws, because null
  // is not a whole number.
  for (const auto& item : *m) list->push_back(ReadItem<T>(item, name));
  return list;
}

template <>
std::int32_t ReadItem<std::int32_t>(const nlohmann::json& j, const std::string& where) {
  return ReadInt(j, where);
}
template <>
std::string ReadItem<std::string>(const nlohmann::json& j, const std::string& where) {
  return ReadText(j, where);
}
template <>
MainConsts::PlotData ReadItem<MainConsts::PlotData>(const nlohmann::json& j, const std::string& where) {
  return static_cast<MainConsts::PlotData>(ReadInt(j, where));
}
template <>
MainConsts::LevelNames ReadItem<MainConsts::LevelNames>(const nlohmann::json& j, const std::string& where) {
  return static_cast<MainConsts::LevelNames>(ReadInt(j, where));
}
template <>
InputKeycodeSettings ReadItem<InputKeycodeSettings>(const nlohmann::json& j, const std::string& where) {
  RequireObject(j, where);
  InputKeycodeSettings s;
  ReadTextMember(j, "virtualName", s.virtualName);
  ReadIntMember(j, "physicKey", s.physicKey);
  return s;
}
template <>
InputAxisSettings ReadItem<InputAxisSettings>(const nlohmann::json& j, const std::string& where) {
  RequireObject(j, where);
  InputAxisSettings s;
  ReadTextMember(j, "virtualName", s.virtualName);
  ReadTextMember(j, "physicKey", s.physicKey);
  return s;
}
template <>
AbilitySaveData ReadItem<AbilitySaveData>(const nlohmann::json& j, const std::string& where) {
  RequireObject(j, where);
  AbilitySaveData a;
  // Starts from the record's default so that a missing type keeps it; the number goes through an
  // integer because ReadIntMember cannot fill an enumeration.
  std::int32_t type = static_cast<std::int32_t>(a.type);
  ReadIntMember(j, "type", type);
  a.type = static_cast<MainConsts::Abilitys>(type);
  ReadIntMember(j, "energyMaxCount", a.energyMaxCount);
  return a;
}
template <>
SpawnListSaveData ReadItem<SpawnListSaveData>(const nlohmann::json& j, const std::string& where) {
  RequireObject(j, where);
  SpawnListSaveData s;
  std::int32_t level = static_cast<std::int32_t>(s.levelName);
  ReadIntMember(j, "levelName", level);
  s.levelName = static_cast<MainConsts::LevelNames>(level);
  // Stays null when missing, so a spawn record can exist without its list.
  s.spawnList = ReadList<std::string>(j, "spawnList");
  return s;
}
template <>
SlotConfig ReadItem<SlotConfig>(const nlohmann::json& j, const std::string& where) {
  RequireObject(j, where);
  // The record's own defaults apply here, so a slot without lifeCount reads as 0, not as the -1 of
  // a default slot.
  SlotConfig s;
  ReadIntMember(j, "lifeCount", s.lifeCount);
  ReadIntMember(j, "coinCount", s.coinCount);
  ReadIntMember(j, "allCoinCount", s.allCoinCount);
  ReadIntMember(j, "lifeUpItemCount", s.lifeUpItemCount);
  s.plotDoneList = ReadList<MainConsts::PlotData>(j, "plotDoneList");
  s.abilityList = ReadList<AbilitySaveData>(j, "abilityList");
  s.levelsList = ReadList<MainConsts::LevelNames>(j, "levelsList");
  s.spawnTable = ReadList<SpawnListSaveData>(j, "spawnTable");
  return s;
}

AllSettings ReadSettings(const nlohmann::json& j) {
  RequireObject(j, "commonSettings");
  AllSettings s;
  s.keyboardConfig = ReadList<InputKeycodeSettings>(j, "keyboardConfig");
  s.gamepadConfig = ReadList<InputKeycodeSettings>(j, "gamepadConfig");
  s.gamepadAxisConfig = ReadList<InputAxisSettings>(j, "gamepadAxisConfig");
  s.volumeConfig = ReadList<std::int32_t>(j, "volumeConfig");
  // Assigned only when present, which keeps an absent language apart from a stored empty text.
  if (auto* lang = Member(j, "languageConfig")) s.languageConfig = ReadText(*lang, "languageConfig");
  return s;
}

}  // namespace

OJson ToJson(const AllSettings& s) {
  OJson j = OJson::object();
  j["keyboardConfig"] = ListToJson(s.keyboardConfig);
  j["gamepadConfig"] = ListToJson(s.gamepadConfig);
  j["gamepadAxisConfig"] = ListToJson(s.gamepadAxisConfig);
  j["volumeConfig"] = ListToJson(s.volumeConfig);
  // Both branches are wrapped because a string and nullptr have no common type for the
  // conditional.
  j["languageConfig"] = s.languageConfig ? OJson(*s.languageConfig) : OJson(nullptr);
  return j;
}

OJson ToJson(const SlotConfig& s) {
  OJson j = OJson::object();
  j["lifeCount"] = s.lifeCount;
  j["coinCount"] = s.coinCount;
  j["allCoinCount"] = s.allCoinCount;
  j["lifeUpItemCount"] = s.lifeUpItemCount;
  j["plotDoneList"] = ListToJson(s.plotDoneList);
  j["abilityList"] = ListToJson(s.abilityList);
  j["levelsList"] = ListToJson(s.levelsList);
  j["spawnTable"] = ListToJson(s.spawnTable);
  return j;
}

std::string ToJsonText(const LevelData& document) {
  OJson j = OJson::object();
  j["commonSettings"] = ToJson(document.commonSettings);
  j["slots"] = ListToJson(document.slots);
  // Indent -1 puts everything on one line, and false leaves non-ASCII characters unescaped. The
  // default error handler would throw on broken UTF-8.
  return j.dump(-1, ' ', false, OJson::error_handler_t::replace);
}

LevelData FromJsonText(const std::string& text) {
  // With exceptions off, a syntax error, including stray text after the document, gives a
  // discarded value, which must be tested before any other use. Syntax errors thus reach the
  // caller as SaveFormatError too.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded()) throw SaveFormatError("not JSON");
  if (!j.is_object()) throw SaveFormatError("the document is not a JSON object");
  // The text {} passes and gives a document with every part absent, while [] is refused above.
  LevelData d;
  if (auto* settings = Member(j, "commonSettings")) d.commonSettings = ReadSettings(*settings);
  d.slots = ReadList<SlotConfig>(j, "slots");
  return d;
}

}  // namespace SaveRecords
