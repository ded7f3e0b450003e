#pragma once
// Helpers for save-store tests: a scratch folder per test and platform facts
// that point into it.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "services/save/json_parser.h"
#include "support/file_text.h"
#include "services/save/platform_paths.h"

namespace services_test {

// A fresh folder for one test, removed again at its end.
class ScratchFolder : public test_files::ScratchFolder {
 public:
  ScratchFolder() : test_files::ScratchFolder("cat_services") {}
};

class FakePlatform : public PlatformPaths {
 public:
  eng::PlatformKind kindValue = eng::PlatformKind::LinuxDesktop;
  std::string appData = "/app";
  std::string persistent = "/persistent";
  std::string lineEndText = "\n";
  eng::PlatformKind kind() const override { return kindValue; }
  std::string applicationDataFolder() const override { return appData; }
  std::string persistentDataFolder() const override { return persistent; }
  std::string lineEnd() const override { return lineEndText; }
};

using test_files::ReadAll;
using test_files::WriteAll;

// The save text for the default bindings, volumes [50, 50], language "en"
// and five default slots, as the game writes it (without the line end).
inline std::string DefaultSettingsJson() {
  return R"("commonSettings":{"keyboardConfig":[{"virtualName":"Left","physicKey":276},{"virtualName":"Right","physicKey":275},{"virtualName":"Up","physicKey":273},{"virtualName":"Down","physicKey":274},{"virtualName":"Jump","physicKey":119},{"virtualName":"Fire","physicKey":113},{"virtualName":"Select","physicKey":303},{"virtualName":"Start","physicKey":13}],"gamepadConfig":[{"virtualName":"Left","physicKey":0},{"virtualName":"Right","physicKey":0},{"virtualName":"Up","physicKey":0},{"virtualName":"Down","physicKey":0},{"virtualName":"Jump","physicKey":332},{"virtualName":"Fire","physicKey":333},{"virtualName":"Select","physicKey":338},{"virtualName":"Start","physicKey":339}],"gamepadAxisConfig":[{"virtualName":"Left","physicKey":"1-"},{"virtualName":"Right","physicKey":"1+"},{"virtualName":"Up","physicKey":"2-"},{"virtualName":"Down","physicKey":"2+"},{"virtualName":"Jump","physicKey":""},{"virtualName":"Fire","physicKey":""},{"virtualName":"Select","physicKey":""},{"virtualName":"Start","physicKey":""}],"volumeConfig":[50,50],"languageConfig":"en"})";
}

inline std::string DefaultSlotJson() {
  return R"({"lifeCount":-1,"coinCount":0,"allCoinCount":0,"lifeUpItemCount":0,"plotDoneList":[],"abilityList":[{"type":0,"energyMaxCount":-1}],"levelsList":[],"spawnTable":[{"levelName":0,"spawnList":[]},{"levelName":1,"spawnList":[]},{"levelName":2,"spawnList":[]},{"levelName":3,"spawnList":[]},{"levelName":4,"spawnList":[]},{"levelName":5,"spawnList":[]}]})";
}

inline std::string DefaultDocumentJson() {
  std::string slots;
  for (int i = 0; i < 5; ++i) slots += (i ? "," : "") + DefaultSlotJson();
  return "{" + DefaultSettingsJson() + ",\"slots\":[" + slots + "]}";
}

// A store writing into folder, plain text, trace off.
inline std::shared_ptr<JsonParser> MakeStore(const std::string& folder, const PlatformPaths* platform,
                                             bool crypt = false) {
  auto store = std::make_shared<JsonParser>();
  store->SetPlatform(platform);
  store->SetFolderOverride(folder);
  store->isCrypt = crypt;
  store->isLog = false;
  return store;
}

}  // namespace services_test
