/*
 * Builds an engine for one benchmark and takes it down again, changing process-wide state on the
 * way: SDL driver variables, the log's console switch and the data folder override. The destructor
 * sets the last two to fixed values, so two worlds must not overlap in time.
 */
#include "benchmarks/bench_world.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/audio/audio_system.h"
#include "engine/input/input_system.h"
#include "engine/platform/platform.h"
#include "engine/render/render_system.h"
#include "engine/ui/ui_system.h"

namespace bench {

BenchWorld::BenchWorld() {
  // The dummy drivers keep SDL off any display or sound device.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  // The final 0 keeps a driver already chosen in the environment.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  eng::Log::SetConsoleEnabled(false);
  // The process id gives benchmark processes running side by side separate folders.
  auto dir = std::filesystem::temp_directory_path() / ("cat_bench_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  dataDir_ = dir.string();
  eng::Platform::SetDataFolderOverride(dataDir_);
  engine_ = std::make_unique<eng::Engine>(eng::EngineConfig{});
  engine_->GetSystem<eng::InputSystem>();
  engine_->GetSystem<eng::RenderSystem>();
  engine_->GetSystem<eng::UiSystem>();
  engine_->GetSystem<eng::AudioSystem>();
}

BenchWorld::~BenchWorld() {
  // The engine goes while the override still names the scratch folder, so anything it saves on
  // shutdown stays there.
  engine_.reset();
  eng::Platform::SetDataFolderOverride("");
  std::error_code ignored;
  std::filesystem::remove_all(dataDir_, ignored);
  eng::Log::SetConsoleEnabled(true);
}

void BenchWorld::Enter(const std::string& scene) {
  eng::LoadScene(scene);
  engine_->RunFrames(10);
}

void BenchWorld::Press(const char* button) { engine_->GetSystem<eng::InputSystem>().virtualButtons().Press(button); }

void BenchWorld::Release(const char* button) {
  engine_->GetSystem<eng::InputSystem>().virtualButtons().Release(button);
}

}  // namespace bench
