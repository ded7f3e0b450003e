#pragma once
// SceneFlowTest: a fresh headless engine on the real content scenes, with the
// save folder in a temp dir of its own, and helpers to run the flow.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/platform/platform.h"
#include "services/common/object_names.h"
#include "services/input/model_input.h"
#include "services/scenes/global_manager.h"
#include "services/scenes/loading.h"
#include "support/engine_fixture.h"

namespace scene_flow_test {

using MainConsts::LevelNames;

class SceneFlowTest : public eng::test::EngineTest {
 protected:
  void SetUp() override {
    static std::atomic<int> counter{0};
    dataDir_ = std::filesystem::temp_directory_path() /
               ("scene_flow_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);
    eng::Platform::SetDataFolderOverride(dataDir_.string());
    EngineTest::SetUp();
    eng::Time::setTimeScale(1);
  }
  void TearDown() override {
    EngineTest::TearDown();
    eng::Platform::SetDataFolderOverride("");
    std::error_code ignored;
    std::filesystem::remove_all(dataDir_, ignored);
  }

  // A new engine in place of the current one (for a table of whole runs).
  void FreshEngine() {
    engine_.reset();
    eng::SceneLoader::ClearRegisteredTexts();
    engine_ = std::make_unique<eng::Engine>(eng::EngineConfig{});
    eng::Time::setTimeScale(1);
  }

  std::filesystem::path SaveFile() const { return dataDir_ / "Tolv" / "qsv.grix"; }

  static std::string ActiveName() {
    eng::Scene* s = eng::GetActiveScene();
    return s ? s->name() : "";
  }
  static std::vector<std::string> LoadedNames() {
    std::vector<std::string> out;
    for (eng::Scene* s : eng::LoadedScenes()) out.push_back(s->name());
    return out;
  }
  static eng::GameObject* Services() { return eng::Find(ObjectNames::kServices); }
  static GlobalManager* Manager() {
    eng::GameObject* o = Services();
    return o ? o->GetComponent<GlobalManager>() : nullptr;
  }
  static ModelInput* Input() {
    eng::GameObject* o = Services();
    return o ? o->GetComponent<ModelInput>() : nullptr;
  }
  static Loading* CurrentLoading() { return eng::FindObjectOfType<Loading>(true); }

  // Runs frames of realDelta until done() holds (checked before each frame),
  // at most maxFrames; calls each() after every frame. Returns the frames run,
  // or -1 when done() never held.
  int RunUntil(const std::function<bool()>& done, int maxFrames = 600, float realDelta = 1.0f / 60.0f,
               const std::function<void()>& each = {}) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return i;
      engine().RunFrame(realDelta);
      if (each) each();
    }
    return done() ? maxFrames : -1;
  }

  // A press and release of the default "Jump" key (W) in the next frame.
  void TapJump() { engine().GetSystem<eng::InputSystem>().LoadScriptText("key tap W\n", "tap"); }

  // A whole switch from the running scene to target, asked for between frames.
  // Returns the frames it took, or -1.
  int SwitchAndWait(LevelNames target, int maxFrames = 600) {
    GlobalManager* gm = Manager();
    if (!gm) return -1;
    gm->SetNextScene(target);
    gm->SwitchScene(true);
    return RunUntil([gm] { return !gm->IsSwitching(); }, maxFrames);
  }

  int LogLinesWith(const std::string& fragment) const {
    int n = 0;
    for (const auto& line : log.lines()) n += line.text.find(fragment) != std::string::npos;
    return n;
  }

 private:
  std::filesystem::path dataDir_;
};

}  // namespace scene_flow_test
