// The save file under hostile endings: a process killed with SIGKILL in the
// middle of its saves, and a disk that fills up part-way through a write.
// Both use the real save store with the cipher on and five slots.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "save_test_support.h"
#include "services/save/crypting.h"
#include "services/save/json_parser.h"
#include "services/save/save_records.h"

using namespace services_test;
using eng::LogLevel;

namespace {

constexpr int kSlotCount = 5;
constexpr int kKills = 300;
// The longest a child saves before it is killed; with saves of well under a
// millisecond each this lands kills at every point of a save.
constexpr long kMaxKillDelayMicros = 3000;

// The document of save number `generation`: five slots whose numbers and
// spawn lists all depend on it, so two generations never give the same text.
void FillGeneration(JsonParser& store, int generation) {
  store.allSaves = JsonParser::LevelData{};
  JsonParser::KeyMap keys;
  JsonParser::AxisMap axes;
  for (const char* name : {"Left", "Right", "Up", "Down", "Jump", "Fire", "Select", "Start"}) {
    keys.TryAdd(name, generation % 512);
    axes.TryAdd(name, generation % 2 ? "1+" : "2-");
  }
  store.SettingsInitialize(keys, keys, axes);
  store.SettingsLanguageInitialize("en");
  store.SlotsInitialize(kSlotCount);
  for (int i = 0; i < kSlotCount; ++i) {
    JsonParser::SlotConfig slot = store.GetSlot(i);
    slot.allCoinCount = generation;
    slot.coinCount = generation * kSlotCount + i;
    slot.lifeCount = i;
    for (auto& spawns : *slot.spawnTable)
      spawns.spawnList->push_back("coin_" + std::to_string(generation) + "_" + std::to_string(i));
    store.SetSlot(i, slot);
  }
}

std::string GenerationText(int generation) {
  FakePlatform platform;
  auto store = MakeStore("/unused", &platform, /*crypt=*/true);
  FillGeneration(*store, generation);
  return SaveRecords::ToJsonText(store->allSaves);
}

int GenerationOf(const JsonParser& store) {
  if (!store.allSaves.slots || store.allSaves.slots->empty()) return 0;
  return store.allSaves.slots->front().allCoinCount;
}

// The child's whole life: continue from the generation on disk and save the
// next ones forever, reporting each generation on the pipe just before its
// save starts. It ends only by the parent's SIGKILL (or _exit on a failure,
// which the parent sees as an exit instead of a kill).
[[noreturn]] void SaveForever(const std::string& folder, int reportFd) {
  FakePlatform platform;
  auto store = MakeStore(folder, &platform, /*crypt=*/true);
  store->LoadData();
  for (int generation = GenerationOf(*store) + 1;; ++generation) {
    FillGeneration(*store, generation);
    if (::write(reportFd, &generation, sizeof generation) != sizeof generation) ::_exit(3);
    if (!store->SaveData()) ::_exit(4);
  }
}

struct KilledChild {
  bool killed = false;  // ended by our SIGKILL, not by an exit of its own
  int lastReported = -1;  // the last generation whose save had started
};

void SleepMicros(long micros) {
  timespec t{micros / 1000000, (micros % 1000000) * 1000};
  while (::nanosleep(&t, &t) != 0 && errno == EINTR) {
  }
}

// Forks a child that saves in a loop, lets it run for delayMicros after its
// first report, kills it and collects what it reported.
KilledChild RunAndKill(const std::string& folder, long delayMicros) {
  KilledChild result;
  int fds[2];
  if (::pipe(fds) != 0) return result;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    SaveForever(folder, fds[1]);
  }
  ::close(fds[1]);
  int generation = 0;
  bool started = pid > 0 && ::read(fds[0], &generation, sizeof generation) == sizeof generation;
  if (started) {
    result.lastReported = generation;
    SleepMicros(delayMicros);
  }
  if (pid > 0) ::kill(pid, SIGKILL);
  int status = 0;
  if (pid > 0) ::waitpid(pid, &status, 0);
  while (::read(fds[0], &generation, sizeof generation) == sizeof generation) result.lastReported = generation;
  ::close(fds[0]);
  result.killed = started && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  return result;
}

