/*
 * Keeps all saved data in memory in allSaves and moves it to and from one file. LoadData runs once
 * and fills allSaves, or leaves defaults when there is no usable file; the getters and setters
 * then work on memory, and SaveData writes the whole of it. The Save...Settings methods write at
 * once, while the Initialize and slot methods change memory only and need a later SaveData. A file
 * that cannot be used is moved aside before anything may be written in its place.
 */
#include "services/save/json_parser.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/core/world.h"
#include "services/save/binding_lists.h"
#include "services/save/crypting.h"

ENG_REGISTER_COMPONENT(JsonParser);

namespace {

constexpr const char* kTracePrefix = "[Json Parser]: ";

// Copies the map into the stored list position by position, in the map's own order, reusing the
// list object. With 6 stored entries and 8 bindings the list is extended to 8 and a warning
// logged; an absent list starts empty and takes the same path.
template <class Entry, class Map>
void OverwriteFromMap(SaveRecords::SharedList<Entry>& list, const Map& map, const char* listName) {
  if (!list) list = SaveRecords::NewList<Entry>();
  if (static_cast<int>(list->size()) < map.Count()) {
    eng::Log::Warning(std::string(kTracePrefix) + listName + " holds " + std::to_string(list->size()) +
                      " entries for " + std::to_string(map.Count()) + " bindings; extended");
    // Must come before the loop, which writes by index.
    list->resize(map.Count());
  }
  size_t i = 0;
  for (const auto& [name, value] : map) {
    (*list)[i].virtualName = name;
    (*list)[i].physicKey = value;
    ++i;
  }
}

// Makes a new list, so holders of the earlier one do not see the change.
template <class Entry, class Map>
SaveRecords::SharedList<Entry> ListFromMap(const Map& map) {
  auto list = SaveRecords::NewList<Entry>();
  for (const auto& [name, value] : map) list->push_back({name, value});
  return list;
}

template <class Map, class Entry>
Map MapFromList(const SaveRecords::SharedList<Entry>& list) {
  Map map;
  // An absent list gives an empty map, so the getters can be called before the settings exist.
  if (!list) return map;
  for (const Entry& e : *list) map.TryAdd(e.virtualName, e.physicKey);
  return map;
}

}  // namespace

// Keeps the object, and with it the unsaved state in allSaves, across scene changes.
void JsonParser::Awake() { eng::DontDestroyOnLoad(gameObject()); }

void JsonParser::Start() { LoadData(); }

// --- File -------------------------------------------------------------------

void JsonParser::LoadData() {
  if (loadDone_) return;
  // Set before the file is touched, so a failed load is not tried again either. A second load
  // would replace changes made in memory since the first.
  loadDone_ = true;

  const std::string path = GetPathSaves(saveFileName);
  const std::string folder = GetFolderSaves();
  if (!eng::Files::DirectoryExists(folder)) {
    if (!eng::Files::CreateDirectories(folder))
      eng::Log::Error(std::string(kTracePrefix) + "cannot create the save folder " + folder);
    // A folder that was not there holds no save file, so the defaults stay, whether or not it
    // could be created.
    return;
  }
  // No file is the normal case of a first start and is not reported.
  if (!eng::Files::FileExists(path)) return;

  std::string text;
  std::string reason;
  if (!eng::Files::ReadText(path, text)) reason = "it cannot be read";
  else if (ParseFileText(text, reason)) return;

  // Starts from fresh data whatever allSaves held before the failure.
  allSaves = LevelData{};
  const std::string problem = std::string(kTracePrefix) + "the save file " + path + " is unusable (" + reason + ")";
  if (KeepUnreadableFile()) {
    eng::Log::Error(problem + "; it is kept as " + path + badFileSuffix + " and defaults follow");
  } else {
    eng::Log::Error(problem + "; defaults follow");
    // The file is still in its place, so SaveData has to try the move again before it writes.
    unreadableFileWaiting_ = true;
  }
}

