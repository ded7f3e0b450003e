/*
 * Runs JsonParser against real files in a scratch folder, while a fake platform supplies the
 * folders, the line end and the platform kind. Many tests save with one store and load with
 * another, so they check what reached the disk and not just what is in memory. They go through the
 * file text, loading, failed writes, key bindings, volumes, language, slots and paths. An unusable
 * file is moved to a ".bad" name before new defaults are written, and if that move fails, the save
 * is refused so that the old bytes stay.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>

#include "engine/core/log.h"
#include "save_test_support.h"
#include "services/save/crypting.h"
#include "services/save/json_parser.h"
#include "services/input/model_input.h"
#include "services/save/save_records_json.h"

using namespace services_test;
using eng::LogLevel;
using MainConsts::LevelNames;

namespace {

// Stores are given the address of the platform member, and tests hold them as locals, so a store
// is gone before the platform, folder and log it works with.
class SaveStoreTest : public ::testing::Test {
 protected:
  std::string Path() const { return folder.path() + "/qsv.grix"; }
  std::string BadPath() const { return Path() + ".bad"; }
  std::shared_ptr<JsonParser> Store(bool crypt = false) { return MakeStore(folder.path(), &platform, crypt); }

  // What a first start writes: the input service's defaults, the text
  // service's language and the slot model's five slots.
  void FillAsFirstStart(JsonParser& store) {
    auto input = std::make_shared<ModelInput>();
    input->Init(&store);
    store.SettingsLanguageInitialize("en");
    store.SlotsInitialize(5);
  }

  ScratchFolder folder;
  FakePlatform platform;
  eng::LogCapture log;
};

// Makes writes of more than `bytes` bytes fail for as long as it lives.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error the store can handle, so it has to be set before the limit is
    // lowered.
    oldHandler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    // Only the soft limit changes. The hard limit stays as it was, which is what lets the
    // destructor raise the soft one again without special rights.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    // The limit goes back first, so the signal is still ignored for as long as the low limit
    // holds.
    setrlimit(RLIMIT_FSIZE, &old_);
    signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit old_{};
  sighandler_t oldHandler_;
};

}  // namespace

// --- The file text ----------------------------------------------------------------

TEST_F(SaveStoreTest, FirstStartWritesTheDefaultDocumentByteForByte) {
  auto store = Store();
  FillAsFirstStart(*store);
  ASSERT_TRUE(store->SaveData());
  EXPECT_EQ(ReadAll(Path()), DefaultDocumentJson() + "\n");
}

TEST_F(SaveStoreTest, LineEndIsThePlatformsOwn) {
  platform.lineEndText = "\r\n";
  auto store = Store();
  ASSERT_TRUE(store->SaveData());
  const std::string text = ReadAll(Path());
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  // The first '\n' is also the last character, so the JSON itself takes a single line.
  EXPECT_EQ(text.find('\n'), text.size() - 1);
}

TEST_F(SaveStoreTest, CipheredFileIsOneBase64LineThatDecipheresToTheTracedJson) {
  auto store = Store(/*crypt=*/true);
  // The save trace appears only with this on, and it shows the JSON before it is ciphered, which
  // gives the test its plain text.
  store->isLog = true;
  FillAsFirstStart(*store);
  log.Clear();
  ASSERT_TRUE(store->SaveData());

  std::string traced;
  // The prefix "[Json Parser]: Save: " is 21 characters long, so substr(21) leaves the JSON alone.
  for (const auto& line : log.lines())
    if (line.text.rfind("[Json Parser]: Save: ", 0) == 0) traced = line.text.substr(21);
  ASSERT_FALSE(traced.empty());
  EXPECT_EQ(traced, DefaultDocumentJson());

  const std::string text = ReadAll(Path());
  ASSERT_EQ(text.back(), '\n');
  // The line end is added after ciphering and is not part of the Base64 text, so it is cut off
  // before the alphabet check.
  const std::string line = text.substr(0, text.size() - 1);
  EXPECT_EQ(line.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
            std::string::npos);
  EXPECT_EQ(Crypt::Crypting::Decrypt(line, JsonParser::defaultKeyCrypt), traced);

  auto reader = Store(/*crypt=*/true);
  reader->LoadData();
  EXPECT_EQ(SaveRecords::ToJsonText(reader->allSaves), traced);
}