std::set<std::string> FileNamesIn(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

class SaveKillTest : public ::testing::Test {
 protected:
  std::string Path() const { return folder.path() + "/qsv.grix"; }
  std::shared_ptr<JsonParser> Store() { return MakeStore(folder.path(), &platform, /*crypt=*/true); }

  // Loads the file as the game would; the generation it holds, or -1 when
  // the load complained (an unusable file is moved aside with an error).
  int LoadedGeneration(std::string& text) {
    eng::LogCapture loadLog;
    auto store = Store();
    store->LoadData();
    text = SaveRecords::ToJsonText(store->allSaves);
    return loadLog.Count(LogLevel::Error) + loadLog.Count(LogLevel::Warning) ? -1 : GenerationOf(*store);
  }

  ScratchFolder folder;
  FakePlatform platform;
};

TEST_F(SaveKillTest, FileAfterEveryKillIsTheLastSaveOrTheOneBefore) {
  {
    auto first = Store();
    FillGeneration(*first, 0);
    ASSERT_TRUE(first->SaveData());
  }
  const std::set<std::string> allowed = {"qsv.grix", "qsv.grix.tmp"};
  std::mt19937 random(20240611);
  std::uniform_int_distribution<long> delay(0, kMaxKillDelayMicros);
  int killsDuringASave = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    const KilledChild child = RunAndKill(folder.path(), delay(random));
    ASSERT_TRUE(child.killed) << "kill " << kill << ": the child ended on its own or never started";
    std::string text;
    const int onDisk = LoadedGeneration(text);
    ASSERT_TRUE(onDisk == child.lastReported || onDisk == child.lastReported - 1)
        << "kill " << kill << ": the file holds generation " << onDisk << ", the last save begun was "
        << child.lastReported;
    ASSERT_EQ(text, GenerationText(onDisk)) << "kill " << kill;
    const std::set<std::string> names = FileNamesIn(folder.path());
    ASSERT_TRUE(std::includes(allowed.begin(), allowed.end(), names.begin(), names.end()))
        << "kill " << kill << ": " << names.size() << " files in the save folder";
    if (onDisk == child.lastReported - 1) ++killsDuringASave;
  }
  // Most kills land inside a save, where the child spends nearly all its time.
  EXPECT_GT(killsDuringASave, 0);

  // The next complete save takes the leftover temporary's place.
  auto last = Store();
  last->LoadData();
  ASSERT_TRUE(last->SaveData());
  EXPECT_EQ(FileNamesIn(folder.path()), std::set<std::string>{"qsv.grix"});
}

// --- A disk that fills up -------------------------------------------------------

struct FullDiskCase {
  const char* name;
  // The disk takes shareOfFile * (the new file's size) + plusBytes bytes of
  // the temporary, then fails with ENOSPC.
  double shareOfFile;
  long plusBytes;
  long bytesPerWrite;  // the most one write(2) call takes (short writes)
  bool saves;          // whether the save succeeds
};

void PrintTo(const FullDiskCase& c, std::ostream* os) { *os << c.name; }

class SaveFullDiskTest : public SaveKillTest, public ::testing::WithParamInterface<FullDiskCase> {
 protected:
  void TearDown() override { eng::Files::SetWriteCallForTests({}); }

  // A disk with room for `room` more bytes that takes at most perCall bytes
  // per write call; a write with no room left fails with ENOSPC.
  static void SimulateDisk(long room, long perCall) {
    eng::Files::SetWriteCallForTests([room, perCall](int fd, const char* data, std::size_t size) mutable -> long {
      const long n = std::min({static_cast<long>(size), room, perCall});
      if (n <= 0) {
        errno = ENOSPC;
        return -1;
      }
      const long written = ::write(fd, data, n);
      if (written > 0) room -= written;
      return written;
    });
  }
};

TEST_P(SaveFullDiskTest, OldFileStaysWhenTheWriteFailsPartWay) {
  const FullDiskCase& c = GetParam();
  auto store = Store();
  FillGeneration(*store, 1);
  ASSERT_TRUE(store->SaveData());
  const std::string before = ReadAll(Path());
  const std::string newFile = Crypt::Crypting::Crypt(GenerationText(2), JsonParser::defaultKeyCrypt) + "\n";
  const long room = static_cast<long>(c.shareOfFile * static_cast<double>(newFile.size())) + c.plusBytes;

  FillGeneration(*store, 2);
  eng::LogCapture log;
  SimulateDisk(room, c.bytesPerWrite);
  const bool saved = store->SaveData();
  eng::Files::SetWriteCallForTests({});

  EXPECT_EQ(saved, c.saves);
  EXPECT_EQ(FileNamesIn(folder.path()), std::set<std::string>{"qsv.grix"}) << "temporary file left behind";
  std::string text;
  EXPECT_EQ(LoadedGeneration(text), c.saves ? 2 : 1);
  if (c.saves) return;
  EXPECT_EQ(ReadAll(Path()), before);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "save to " + Path() + " failed"));
  EXPECT_EQ(GenerationOf(*store), 2) << "the document in memory is kept for the next try";
  EXPECT_TRUE(store->SaveData());
  EXPECT_EQ(LoadedGeneration(text), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveFullDiskTest,
    ::testing::Values(FullDiskCase{"NoRoomAtAll", 0, 0, 1 << 20, false},
                      FullDiskCase{"RoomForOneByte", 0, 1, 1 << 20, false},
                      FullDiskCase{"FullHalfWay", 0.5, 0, 1 << 20, false},
                      FullDiskCase{"FullAtTheLastByte", 1, -1, 1 << 20, false},
                      FullDiskCase{"FullAfterShortWrites", 1, -1, 64, false},
                      FullDiskCase{"ShortWritesWithRoom", 1, 0, 64, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