// Turns file text into allSaves. Returns false with reason filled in when a step fails; allSaves
// is then as it was before the call.
bool JsonParser::ParseFileText(const std::string& text, std::string& reason) {
  std::string json = text;
  if (isCrypt) {
    auto plain = Crypt::Crypting::Decrypt(text, CipherKey());
    // Catches only text that is not Base64. A wrong key gets through here and fails when the
    // result is read as JSON.
    if (!plain) {
      reason = "not Base64";
      return false;
    }
    json = std::move(*plain);
  }
  LogTrace("Load: " + json);
  try {
    // The assignment happens only once the whole text has been read; a SaveFormatError leaves
    // before it.
    allSaves = SaveRecords::FromJsonText(json);
  } catch (const SaveRecords::SaveFormatError& e) {
    reason = e.what();
    return false;
  }
  // Needs the parsed settings, so it comes after the read. Repairs stay in memory and reach the
  // file with the next save.
  RepairBindings();
  return true;
}

void JsonParser::RepairBindings() {
  for (const std::string& repair : BindingLists::Normalise(allSaves.commonSettings))
    eng::Log::Warning(std::string(kTracePrefix) + "bindings in the save file repaired: " + repair);
}

// Moves the file to its own path plus badFileSuffix. False means it could not be moved, and the
// caller must then not write over it.
bool JsonParser::KeepUnreadableFile() {
  const std::string path = GetPathSaves(saveFileName);
  std::string error;
  if (eng::Files::Move(path, path + badFileSuffix, &error)) return true;
  eng::Log::Error(std::string(kTracePrefix) + "cannot move the unusable save file to " + path + badFileSuffix +
                  ": " + error);
  return false;
}

// Writes everything in allSaves. On false the changes are still in memory, so a later call can
// write them.
bool JsonParser::SaveData() {
  const std::string path = GetPathSaves(saveFileName);
  if (unreadableFileWaiting_) {
    // Writing now would replace the only copy of the unreadable file.
    if (!KeepUnreadableFile()) {
      eng::Log::Error(std::string(kTracePrefix) + "save skipped so that " + path + " is not lost");
      return false;
    }
    // Cleared only after the move succeeded; until then each save tries again and is skipped if
    // the move fails.
    unreadableFileWaiting_ = false;
  }
  const std::string folder = GetFolderSaves();
  // The folder is checked at each save too, since it may have been removed, or not created, since
  // the load.
  if (!eng::Files::DirectoryExists(folder) && !eng::Files::CreateDirectories(folder)) {
    eng::Log::Error(std::string(kTracePrefix) + "save failed: cannot create the folder " + folder);
    return false;
  }
  const std::string json = SaveRecords::ToJsonText(allSaves);
  LogTrace("Save: " + json);
  const std::string text = isCrypt ? Crypt::Crypting::Crypt(json, CipherKey()) : json;
  std::string error;
  // The line end is added after encryption. Decrypt skips blanks, so it does not count towards the
  // Base64 length on the next load.
  if (!eng::Files::WriteTextAtomic(path, text + platform_->lineEnd(), &error)) {
    eng::Log::Error(std::string(kTracePrefix) + "save to " + path + " failed: " + error);
    return false;
  }
  return true;
}

// Loading and saving both take the key from here, so files written while keyCrypt is empty can be
// read back the same way. A file written under one key does not load under another.
std::string JsonParser::CipherKey() const {
  if (!keyCrypt.empty()) return keyCrypt;
  eng::Log::Warning(std::string(kTracePrefix) + "keyCrypt is empty; the shipped key is used");
  return defaultKeyCrypt;
}

// --- Settings -----------------------------------------------------------------

bool JsonParser::IsSettingsInitialized() const { return allSaves.commonSettings.gamepadConfig != nullptr; }

// Replaces all three binding lists and resets the volumes, but leaves the language alone. Filling
// gamepadConfig is what makes IsSettingsInitialized true from here on.
void JsonParser::SettingsInitialize(const KeyMap& keyboard, const KeyMap& gamepad, const AxisMap& axis) {
  LogTrace("Settings Initialize");
  auto& s = allSaves.commonSettings;
  s.keyboardConfig = ListFromMap<InputKeycodeSettings>(keyboard);
  s.gamepadConfig = ListFromMap<InputKeycodeSettings>(gamepad);
  s.gamepadAxisConfig = ListFromMap<InputAxisSettings>(axis);
  SettingsVolumeInitialize();
}

