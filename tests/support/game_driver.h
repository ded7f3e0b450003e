#pragma once
// GameDriverTest: the base of the fixtures that play scenes of the game
// headless. It runs frames of exactly 1/60 s, presses, holds and releases
// the virtual buttons, waits a bounded number of frames for a condition or
// for a scene switch to end, and finds the components of the services
// object. Saves go to a scratch folder of the test's own, the time scale
// starts at 1 and the input system is made before the first scene, as the
// game runner makes it. It is the level driver the scripted players
// of tests/runs play through.
#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "runs/level_driver.h"
#include "services/common/object_names.h"
#include "services/scenes/global_manager.h"
#include "support/engine_fixture.h"
#include "support/file_text.h"

namespace game_test {

class GameDriverTest : public eng::test::EngineTest, public level_runs::LevelDriver {
 protected:
  // dataPrefix names the scratch folder saves go to.
  explicit GameDriverTest(const std::string& dataPrefix) : dataDir_(dataPrefix) {}
  void SetUp() override;
  void TearDown() override;

  static constexpr float kFrameSeconds = 1.0f / 60.0f;
  void Frame() override;
  // Frames until done() holds (checked before each frame); false when it
  // did not within maxFrames.
  bool FramesUntil(const std::function<bool()>& done, int maxFrames);

  // Virtual buttons: the input service sees each edge in the next frame.
  void Press(const std::string& button) override;
  void Release(const std::string& button) override;
  // Pressed and released before one frame, which Tap runs: the input
  // service sees both edges in it, as a click.
  void Tap(const std::string& button);
  // Held down through `frames` frames, then released for one more.
  void Hold(const std::string& button, int frames);

  // Frames until the scene switch under way has ended, then one more for
  // the new scene's start steps. False when it did not end within
  // maxFrames, or there is no services object.
  bool WaitForSwitch(int maxFrames);

  // The services object's component of type T, or null.
  template <class T>
  static T* Service() {
    eng::GameObject* services = eng::Find(ObjectNames::kServices);
    return services ? services->GetComponent<T>() : nullptr;
  }
  static GlobalManager* Manager();

  // The save file as it is on disk ("" before the first save).
  std::string SaveFileText() const;
  const std::string& dataDir() const { return dataDir_.path(); }

 private:
  test_files::ScratchFolder dataDir_;
};

}  // namespace game_test
