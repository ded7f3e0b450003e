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
  // Asks the pilot for its buttons before each frame, pressing and
  // releasing what changed, until the boss or the hero falls; false when
  // neither did within maxFrames. perFrame (when set) runs before each.
  bool FightWithPilot(level_runs::FightPilot& pilot, const EnemyActionCommon& boss, int maxFrames,
                      const std::function<void()>& perFrame = {}) {
    level_runs::HeldButtons held;
    bool over = false;
    for (int frame = 0; frame < maxFrames && !over; ++frame) {
      if (perFrame) perFrame();
      const eng::Vec3 hero = HeroAt();
      const level_runs::HeldButtons next = pilot.Step({&boss, hero.x, hero.y, Grounded(), frame});
      PressChange("Left", held.left, next.left);
      PressChange("Right", held.right, next.right);
      PressChange("Jump", held.jump, next.jump);
      PressChange("Fire", held.fire, next.fire);
      PressChange("Down", held.down, next.down);
      held = next;
      Frame();
      over = boss.isDead || level->isPlayerDead;
    }
    for (const char* button : {"Left", "Right", "Jump", "Fire", "Down"}) Release(button);
    Frame();
    return over;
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
  void PressChange(const char* button, bool was, bool now) {
    if (now && !was) Press(button);
    if (was && !now) Release(button);
  }
};

}  // namespace scenario_test