// Stores two volumes of 50 each, in memory only.
void JsonParser::SettingsVolumeInitialize() { allSaves.commonSettings.volumeConfig = SaveRecords::NewList<std::int32_t>({50, 50}); }

void JsonParser::SettingsLanguageInitialize(const std::string& code) { allSaves.commonSettings.languageConfig = code; }

JsonParser::KeyMap JsonParser::GetKeyboardSettings() const {
  return MapFromList<KeyMap>(allSaves.commonSettings.keyboardConfig);
}

JsonParser::KeyMap JsonParser::GetGamepadSettings() const {
  return MapFromList<KeyMap>(allSaves.commonSettings.gamepadConfig);
}

JsonParser::AxisMap JsonParser::GetGamepadAxisSettings() const {
  return MapFromList<AxisMap>(allSaves.commonSettings.gamepadAxisConfig);
}

// Hands out the stored list itself, not a copy of its numbers as the binding getters do: a change
// made through it changes allSaves. Null until volumes have been set or loaded.
JsonParser::SharedList<std::int32_t> JsonParser::GetVolumeSettings() const {
  return allSaves.commonSettings.volumeConfig;
}

std::optional<std::string> JsonParser::GetLanguageSettings() const { return allSaves.commonSettings.languageConfig; }

// The maps are taken over before the write, so the new bindings hold in memory even when the save
// fails and false is returned.
bool JsonParser::SaveInputSettings(const KeyMap& keyboard, const KeyMap& gamepad, const AxisMap& axis) {
  auto& s = allSaves.commonSettings;
  OverwriteFromMap(s.keyboardConfig, keyboard, "keyboardConfig");
  OverwriteFromMap(s.gamepadConfig, gamepad, "gamepadConfig");
  OverwriteFromMap(s.gamepadAxisConfig, axis, "gamepadAxisConfig");
  return SaveData();
}

// A null list does not stop the save: the old volumes stay and everything else in allSaves is
// still written.
bool JsonParser::SaveVolumeSettings(SharedList<std::int32_t> volumes) {
  if (volumes) allSaves.commonSettings.volumeConfig = std::move(volumes);
  else eng::Log::Warning(std::string(kTracePrefix) + "SaveVolumeSettings without a list; the stored volumes stay");
  return SaveData();
}

bool JsonParser::SaveLanguageSettings(const std::string& code) {
  SettingsLanguageInitialize(code);
  return SaveData();
}

// --- Slots --------------------------------------------------------------------

bool JsonParser::IsSlotsInitialized() const { return allSaves.slots != nullptr; }

// Discards any slots there were. A negative count is treated as 0, which still stores an empty
// list, so IsSlotsInitialized is true afterwards.
void JsonParser::SlotsInitialize(int count) {
  LogTrace("Slots Initialize");
  if (count < 0) {
    eng::Log::Warning(std::string(kTracePrefix) + "SlotsInitialize(" + std::to_string(count) + "): no slots made");
    count = 0;
  }
  auto slots = SaveRecords::NewList<SlotConfig>();
  // SetDefaultSlot runs once per slot because it makes new lists each time; copies of one slot
  // would share them, and progress in one would show in the others.
  for (int i = 0; i < count; ++i) slots->push_back(SetDefaultSlot(SlotConfig{}));
  allSaves.slots = std::move(slots);
}

// Takes the slot by value and returns it with the fields below reset. A field not named here keeps
// the value the argument came with.
JsonParser::SlotConfig JsonParser::SetDefaultSlot(SlotConfig slot) {
  using MainConsts::Abilitys;
  using MainConsts::LevelNames;
  slot.lifeCount = -1;
  slot.coinCount = 0;
  slot.allCoinCount = 0;
  slot.lifeUpItemCount = 0;
  slot.plotDoneList = SaveRecords::NewList<MainConsts::PlotData>();
  slot.abilityList = SaveRecords::NewList<AbilitySaveData>({{Abilitys::standart, -1}});
  slot.levelsList = SaveRecords::NewList<LevelNames>();
  slot.spawnTable = SaveRecords::NewList<SpawnListSaveData>();
  // Gives every level from city to big_island, both included, its own empty spawn list. The loop
  // counts through the enum values, so a level placed outside that range gets no entry.
  for (int level = static_cast<int>(LevelNames::city); level <= static_cast<int>(LevelNames::big_island); ++level)
    slot.spawnTable->push_back({static_cast<LevelNames>(level), SaveRecords::NewList<std::string>()});
  return slot;
}

