#pragma once
// A small level built from a scene text for the level controller's tests:
// a services object (scene manager, save store, input, slots, audio, icons),
// the per-level models, the HUD panels, "50_plane", a floor, two checkpoints
// and the shipped hero templates. Saves go to a scratch folder per test.
// Extra objects can be added to the scene text; the camera is left out, so
// the controller's camera steps are skipped (with their warnings).
#include <filesystem>
#include <functional>
#include <string>

#include "engine/engine.h"
#include "engine/input/input_system.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/player/player_controller.h"
#include "support/engine_fixture.h"
#include "ui/hud/panel_boss_lifebar.h"
#include "ui/hud/panel_coins.h"
#include "ui/hud/panel_player_ability.h"
#include "ui/hud/panel_player_lifebar.h"

namespace level_test {

// Tolerance for positions and scales compared in the level tests.
constexpr float kEps = 1e-4f;

class LevelTest : public eng::test::EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Loads the test level; extraObjects is a comma-led list of scene objects
  // appended to the scene. beforeStart runs after the load and before the
  // first frame (the level's start steps run in that frame).
  void LoadLevel(const std::string& extraObjects = "", const std::function<void()>& beforeStart = {});
  // The save file as it is on disk ("" before the first save).
  std::string SaveFileText() const;
  // The services object's scene manager, once the scene is loaded.
  GlobalManager* Manager() const;
  ModelSlots* Slots() const;
  ModelInput* Input() const;
  // Chooses slot 0, as new, before the level's start (as the menu would),
  // so that beforeStart can fill it.
  static void ChooseSlot();
  // Frames until done() holds (checked before each frame); false when it
  // did not within maxFrames.
  bool FramesUntil(const std::function<bool()>& done, int maxFrames);
  // Frames until the switch under way has ended and `level` is the level
  // controller of the scene now running (null when that is not a level).
  bool FinishSwitch(int maxFrames = 600);

  // Virtual buttons, delivered by the input service in the next frame.
  void Press(const std::string& button);
  void Release(const std::string& button);
  // One frame, so that edges made before it are dispatched.
  void Frame() { Frames(1); }

  LevelController* level = nullptr;
  PlayerController* Hero() const;
  // Objects put under "50_plane" by the next LoadLevel: a comma-separated
  // list of scene objects, as in a scene file.
  std::string planeChildren;

 private:
  std::filesystem::path dataDir_;
};

// Scene text of a level rectangle-scaled hook: world scale 0.01 (mirrored
// on x when mirrored), a 20 x 20 trigger tagged "hook".
std::string HookObject(const std::string& name, float x, float y, bool mirrored);

}  // namespace level_test
