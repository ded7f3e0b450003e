#pragma once
// A small level built from a scene text for the level controller's tests:
// a services object (scene manager, save store, input, slots, audio, icons,
// achievement rules),
// the per-level models, the HUD panels, "50_plane", a floor, two checkpoints
// and the shipped hero templates, played by the shared game driver.
// Extra objects can be added to the scene text; the camera is left out, so
// the controller's camera steps are skipped (with their warnings).
#include <functional>
#include <string>

#include "engine/engine.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/player/player_controller.h"
#include "support/game_driver.h"
#include "ui/hud/panel_boss_lifebar.h"
#include "ui/hud/panel_coins.h"
#include "ui/hud/panel_player_ability.h"
#include "ui/hud/panel_player_lifebar.h"

namespace level_test {

// Tolerance for positions and scales compared in the level tests.
constexpr float kEps = 1e-4f;

class LevelTest : public game_test::GameDriverTest {
 protected:
  LevelTest() : GameDriverTest("cat_level") {}

  // Loads the test level; extraObjects is a comma-led list of scene objects
  // appended to the scene. beforeStart runs after the load and before the
  // first frame (the level's start steps run in that frame).
  void LoadLevel(const std::string& extraObjects = "", const std::function<void()>& beforeStart = {});
  ModelSlots* Slots() const { return Service<ModelSlots>(); }
  ModelInput* Input() const { return Service<ModelInput>(); }
  // Chooses slot 0, as new, before the level's start (as the menu would),
  // so that beforeStart can fill it.
  static void ChooseSlot();
  // Waits for the switch under way to end; `level` is then the level
  // controller of the scene now running (null when that is not a level).
  bool FinishSwitch(int maxFrames = 600);

  LevelController* level = nullptr;
  PlayerController* Hero() const;
  // Objects put under "50_plane" by the next LoadLevel: a comma-separated
  // list of scene objects, as in a scene file.
  std::string planeChildren;
};

// Scene text of a level rectangle-scaled hook: world scale 0.01 (mirrored
// on x when mirrored), a 20 x 20 trigger tagged "hook".
std::string HookObject(const std::string& name, float x, float y, bool mirrored);

}  // namespace level_test