// Guards the slot methods against bad indexes: with 3 slots, 0 to 2 pass, while -1 and 3 are
// logged under the operation's name and refused. With no slot list the count is 0 and every index
// is refused.
bool JsonParser::IsSlotIndexValid(int index, const char* operation) const {
  const int count = allSaves.slots ? static_cast<int>(allSaves.slots->size()) : 0;
  if (index >= 0 && index < count) return true;
  eng::Log::Warning(std::string(kTracePrefix) + operation + "(" + std::to_string(index) + "): no such slot (" +
                    std::to_string(count) + " slots); skipped");
  return false;
}

JsonParser::SlotConfig JsonParser::GetSlot(int index) const {
  // The fallback is a plain SlotConfig, without the values SetDefaultSlot would fill in.
  if (!IsSlotIndexValid(index, "GetSlot")) return SlotConfig{};
  // The numbers are copied, but the lists inside are shared with the stored slot. Adding to such a
  // list changes allSaves directly, while a changed number needs SetSlot.
  return (*allSaves.slots)[index];
}

void JsonParser::SetSlot(int index, const SlotConfig& slot) {
  if (!IsSlotIndexValid(index, "SetSlot")) return;
  (*allSaves.slots)[index] = slot;
}

void JsonParser::ClearSlot(int index) {
  // The slot gets new lists, so a copy taken earlier with GetSlot keeps the old ones.
  if (!IsSlotIndexValid(index, "ClearSlot")) return;
  (*allSaves.slots)[index] = SetDefaultSlot(SlotConfig{});
}

// --- Paths and trace ------------------------------------------------------------

std::string JsonParser::GetFolderSaves() const {
  // A set override wins on every platform.
  if (!folderOverride_.empty()) return folderOverride_;
  const auto kind = platform_->kind();
  if (kind == eng::PlatformKind::IPhone || kind == eng::PlatformKind::Android) return platform_->persistentDataFolder();
  return platform_->applicationDataFolder() + "/Tolv";
}

std::string JsonParser::GetPathSaves(const std::string& name) const {
  return GetFolderSaves() + "/" + name + ownExtension;
}

// Gives a path from which a shipped file can be opened, which differs by platform. On Android the
// call also does work: it copies the file out each time, replacing the previous copy.
std::string JsonParser::GetPathStrings(const std::string& file_name, const std::string& extension) const {
  const std::string file = file_name + extension;
  switch (platform_->kind()) {
    case eng::PlatformKind::IPhone:
      return platform_->applicationDataFolder() + "/Raw/" + file;
    case eng::PlatformKind::MacDesktop:
      return platform_->streamingAssetsFolder() + "/" + file;
    case eng::PlatformKind::Android: {
      // Shipped files are not plain files there; a copy in the persistent
      // folder is what callers can open.
      const std::string copy = platform_->persistentDataFolder() + "/" + file;
      std::string text;
      std::string error;
      if (!eng::Files::ReadText(platform_->streamingAssetsFolder() + "/" + file, text))
        eng::Log::Warning(std::string(kTracePrefix) + "cannot read the shipped file " + file);
      else if (!eng::Files::WriteTextAtomic(copy, text, &error))
        eng::Log::Warning(std::string(kTracePrefix) + "cannot copy " + file + ": " + error);
      // The path is returned even when the read or the copy failed, so callers must be ready for a
      // missing file.
      return copy;
    }
    default:
      return platform_->applicationDataFolder() + "/StreamingAssets/" + file;
  }
}

void JsonParser::LogTrace(const std::string& message) const {
  // The message is already built by the caller, so switching isLog off saves the log line but not
  // the work of composing it.
  if (isLog) eng::Log::Info(kTracePrefix + message);
}