TEST_F(SaveStoreTest, ShippedKeyIsTwelvePrintableAsciiCharacters) {
  const std::string key = JsonParser::defaultKeyCrypt;
  EXPECT_EQ(key.size(), 12u);
  for (char c : key) EXPECT_TRUE(c >= 0x20 && c < 0x7F) << c;
  // A new store starts with the shipped key, so a reader and writer that set nothing agree.
  EXPECT_EQ(JsonParser().keyCrypt, key);
}

TEST_F(SaveStoreTest, KeyIsASettingWriterAndReaderMustShare) {
  auto writer = Store(true);
  writer->keyCrypt = "abcdefghijkl";
  writer->SettingsLanguageInitialize("fr");
  ASSERT_TRUE(writer->SaveData());
  const std::string written = ReadAll(Path());

  auto sameKey = Store(true);
  sameKey->keyCrypt = "abcdefghijkl";
  sameKey->LoadData();
  EXPECT_EQ(sameKey->GetLanguageSettings(), std::optional<std::string>("fr"));

  // This reader comes last because its failed load moves the file away. The wrong key yields
  // unusable text, so the file is treated like a damaged one and its bytes are kept under the
  // ".bad" name.
  auto shippedKey = Store(true);
  shippedKey->LoadData();
  EXPECT_EQ(shippedKey->GetLanguageSettings(), std::nullopt);
  EXPECT_EQ(ReadAll(BadPath()), written);
}

// --- Loading ------------------------------------------------------------------------

