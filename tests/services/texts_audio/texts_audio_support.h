#pragma once
// Helpers for the text, icon and audio service tests: scratch folders, a save
// file in a scratch data folder, tiny WAV clips in a scratch content folder,
// and an engine whose services object is built from scene text.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/scene_loader.h"
#include "engine/core/world.h"
#include "engine/engine.h"
#include "engine/platform/platform.h"
#include "services/common/content_table.h"

#include "support/file_text.h"

namespace texts_audio_test {

namespace fs = std::filesystem;

// A fresh folder for one test, removed again at its end.
class Scratch : public test_files::ScratchFolder {
 public:
  Scratch() : test_files::ScratchFolder("cat_texaudio") {}
};

inline void WriteFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

inline std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A silent 8 kHz 8-bit mono WAV of the given length.
inline void WriteWav(const fs::path& path, double seconds) {
  const std::uint32_t rate = 8000;
  const std::uint32_t samples = static_cast<std::uint32_t>(seconds * rate);
  auto le = [](std::uint32_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
    return s;
  };
  std::string wav = "RIFF" + le(36 + samples, 4) + "WAVE";
  wav += "fmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(rate, 4) + le(rate, 4) + le(1, 2) + le(8, 2);
  wav += "data" + le(samples, 4) + std::string(samples, static_cast<char>(0x80));
  WriteFile(path, wav);
}

// The save file of the store in a data folder (the store's isCrypt off).
inline fs::path SavePath(const std::string& dataFolder) { return fs::path(dataFolder) / "Tolv" / "qsv.grix"; }

inline nlohmann::json ReadSave(const std::string& dataFolder) {
  const std::string text = ReadFile(SavePath(dataFolder));
  return nlohmann::json::parse(text, nullptr, false);
}

// A save document holding only the given settings members, e.g.
// R"("volumeConfig":[70,30])".
inline void WriteSave(const std::string& dataFolder, const std::string& settingsMembers) {
  WriteFile(SavePath(dataFolder), "{\"commonSettings\":{" + settingsMembers + "},\"slots\":null}");
}

// A headless engine on a content folder, the save folder pointed into a
// scratch folder, the log captured and the wall clock frozen (sounds never
// end by themselves).
class ServicesTest : public ::testing::Test {
 protected:
  // contentDir "": the source tree's content folder.
  void StartEngine(const std::string& contentDir = "") {
    eng::Platform::SetDataFolderOverride(data.path());
    engine = std::make_unique<eng::Engine>(eng::EngineConfig{true, contentDir});
    engine->SetWallClock([this] { return wallMs; });
  }
  void TearDown() override {
    engine.reset();
    eng::SceneLoader::ClearRegisteredTexts();
    ContentTable::ClearRegisteredTexts();
    eng::Platform::SetDataFolderOverride("");
  }
  // Loads a scene of the given objects (JSON object texts) and runs a frame,
  // so that every start step has run.
  eng::Scene* LoadObjects(const std::string& sceneName, const std::vector<std::string>& objects) {
    std::string list;
    for (const auto& o : objects) list += (list.empty() ? "" : ",") + o;
    eng::SceneLoader::RegisterSceneText(sceneName, "{\"objects\": [" + list + "]}");
    eng::Scene* scene = eng::LoadScene(sceneName);
    engine->RunFrames(1);
    return scene;
  }
  void Frames(int n) { engine->RunFrames(n); }

  Scratch data;
  eng::LogCapture log;
  std::unique_ptr<eng::Engine> engine;
  double wallMs = 1000;
};

// Warning lines captured so far.
inline std::vector<std::string> Warnings(const eng::LogCapture& log) {
  std::vector<std::string> out;
  for (const auto& line : log.lines())
    if (line.level == eng::LogLevel::Warning) out.push_back(line.text);
  return out;
}

}  // namespace texts_audio_test
