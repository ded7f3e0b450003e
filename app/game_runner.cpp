#include "app/game_runner.h"

#include <chrono>
#include <thread>

#include "engine/audio/audio_system.h"
#include "engine/core/scene_loader.h"
#include "engine/engine.h"
#include "engine/input/input_system.h"
#include "engine/platform/platform.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui_system.h"

namespace cat {

namespace {
// The scene the game starts with when --scene is not given.
constexpr const char* kFirstScene = "logo";
constexpr const char* kWindowIcon = "window_icon";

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
// Headless frames of exactly 1/60 s. Only the last one is drawn, and only
// when a screenshot will show it; should the game quit early, the world as
// it stands is drawn instead.
void RunHeadless(eng::Engine& engine, eng::RenderSystem& render, int frames, bool screenshot) {
  long long drawn = render.framesRendered();
  for (int i = 0; i < frames && !engine.quitRequested(); ++i) {
    if (screenshot && i == frames - 1) render.RequestFrame();
    engine.RunFrame(1.0f / 60.0f);
  }
  if (screenshot && frames > 0 && render.framesRendered() == drawn) render.RenderNow();
}
}  // namespace

int RunGame(const CommandLine& cmd) {
  eng::EngineConfig config;
  config.headless = cmd.headless;
  eng::Engine engine(config);
  if (!cmd.dataDir.empty()) eng::Platform::SetDataFolderOverride(cmd.dataDir);
  // The devices exist before the first scene wakes, so every component finds
  // them ready (and the window drains its events from the first frame on).
  auto& input = engine.GetSystem<eng::InputSystem>();
  auto& render = engine.GetSystem<eng::RenderSystem>();
  // The window shows the logo's cat (the sprite table's "window_icon").
  if (!cmd.headless) render.SetWindowIcon(eng::Sprite::Load(kWindowIcon));
  engine.GetSystem<eng::UiSystem>();
  engine.GetSystem<eng::AudioSystem>();
  if (!cmd.script.empty() && !input.LoadScript(cmd.script)) return 2;
  std::string scene = cmd.scene.empty() ? kFirstScene : cmd.scene;
  if (!eng::SceneLoader::SceneExists(scene)) {
    eng::Log::Error("unknown scene '" + scene + "'");
    return 1;
  }
  if (!eng::LoadScene(scene)) return 1;
  if (cmd.headless) {
    RunHeadless(engine, render, cmd.frames < 0 ? 600 : cmd.frames, !cmd.screenshot.empty());
  } else {
    RunWindowed(engine, cmd.frames);
  }
  int code = 0;
  if (!cmd.screenshot.empty() && !render.SaveScreenshot(cmd.screenshot)) {
    eng::Log::Error("cannot write the screenshot " + cmd.screenshot);
    code = 1;
  }
  engine.Quit();
  return code;
}

}  // namespace cat