TEST_F(SaveStoreTest, MissingFolderIsCreatedAndNothingIsLoaded) {
  // Two folder levels are missing here, and loading has to make both.
  auto store = MakeStore(folder.path() + "/deeper/Tolv", &platform);
  store->LoadData();
  EXPECT_TRUE(std::filesystem::is_directory(folder.path() + "/deeper/Tolv"));
  // Loading creates the folder but writes no file; that is left to a save.
  EXPECT_FALSE(std::filesystem::exists(folder.path() + "/deeper/Tolv/qsv.grix"));
  EXPECT_FALSE(store->IsSettingsInitialized());
  EXPECT_FALSE(store->IsSlotsInitialized());
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(SaveStoreTest, FileWithByteOrderMarkLoads) {
  // The file starts with the three-byte UTF-8 mark and ends in "\r\n", neither of which the store
  // under test would write, and both must be accepted without an error.
  WriteAll(Path(), "\xEF\xBB\xBF" + DefaultDocumentJson() + "\r\n");
  auto store = Store();
  store->LoadData();
  EXPECT_TRUE(store->IsSettingsInitialized());
  EXPECT_EQ(store->GetLanguageSettings(), std::optional<std::string>("en"));
  EXPECT_EQ(store->allSaves.slots->size(), 5u);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(SaveStoreTest, EmptySlotArrayLoadsAsPresentAndEmpty) {
  // An empty slot array counts as initialized, unlike an absent one. The empty settings object
  // does not count.
  WriteAll(Path(), R"({"commonSettings":{},"slots":[]})");
  auto store = Store();
  store->LoadData();
  EXPECT_TRUE(store->IsSlotsInitialized());
  EXPECT_TRUE(store->allSaves.slots->empty());
  EXPECT_FALSE(store->IsSettingsInitialized());
}

TEST_F(SaveStoreTest, AbsentPartsSavedAndReloadedStayAbsent) {
  auto store = Store();
  store->SettingsVolumeInitialize();  // a part made before the others
  ASSERT_TRUE(store->SaveData());
  auto reader = Store();
  reader->LoadData();
  EXPECT_FALSE(reader->IsSlotsInitialized());
  EXPECT_FALSE(reader->IsSettingsInitialized());
  EXPECT_EQ(reader->GetLanguageSettings(), std::nullopt);
  // The volume list is the one part that was made, so it alone comes back, with its defaults of 50
  // and 50.
  EXPECT_EQ(*reader->GetVolumeSettings(), (std::vector<std::int32_t>{50, 50}));
}

TEST_F(SaveStoreTest, LoadRunsOnce) {
  WriteAll(Path(), R"({"commonSettings":{"languageConfig":"de"},"slots":[]})");
  auto store = Store();
  store->LoadData();
  store->SettingsLanguageInitialize("it");
  // The file still says "de". A second read would bring that back over the "it" set in memory.
  store->EnsureLoaded();
  EXPECT_EQ(store->GetLanguageSettings(), std::optional<std::string>("it"));
}

// One file the store cannot use: text is its raw content, and crypt tells whether the store reads
// it as ciphered. The label becomes part of the test's name, so it must be unique and made of
// letters, digits or underscores.
struct UnusableFile {
  const char* label;
  std::string text;
  bool crypt;
};

// GoogleTest finds this through the argument's namespace, so it has to stay in the same one as the
// struct. Without it, failures would print the struct's raw bytes.
void PrintTo(const UnusableFile& c, std::ostream* os) { *os << c.label; }

class UnusableFileTest : public SaveStoreTest, public ::testing::WithParamInterface<UnusableFile> {};

TEST_P(UnusableFileTest, IsKeptAsBadAndDefaultsFollow) {
  const UnusableFile& c = GetParam();
  // A ".bad" file is already there, so the move has to replace it and not fail or pick another
  // name.
  WriteAll(BadPath(), "an older failure");
  WriteAll(Path(), c.text);
  auto store = Store(c.crypt);
  store->LoadData();

  EXPECT_FALSE(store->IsSettingsInitialized());
  EXPECT_FALSE(store->IsSlotsInitialized());
  EXPECT_FALSE(std::filesystem::exists(Path()));
  EXPECT_EQ(ReadAll(BadPath()), c.text);  // the later failure replaces the older copy
  EXPECT_TRUE(log.Contains(LogLevel::Error, BadPath()));

  FillAsFirstStart(*store);
  ASSERT_TRUE(store->SaveData());
  const std::string written = ReadAll(Path());
  // Deciphering drops the line end, so it is added back to compare both kinds with one text. Text
  // that cannot be deciphered becomes an empty string and fails the comparison.
  const std::string plain = c.crypt ? Crypt::Crypting::Decrypt(written, JsonParser::defaultKeyCrypt).value_or("") + "\n"
                                    : written;
  EXPECT_EQ(plain, DefaultDocumentJson() + "\n");
  EXPECT_EQ(ReadAll(BadPath()), c.text);
}

// The cases fail at different steps. WrongShape is valid JSON with an object where the slot array
// belongs; plain JSON read as ciphered fails at Base64, since braces are not in its alphabet;
// "AAAA" is valid Base64 and fails only after deciphering.
INSTANTIATE_TEST_SUITE_P(
    Files, UnusableFileTest,
    ::testing::Values(UnusableFile{"Empty", "", false}, UnusableFile{"Garbage", "\x01\x02garbage", false},
                      UnusableFile{"WrongShape", R"({"slots":{"a":1}})", false},
                      UnusableFile{"CipheredReadAsPlain", Crypt::Crypting::Crypt("{}", JsonParser::defaultKeyCrypt), false},
                      UnusableFile{"PlainReadAsCiphered", R"({"commonSettings":{},"slots":[]})", true},
                      UnusableFile{"Base64OfGarbage", "AAAA", true}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(SaveStoreTest, UnusableFileThatCannotBeMovedAsideIsNeverOverwritten) {
  WriteAll(Path(), "garbage");
  // A folder with something in it cannot be replaced by renaming a file onto it, so moving the
  // damaged file aside fails.
  std::filesystem::create_directories(BadPath() + "/occupied");  // a folder where the copy should go
  auto store = Store();
  store->LoadData();
  FillAsFirstStart(*store);
  EXPECT_FALSE(store->SaveData());
  EXPECT_EQ(ReadAll(Path()), "garbage");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "save skipped"));

  // With the obstacle gone, the next save tries the move again by itself and then writes; no new
  // load is needed.
  std::filesystem::remove_all(BadPath());
  EXPECT_TRUE(store->SaveData());
  EXPECT_EQ(ReadAll(BadPath()), "garbage");
  EXPECT_EQ(ReadAll(Path()), DefaultDocumentJson() + "\n");
}

// --- Writing ----------------------------------------------------------------------------

TEST_F(SaveStoreTest, FailedWriteKeepsTheOldFileAndTheCallerCarriesOn) {
  auto store = Store();
  FillAsFirstStart(*store);
  ASSERT_TRUE(store->SaveData());
  const std::string before = ReadAll(Path());

  (*store->allSaves.slots)[0].coinCount = 33;
  bool saved = true;
  {
    // The limit holds for the whole process, so just the save runs inside this block and the
    // checks wait until it is lifted. Sixteen bytes are far less than the document, so the write
    // must fail.
    FileSizeLimit limit(16);
    saved = store->SaveData();
  }
  EXPECT_FALSE(saved);
  EXPECT_EQ(ReadAll(Path()), before);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[Json Parser]: save to " + Path() + " failed"));  // isLog is off
  // The failed save leaves the change in memory, which is why the later save can still write it.
  EXPECT_EQ((*store->allSaves.slots)[0].coinCount, 33);
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    EXPECT_EQ(entry.path().filename(), "qsv.grix") << "temporary file left behind";

  // The same store can save again once writing works, and the file then differs by the new coin
  // count.
  EXPECT_TRUE(store->SaveData());
  EXPECT_NE(ReadAll(Path()), before);
}

TEST_F(SaveStoreTest, FolderThatCannotBeMadeFailsTheSaveWithAnError) {
  // A plain file stands where a parent folder is needed, so the folder cannot be made.
  WriteAll(folder.path() + "/file", "x");
  auto store = MakeStore(folder.path() + "/file/Tolv", &platform);
  EXPECT_FALSE(store->SaveData());
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(SaveStoreTest, TraceOnlyWhenLogIsOn) {
  auto store = Store();
  store->SettingsInitialize({}, {}, {});
  store->SlotsInitialize(1);
  // Covers both calls above: neither may trace while isLog is off.
  EXPECT_EQ(log.Count(LogLevel::Info), 0);
  store->isLog = true;
  store->SlotsInitialize(1);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "[Json Parser]: Slots Initialize"));
}

// --- Bindings -----------------------------------------------------------------------------

TEST_F(SaveStoreTest, SaveInputSettingsOverwritesPositionByPositionAndSaves) {
  // Pairs are written by their position in the map, not looked up by name. The gamepad map has one
  // pair, so it changes the first entry, "Left", to 335 and leaves the other seven, among them
  // "Start" with 339.
  auto store = Store();
  FillAsFirstStart(*store);
  JsonParser::KeyMap keyboard = store->GetKeyboardSettings();
  keyboard.Set("Jump", 32);
  JsonParser::KeyMap gamepad;  // fewer pairs than entries: the rest stay
  gamepad.Set("Left", 335);
  JsonParser::AxisMap axis = store->GetGamepadAxisSettings();
  // An empty axis text is a value of its own and must come back as empty, not as the default.
  axis.Set("Left", "");
  ASSERT_TRUE(store->SaveInputSettings(keyboard, gamepad, axis));

  auto reader = Store();
  reader->LoadData();
  auto readKeyboard = reader->GetKeyboardSettings();
  EXPECT_EQ(readKeyboard.entries(), keyboard.entries());  // all eight, order kept
  EXPECT_EQ(*reader->GetGamepadSettings().Find("Left"), 335);
  EXPECT_EQ(*reader->GetGamepadSettings().Find("Start"), 339);
  EXPECT_EQ(reader->GetGamepadSettings().Count(), 8);
  EXPECT_EQ(*reader->GetGamepadAxisSettings().Find("Left"), "");
}

TEST_F(SaveStoreTest, SaveInputSettingsExtendsAListTooShortForItsMap) {
  auto store = Store();
  JsonParser::KeyMap keys;
  keys.Set("Left", 1);
  keys.Set("Right", 2);
  store->SaveInputSettings(keys, keys, {});
  EXPECT_EQ(store->allSaves.commonSettings.keyboardConfig->size(), 2u);
  // Nothing was initialized, so the keyboard and gamepad lists each grow by two entries. Two
  // warnings mean one for each list, not one for each pair, and the empty axis map adds none.
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

struct BindingRepair {
  const char* label;
  // Pasted into the file as it stands, so "null" here stands for a list that is absent.
  const char* keyboardJson;
  // In the order of MainConsts::VirtualBtnNames, whatever order the JSON has.
  std::vector<std::int32_t> expectedKeys;
};

void PrintTo(const BindingRepair& c, std::ostream* os) { *os << c.label; }

class BindingRepairTest : public SaveStoreTest, public ::testing::WithParamInterface<BindingRepair> {};

TEST_P(BindingRepairTest, LoadedListsBecomeTheEightButtonsInOrder) {
  const BindingRepair& c = GetParam();
  // The empty gamepad list matters: it makes the settings count as initialized, and without it the
  // repair would leave the keyboard list alone.
  WriteAll(Path(), std::string(R"({"commonSettings":{"keyboardConfig":)") + c.keyboardJson +
                       R"(,"gamepadConfig":[]},"slots":[]})");
  auto store = Store();
  store->LoadData();
  const auto& list = *store->allSaves.commonSettings.keyboardConfig;
  ASSERT_EQ(list.size(), 8u);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(list[i].virtualName, MainConsts::VirtualBtnNames[i]);
    EXPECT_EQ(list[i].physicKey, c.expectedKeys[i]) << MainConsts::VirtualBtnNames[i];
  }
  // The empty gamepad list gets every default, the absent axis list too.
  EXPECT_EQ(*store->GetGamepadSettings().Find("Start"), 339);
  EXPECT_EQ(*store->GetGamepadAxisSettings().Find("Down"), "2+");
  // The number of warnings is left open because the cases need different repairs.
  EXPECT_GE(log.Count(LogLevel::Warning), 1);
}

// Where the file gives no usable value, the default key stays. In OutOfOrder, "Start" puts 1 in
// the last place and "Left" puts 2 in the first, with defaults between them. Names must match
// exactly: "left" is dropped as unknown, so "Left" keeps 276.
INSTANTIATE_TEST_SUITE_P(
    HandEdited, BindingRepairTest,
    ::testing::Values(
        BindingRepair{"DuplicateFirstWins",
                      R"([{"virtualName":"Jump","physicKey":32},{"virtualName":"Jump","physicKey":99}])",
                      {276, 275, 273, 274, 32, 113, 303, 13}},
        BindingRepair{"OutOfOrder",
                      R"([{"virtualName":"Start","physicKey":1},{"virtualName":"Left","physicKey":2}])",
                      {2, 275, 273, 274, 119, 113, 303, 1}},
        BindingRepair{"UnknownNamesDropped",
                      R"([{"virtualName":"Dash","physicKey":5},{"virtualName":"left","physicKey":6}])",
                      {276, 275, 273, 274, 119, 113, 303, 13}},
        BindingRepair{"Absent", "null", {276, 275, 273, 274, 119, 113, 303, 13}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(SaveStoreTest, FileTheGameWroteIsUnchangedByTheRepair) {
  auto writer = Store();
  FillAsFirstStart(*writer);
  JsonParser::KeyMap keyboard = writer->GetKeyboardSettings();
  keyboard.Set("Fire", 119);  // the same key on two buttons is allowed
  writer->SaveInputSettings(keyboard, writer->GetGamepadSettings(), writer->GetGamepadAxisSettings());
  const std::string written = ReadAll(Path());

  auto store = Store();
  store->LoadData();
  ASSERT_TRUE(store->SaveData());
  // Loading and saving must give the same bytes, so the repair may neither reorder nor refill a
  // list that is already complete.
  EXPECT_EQ(ReadAll(Path()), written);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(SaveStoreTest, AbsentSettingsAreNotInventedByTheRepair) {
  // There is no gamepad list, so the settings do not count as initialized and the empty keyboard
  // list is not filled with defaults.
  WriteAll(Path(), R"({"commonSettings":{"keyboardConfig":[]},"slots":[]})");
  auto store = Store();
  store->LoadData();
  EXPECT_FALSE(store->IsSettingsInitialized());
  EXPECT_TRUE(store->allSaves.commonSettings.keyboardConfig->empty());
}

// --- Volumes and language ---------------------------------------------------------------

TEST_F(SaveStoreTest, VolumeListIsTheStoredListItself) {
  auto store = Store();
  store->SettingsVolumeInitialize();
  (*store->GetVolumeSettings())[0] = 80;
  EXPECT_EQ((*store->allSaves.commonSettings.volumeConfig)[0], 80);

  auto mine = SaveRecords::NewList<std::int32_t>({10, 20});
  // The store takes over the caller's list and does not copy it, so a later change to mine would
  // change the stored volumes too.
  ASSERT_TRUE(store->SaveVolumeSettings(mine));
  EXPECT_EQ(store->GetVolumeSettings(), mine);
  EXPECT_NE(ReadAll(Path()).find("\"volumeConfig\":[10,20]"), std::string::npos);

  // A null list is no failure: the save succeeds and the stored list stays.
  EXPECT_TRUE(store->SaveVolumeSettings(nullptr));
  EXPECT_EQ(store->GetVolumeSettings(), mine);
}

TEST_F(SaveStoreTest, SettingsInitializeLeavesTheLanguage) {
  auto store = Store();
  store->SettingsLanguageInitialize("ru");
  // Three empty maps give lists that are present but have no entries.
  store->SettingsInitialize({}, {}, {});
  EXPECT_EQ(store->GetLanguageSettings(), std::optional<std::string>("ru"));
  EXPECT_TRUE(store->IsSettingsInitialized());  // an empty gamepad list counts
  ASSERT_TRUE(store->SaveLanguageSettings("jp"));
  EXPECT_NE(ReadAll(Path()).find("\"languageConfig\":\"jp\""), std::string::npos);
}

// --- Slots ------------------------------------------------------------------------------------

TEST_F(SaveStoreTest, ClearSlotPutsAFreshDefaultSlotAndLeavesTheOthers) {
  auto store = Store();
  store->SlotsInitialize(5);
  for (int i = 0; i < 5; ++i) {
    // The slot is a copy, so its coin count reaches the store only through SetSlot. Its lists are
    // shared with the store, so the push_back takes effect at once.
    auto slot = store->GetSlot(i);
    slot.coinCount = 10 + i;
    slot.levelsList->push_back(LevelNames::caves);
    store->SetSlot(i, slot);
  }
  // Holding this pointer keeps the old list alive, so the test can tell a replaced list from one
  // that was merely emptied.
  auto oldLevels = store->GetSlot(2).levelsList;
  store->ClearSlot(2);

  for (int i = 0; i < 5; ++i) {
    const auto slot = store->GetSlot(i);
    EXPECT_EQ(slot.coinCount, i == 2 ? 0 : 10 + i);
    EXPECT_EQ(slot.levelsList->size(), i == 2 ? 0u : 1u);
  }
  const auto cleared = store->GetSlot(2);
  EXPECT_NE(cleared.levelsList, oldLevels);
  EXPECT_EQ(oldLevels->size(), 1u);  // whoever holds the old list keeps it
  EXPECT_NE(cleared.spawnTable, store->GetSlot(1).spawnTable);
  // Compares the whole slot with the default text, so a field that the clear forgets shows up too.
  EXPECT_EQ(SaveRecords::ToJson(cleared).dump(), DefaultSlotJson());
}

TEST_F(SaveStoreTest, DefaultSlotsHaveListsOfTheirOwn) {
  auto store = Store();
  store->SlotsInitialize(2);
  auto a = store->GetSlot(0), b = store->GetSlot(1);
  EXPECT_NE(a.abilityList, b.abilityList);
  // Lists must be separate inside one slot as well, or a spawn added to one entry would appear in
  // the other.
  EXPECT_NE((*a.spawnTable)[0].spawnList, (*a.spawnTable)[1].spawnList);
  a.plotDoneList->push_back(MainConsts::PlotData::intro);  // a copy's lists are the stored lists
  EXPECT_EQ(store->GetSlot(0).plotDoneList->size(), 1u);
  EXPECT_TRUE(store->GetSlot(1).plotDoneList->empty());
}

TEST_F(SaveStoreTest, SlotIndicesOutsideTheListAreSkippedWithAWarning) {
  auto store = Store();
  EXPECT_EQ(store->GetSlot(0).abilityList, nullptr);  // no slot list at all
  store->SlotsInitialize(5);
  for (int index : {-1, 5, 1000}) {
    EXPECT_EQ(store->GetSlot(index).spawnTable, nullptr);
    store->SetSlot(index, JsonParser::SlotConfig{});
    store->ClearSlot(index);
  }
  EXPECT_EQ(store->allSaves.slots->size(), 5u);
  // One warning comes from the read before any slot list exists, and nine from three bad indices
  // with three calls each.
  EXPECT_EQ(log.Count(LogLevel::Warning), 10);
}

// --- Paths ---------------------------------------------------------------------------------------

TEST(SaveStorePaths, FolderDependsOnThePlatform) {
  struct Case {
    eng::PlatformKind kind;
    std::string folder;
  };
  // Desktop kinds save in a "Tolv" folder beside the application, while mobile kinds use the
  // persistent folder itself.
  for (const Case& c : {Case{eng::PlatformKind::LinuxDesktop, "/app/Tolv"},
                        Case{eng::PlatformKind::WindowsDesktop, "/app/Tolv"},
                        Case{eng::PlatformKind::MacDesktop, "/app/Tolv"},
                        Case{eng::PlatformKind::Android, "/persistent"},
                        Case{eng::PlatformKind::IPhone, "/persistent"}}) {
    // Made anew for each case and before the store, so it outlives the store that holds its
    // address.
    FakePlatform platform;
    platform.kindValue = c.kind;
    JsonParser store;
    store.SetPlatform(&platform);
    EXPECT_EQ(store.GetFolderSaves(), c.folder);
    EXPECT_EQ(store.GetPathSaves("qsv"), c.folder + "/qsv.grix");
  }
}

TEST(SaveStorePaths, ShippedDataFilePaths) {
  struct Case {
    eng::PlatformKind kind;
    std::string path;
  };
  // Android is left out because there the call also copies the file, which the next test checks on
  // a real folder.
  for (const Case& c : {Case{eng::PlatformKind::LinuxDesktop, "/app/StreamingAssets/texts.json"},
                        Case{eng::PlatformKind::WindowsDesktop, "/app/StreamingAssets/texts.json"},
                        Case{eng::PlatformKind::MacDesktop, "/app/StreamingAssets/texts.json"},
                        Case{eng::PlatformKind::IPhone, "/app/Raw/texts.json"}}) {
    FakePlatform platform;
    platform.kindValue = c.kind;
    JsonParser store;
    store.SetPlatform(&platform);
    EXPECT_EQ(store.GetPathStrings("texts", ".json"), c.path);
  }
}

TEST_F(SaveStoreTest, ShippedDataFileIsCopiedToThePersistentFolderOnAndroid) {
  platform.kindValue = eng::PlatformKind::Android;
  platform.appData = folder.path();
  platform.persistent = folder.path() + "/persistent";
  std::filesystem::create_directories(platform.persistent);
  WriteAll(folder.path() + "/StreamingAssets/texts.json", "[1]");
  JsonParser store;
  store.SetPlatform(&platform);
  // This call does the copying as well as naming the path, so the copy can be read only after it.
  EXPECT_EQ(store.GetPathStrings("texts", ".json"), platform.persistent + "/texts.json");
  EXPECT_EQ(ReadAll(platform.persistent + "/texts.json"), "[1]");
}
