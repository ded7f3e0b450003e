#pragma once
// JsonParser: the save store. A component of the lasting services object
// "global_manager" that holds, for the whole run, one document in memory
// (every user setting and the save slots) and keeps it in one file,
// application-data folder + "/Tolv/qsv.grix" (the persistent-data folder on
// phones), as JSON, optionally enciphered with Crypt::Crypting.
//
// The store only keeps and writes; each service owns the defaults of its part
// and decides when to save. Nothing here writes the file except SaveData and
// the Save* operations.
//
// Failure contract:
//  - A missing folder or file loads nothing, silently.
//  - A file that cannot be read, deciphered or parsed is moved aside as
//    "qsv.grix.bad" (replacing an older one) with an error in the log, and
//    the document stays empty, so the services start as on a first start.
//  - A failed write logs an error (whatever isLog says), leaves the previous
//    file intact and returns false; the document in memory is unchanged.
//  - A save cut off by the end of the process leaves the previous file and
//    at most the temporary "qsv.grix.tmp", which the next save replaces.
//  - Out-of-range slot indices and other broken limits log a warning and the
//    step is skipped.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "services/save/ordered_map.h"
#include "services/save/platform_paths.h"
#include "services/save/save_records.h"
#include "services/common/service_order.h"

class JsonParser : public eng::Component {
  ENG_COMPONENT(JsonParser)
 public:
  using LevelData = SaveRecords::LevelData;
  using AllSettings = SaveRecords::AllSettings;
  using InputKeycodeSettings = SaveRecords::InputKeycodeSettings;
  using InputAxisSettings = SaveRecords::InputAxisSettings;
  using SlotConfig = SaveRecords::SlotConfig;
  using AbilitySaveData = SaveRecords::AbilitySaveData;
  using SpawnListSaveData = SaveRecords::SpawnListSaveData;
  template <class T>
  using SharedList = SaveRecords::SharedList<T>;
  // Binding maps: virtual-button name -> key code / axis text, in insertion order.
  using KeyMap = OrderedMap<std::int32_t>;
  using AxisMap = OrderedMap<std::string>;

  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("isCrypt", &T::isCrypt);
    t.field("isLog", &T::isLog);
    t.field("keyCrypt", &T::keyCrypt);
    t.executionOrder(ServiceOrder::SaveStore);
  }

  // The cipher key shipped with the game. Every file ever written with the
  // cipher on depends on it: never change it.
  static constexpr const char* defaultKeyCrypt = "T0lv-gr1x#Qs";
  static constexpr const char* ownExtension = ".grix";
  static constexpr const char* saveFileName = "qsv";
  static constexpr const char* badFileSuffix = ".bad";

  bool isCrypt = true;   // scene-set: encipher on save, decipher on load
  bool isLog = false;    // scene-set: trace lines to the log
  std::string keyCrypt = defaultKeyCrypt;  // scene-set; writer and reader must agree
  LevelData allSaves;    // every part absent until the load

  // The document lives for the run, so its object is kept across scenes.
  void Awake() override;
  // Loads the file.
  void Start() override;

  // --- File -----------------------------------------------------------------
  // Loads the file into the document, once per store; later calls do nothing.
  // Services call it (EnsureLoaded) before reading their part, so a start
  // order mistake cannot make them write defaults over an unread file.
  void LoadData();
  void EnsureLoaded() { LoadData(); }
  bool isLoaded() const { return loadDone_; }
  // Writes the whole document. False (and an error in the log) when the file
  // could not be written; the old file is then still there, unchanged.
  bool SaveData();

  // --- Settings ---------------------------------------------------------------
  // The settings are present once the gamepad-button list is (empty counts).
  bool IsSettingsInitialized() const;
  // New binding lists from the maps in their order, new volumes [50, 50];
  // the language is left alone. Does not write the file.
  void SettingsInitialize(const KeyMap& keyboard, const KeyMap& gamepad, const AxisMap& axis);
  void SettingsVolumeInitialize();
  void SettingsLanguageInitialize(const std::string& code);
  // New maps from the stored lists in list order (empty for an absent list;
  // a repeated name keeps its first entry).
  KeyMap GetKeyboardSettings() const;
  KeyMap GetGamepadSettings() const;
  AxisMap GetGamepadAxisSettings() const;
  // The stored volume list itself (null while absent): the audio service
  // changes its values in place.
  SharedList<std::int32_t> GetVolumeSettings() const;
  // The stored language code; absent or "" until the text service set one.
  std::optional<std::string> GetLanguageSettings() const;
  // The i-th pair of each map overwrites entry i of its list (name and
  // value); entries beyond the map's count stay. A list too short for its map
  // is extended (with a warning). Then SaveData; returns its result.
  bool SaveInputSettings(const KeyMap& keyboard, const KeyMap& gamepad, const AxisMap& axis);
  // Stores the given list object (a null list is refused with a warning),
  // then SaveData.
  bool SaveVolumeSettings(SharedList<std::int32_t> volumes);
  bool SaveLanguageSettings(const std::string& code);

  // --- Slots ------------------------------------------------------------------
  // The slot list is present (empty counts).
  bool IsSlotsInitialized() const;
  // A new list of count default slots. Does not write the file.
  void SlotsInitialize(int count);
  // The slot with every field at the default slot's values and new lists:
  // life -1, no coins, the standart form, six empty spawn lists.
  static SlotConfig SetDefaultSlot(SlotConfig slot);
  // A copy of slot index; its lists are the stored lists. An index outside
  // the list gives an empty slot (all lists absent) and a warning.
  SlotConfig GetSlot(int index) const;
  // Stores a copy of slot at index (skipped with a warning when out of range).
  void SetSlot(int index, const SlotConfig& slot);
  // Replaces slot index by a default slot (skipped with a warning when out of range).
  void ClearSlot(int index);

  // --- Paths and trace --------------------------------------------------------
  // The save folder: persistent data on phones, else application data + "/Tolv".
  std::string GetFolderSaves() const;
  // GetFolderSaves() + "/" + name + ownExtension.
  std::string GetPathSaves(const std::string& name) const;
  // The path of a read-only data file shipped with the game. On Android the
  // file is first copied from the shipped folder to the persistent folder.
  std::string GetPathStrings(const std::string& file_name, const std::string& extension) const;
  // "[Json Parser]: " + message at information level, when isLog is on.
  void LogTrace(const std::string& message) const;

  // Tests and tools: the platform facts used for folders and the line end
  // (null restores the engine's), and a folder that replaces the save folder.
  void SetPlatform(const PlatformPaths* platform) { platform_ = platform ? platform : &PlatformPaths::Engine(); }
  void SetFolderOverride(std::string folder) { folderOverride_ = std::move(folder); }

 private:
  // The key used for the cipher: keyCrypt, or the shipped key when it is empty.
  std::string CipherKey() const;
  // Turns the file text into the document; false with the reason when it
  // cannot be deciphered or parsed.
  bool ParseFileText(const std::string& text, std::string& reason);
  // Moves the unreadable file to "<path>.bad"; false when that failed.
  bool KeepUnreadableFile();
  void RepairBindings();
  bool IsSlotIndexValid(int index, const char* operation) const;

  const PlatformPaths* platform_ = &PlatformPaths::Engine();
  std::string folderOverride_;
  bool loadDone_ = false;
  bool unreadableFileWaiting_ = false;  // an unreadable file could not be moved aside yet
};
