#include "app/game_runner.h"

#include <chrono>
#include <thread>

#include "engine/core/scene_loader.h"
#include "engine/engine.h"
#include "engine/input/input_system.h"
#include "engine/platform/platform.h"

namespace cat {

namespace {
// The scene the game starts with when --scene is not given.
constexpr const char* kFirstScene = "logo";

void RunWindowed(eng::Engine& engine, int frames) {
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  for (int i = 0; (frames < 0 || i < frames) && !engine.quitRequested(); ++i) {
    auto now = Clock::now();
    float dt = std::chrono::duration<float>(now - last).count();
    last = now;
    engine.RunFrame(dt);
    int fps = eng::Time::targetFrameRate();
    if (fps > 0) {
      auto frameEnd = now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
      std::this_thread::sleep_until(frameEnd);
    }
  }
}
}  // namespace

int RunGame(const CommandLine& cmd) {
  // Before the first scene: the save store reads its folder at its start step.
  if (!cmd.dataDir.empty()) eng::Platform::SetDataFolderOverride(cmd.dataDir);
  eng::EngineConfig config;
  config.headless = cmd.headless;
  eng::Engine engine(config);
  std::string scene = cmd.scene.empty() ? kFirstScene : cmd.scene;
  if (!eng::SceneLoader::SceneExists(scene)) {
    eng::Log::Error("unknown scene '" + scene + "'");
    return 1;
  }
  if (!cmd.script.empty() && !engine.GetSystem<eng::InputSystem>().LoadScript(cmd.script)) return 1;
  if (!eng::LoadScene(scene)) return 1;
  if (cmd.headless) {
    engine.RunFrames(cmd.frames < 0 ? 600 : cmd.frames);
  } else {
    RunWindowed(engine, cmd.frames);
  }
  engine.Quit();
  return 0;
}

}  // namespace cat
