#pragma once
// Helpers for the slot and per-level model tests: a scratch save folder per
// test, a plain-text store writing into it, and the file read back.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "services/save/json_parser.h"
#include "support/file_text.h"
#include "services/models/model_slots.h"

namespace slots_test {

// A fresh folder for one test, removed again at its end.
class ScratchFolder : public test_files::ScratchFolder {
 public:
  ScratchFolder() : test_files::ScratchFolder("cat_slots") {}
};

using test_files::ReadAll;
using test_files::WriteAll;

// The six empty spawn lists of a new slot, as JSON.
inline std::string DefaultSpawnTableJson() {
  return R"([{"levelName":0,"spawnList":[]},{"levelName":1,"spawnList":[]},{"levelName":2,"spawnList":[]},)"
         R"({"levelName":3,"spawnList":[]},{"levelName":4,"spawnList":[]},{"levelName":5,"spawnList":[]}])";
}

inline std::string DefaultSlotJson() {
  return R"({"lifeCount":-1,"coinCount":0,"allCoinCount":0,"lifeUpItemCount":0,"plotDoneList":[],)"
         R"("abilityList":[{"type":0,"energyMaxCount":-1}],"levelsList":[],"spawnTable":)" +
         DefaultSpawnTableJson() + "}";
}

// n default slots as a JSON array's items, without the brackets.
inline std::string DefaultSlotsJson(int n) {
  std::string items;
  for (int i = 0; i < n; ++i) items += (i ? "," : "") + DefaultSlotJson();
  return items;
}

// The "slots" member of a save text, compact.
inline std::string SlotsMemberOf(const std::string& fileText) {
  auto j = nlohmann::ordered_json::parse(fileText, nullptr, false);
  if (j.is_discarded() || !j.is_object() || !j.contains("slots")) return "<no slots member>";
  return j["slots"].dump();
}

// A store writing plain text into folder.
inline std::shared_ptr<JsonParser> MakeStore(const std::string& folder) {
  auto store = std::make_shared<JsonParser>();
  store->SetFolderOverride(folder);
  store->isCrypt = false;
  store->isLog = false;
  return store;
}

// A save folder, a store on it and a started slot model; the file is
// whatever the test wrote before Start.
class SlotsFixture : public ::testing::Test {
 protected:
  std::string SavePath() const { return folder.path() + "/qsv.grix"; }
  std::string FileText() const { return ReadAll(SavePath()); }
  void WriteFile(const std::string& text) const { WriteAll(SavePath(), text); }
  // The stored slot index of the file as the game would read it.
  SaveRecords::SlotConfig FileSlot(int index) const {
    auto doc = SaveRecords::FromJsonText(FileText());
    if (!doc.slots || index >= static_cast<int>(doc.slots->size())) return {};
    return (*doc.slots)[index];
  }
  void Start() {
    store = MakeStore(folder.path());
    slots = std::make_shared<ModelSlots>();
    slots->Init(store.get());
  }

  ScratchFolder folder;
  eng::LogCapture log;
  std::shared_ptr<JsonParser> store;
  std::shared_ptr<ModelSlots> slots;
};

}  // namespace slots_test
