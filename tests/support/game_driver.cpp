/*
 * Steps a test engine through the game in frames of a fixed length, with button input going
 * through the input system's virtual buttons. The data folder override is set before the engine is
 * created and lifted after it is destroyed, so saves stay in the scratch folder. The time scale
 * outlives an engine, so it is reset on both sides.
 */
#include "support/game_driver.h"

#include <filesystem>

#include "engine/core/time.h"
#include "engine/input/input_system.h"
#include "engine/platform/platform.h"
#include "services/scenes/global_manager.h"

namespace game_test {

void GameDriverTest::SetUp() {
  eng::Platform::SetDataFolderOverride(dataDir_.path());
  EngineTest::SetUp();
  eng::Time::setTimeScale(1);
  engine().GetSystem<eng::InputSystem>();
}

void GameDriverTest::TearDown() {
  EngineTest::TearDown();
  eng::Time::setTimeScale(1);
  eng::Platform::SetDataFolderOverride("");
}

void GameDriverTest::Frame() { engine().RunFrame(kFrameSeconds); }

// Asks before each frame and once after the last, so a maxFrames of 0 still checks the condition.
bool GameDriverTest::FramesUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    Frame();
  }
  return done();
}

void GameDriverTest::Press(const std::string& button) {
  engine().GetSystem<eng::InputSystem>().virtualButtons().Press(button);
}

void GameDriverTest::Release(const std::string& button) {
  engine().GetSystem<eng::InputSystem>().virtualButtons().Release(button);
}

void GameDriverTest::Tap(const std::string& button) {
  Press(button);
  Release(button);
  Frame();
}

void GameDriverTest::Hold(const std::string& button, int frames) {
  Press(button);
  for (int i = 0; i < frames; ++i) Frame();
  Release(button);
  Frame();
}

bool GameDriverTest::WaitForSwitch(int maxFrames) {
  GlobalManager* manager = Manager();
  // False without a manager or when the frames run out.
  if (!manager || !FramesUntil([manager] { return !manager->IsSwitching(); }, maxFrames)) return false;
  Frame();
  return true;
}

GlobalManager* GameDriverTest::Manager() { return Service<GlobalManager>(); }

std::string GameDriverTest::SaveFileText() const {
  return test_files::ReadAll((std::filesystem::path(dataDir_.path()) / "Tolv" / "qsv.grix").string());
}

}  // namespace game_test
