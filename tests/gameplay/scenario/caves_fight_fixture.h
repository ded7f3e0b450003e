#pragma once
// CavesFightScenarioTest: the caves level's toad fight played headless: the
// fight opened from the arena's checkpoint, a scripted pilot's buttons
// pressed and released frame by frame, and how much of the toad the camera
// shows.
#include <algorithm>
#include <functional>

#include "boss_level_fixture.h"
#include "engine/core/world.h"
#include "runs/fight_pilot.h"
#include "gameplay/enemies/enemy_action_common.h"

namespace scenario_test {

class CavesFightScenarioTest : public BossLevelScenarioTest {
 protected:
  // The toad's body box is 0.44 wide.
  static constexpr float kToadHalfWidth = 0.22f;

  // From the arena's checkpoint through gate A|B: the toad shows as the
  // camera comes to rest in its block, and two presses pass its lines.
  EnemyActionCommon* OpenTheToadFight() {
    StartLevelAt("caves", "obj_checkpoint_arena");
    for (int i = 0; i < 30; ++i) Frame();
    Press("Right");
    const bool shown = FramesUntil([&] { return eng::Find("boss_toad") != nullptr; }, 600);
    Release("Right");
    Frame();
    if (!shown) return nullptr;
    Hold("Jump", 1);
    Hold("Jump", 1);
    if (Speaker()->IsShown()) return nullptr;
    return eng::Find("boss_toad")->GetComponent<EnemyActionCommon>();
  }
  // The share of the toad's body box (which its hop and roll carry) inside
  // the camera's view.
  float ToadInView() const {
    const eng::GameObject* toad = eng::Find("boss_toad");
    const eng::GameObject* body = toad ? toad->transform().Find("obj_flip/body") : nullptr;
    if (!body) return 0;
    const float x = body->transform().position().x;
    const float cam = camera->gameObject()->transform().position().x;
    const float lo = std::max(x - kToadHalfWidth, cam - camera->halfWidth());
    const float hi = std::min(x + kToadHalfWidth, cam + camera->halfWidth());
    return std::max(0.0f, hi - lo) / (2 * kToadHalfWidth);
  }

 private:
};

}  // namespace scenario_test
