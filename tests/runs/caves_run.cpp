/*
 * Plays the caves as a fixed script: walk, jump, shoot and ride, with waits on the state of the
 * world rather than on fixed times, and a frame limit on those waits. The legs must run in order,
 * since one starts where the last left the hero. A fatal gtest assertion returns only from the
 * function it is in, so callers wrap the legs in ASSERT_NO_FATAL_FAILURE to stop as well.
 */
#include "caves_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "caves_toad_pilot.h"
#include "engine/core/game_object.h"
#include "gameplay/camera/camera_controller2.h"
#include "gameplay/enemies/enemy_action_common.h"
#include "gameplay/hazards/detect_manager.h"
#include "gameplay/hazards/fall_obj.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/platforms/platform_dynamic_action.h"
#include "gameplay/player/player_controller.h"
#include "services/scenes/global_manager.h"
#include "ui/dialogs/dlg_character.h"

namespace level_runs {

namespace {
// The shipped hero's body box is 0.33 high.
constexpr float kCavesRunHeroHalfHeight = 0.165f;
}  // namespace

void CavesRun::Play() {
  ASSERT_NO_FATAL_FAILURE(PlayToTheAbilityBox());
  ASSERT_NO_FATAL_FAILURE(TakeBox("ability_box"));
  ASSERT_NO_FATAL_FAILURE(AwaitTheNextScene(900));
}

void CavesRun::PlayToTheAbilityBox() {
  ASSERT_NO_FATAL_FAILURE(CrossTheCaveMouth());
  ASSERT_NO_FATAL_FAILURE(CrossTheMine());
  Check(Manager()->GetCheckpoint() == "obj_checkpoint_trolley", "at the trolley's checkpoint");
  ASSERT_NO_FATAL_FAILURE(RideTheTrolley());
  ASSERT_NO_FATAL_FAILURE(IntoTheFight());
  ASSERT_NO_FATAL_FAILURE(WinTheFightWithThePilot());
}

// The view reaches 1.0 below the camera's centre: a camera at 1.2 has its bottom edge at 0.2.
float CavesRun::ViewBottom() { return camera()->gameObject()->transform().position().y - 1.0f; }

// Takes off at x from with Right still held, and lets go only after landing past beyond. The floor
// is taken from the hero's feet before the jump: a centre at 0.5 gives 0.335, so the view's bottom
// must stay below 0.235 throughout.
void CavesRun::JumpOver(float from, float beyond) {
  Press("Right");
  ASSERT_TRUE(FramesUntil([&] { return HeroAt().x >= from; }, 600)) << HeroAt().x;
  const float floor = HeroAt().y - kCavesRunHeroHalfHeight;
  float highestBottom = ViewBottom();
  // Returns true so that it can stand before && in the wait conditions and sample the camera
  // whenever they are tested.
  const auto watch = [&] {
    highestBottom = std::max(highestBottom, ViewBottom());
    return true;
  };
  Hold("Jump", 1);
  ASSERT_TRUE(FramesUntil([&] { return watch() && HeroAt().x >= beyond; }, 120)) << Where();
  // The velocity test refuses a grounded hero who is still moving down, so the jump ends only once
  // the fall has stopped.
  ASSERT_TRUE(FramesUntil([&] { return watch() && Grounded() && Hero()->ownRB->velocity().y >= -0.01f; }, 120));
  Release("Right");
  Frame();
  Check(highestBottom < floor - 0.1f,
        "the camera rose so far that the floor at " + std::to_string(floor) + " left the view");
}

// A one-frame tap turns the hero before firing. The side is judged by the enemy's acting body
// where there is one, as that can stand away from its root object. When the name finds nothing the
// turn is skipped and the wait for Dead decides.
void CavesRun::ShootDown(const char* enemy) {
  if (eng::GameObject* o = eng::Find(enemy)) {
    const auto* body = o->GetComponentInChildren<EnemyActionCommon>();
    const float x = body ? body->gameObject()->transform().position().x : o->transform().position().x;
    Hold(x < HeroAt().x ? "Left" : "Right", 1);
  }
  ASSERT_TRUE(FireUntil([&] { return Dead(enemy); }, 1200)) << enemy << " with the hero at " << HeroAt().x;
}

// Goes back west to -37.9 for two jumps, one straight up and one to the right. The item count is
// read before the climb, so the later check sees only what was picked up on the way.
void CavesRun::ClimbToTheLifeUp() {
  const int items = level()->Parts().progress.playerLifeUpItemCount;
  ASSERT_NO_FATAL_FAILURE(WalkLeftTo(-37.9f));
  Hold("Jump", 1);
  ASSERT_TRUE(FramesUntilLanded(120));
  Check(HeroAt().y > 2.6f, "on the lower ledge");
  Press("Right");
  Hold("Jump", 1);
  ASSERT_TRUE(FramesUntil([&] { return HeroAt().x >= -37.0f; }, 120)) << Where();
  Release("Right");
  ASSERT_TRUE(FramesUntilLanded(120));
  Check(HeroAt().y > 3.1f, "on the higher ledge");
  Frames(10);
  Check(level()->Parts().progress.playerLifeUpItemCount > items, "the life-up item was taken");
  // Walking off the ledge to -36.2 leaves the hero west of -35.55, where the next jump takes off.
  Press("Right");
  ASSERT_TRUE(FramesUntil([&] { return HeroAt().x >= -36.2f; }, 120)) << HeroAt().x;
  Release("Right");
  ASSERT_TRUE(FramesUntilLanded(120));
}

void CavesRun::RideTheLiftOverTheRock() {
  eng::GameObject* lift = eng::Find("platform_lift_m");
  ASSERT_NE(lift, nullptr);
  const auto liftY = [lift] { return lift->transform().position().y; };
  ASSERT_NO_FATAL_FAILURE(WalkRightTo(-25.8f));
  // Seeing the lift above 2.2 first means that the drop below 1.96 is caught on its way down. A
  // lift already low might be about to rise without the hero.
  ASSERT_TRUE(FramesUntil([&] { return liftY() > 2.2f; }, 400)) << liftY();
  ASSERT_TRUE(FramesUntil([&] { return liftY() < 1.96f; }, 400)) << liftY();
  ASSERT_NO_FATAL_FAILURE(WalkRightTo(-25.3f));
  ASSERT_TRUE(FramesUntil([&] { return liftY() > 2.85f; }, 400)) << liftY();
  Check(HeroAt().y > 3.0f, "carried up");
  Press("Right");
  // Right stays held until the landing, so the hero keeps moving east after leaving the lift.
  ASSERT_TRUE(FramesUntil([&] { return HeroAt().x >= -24.3f; }, 200)) << Where();
  ASSERT_TRUE(FramesUntilLanded(120));
  Release("Right");
  Frame();
}

void CavesRun::CrossTheCaveMouth() {
  ASSERT_NO_FATAL_FAILURE(JumpOver(-47.4f, -46.7f));
  ASSERT_NO_FATAL_FAILURE(ShootDown("enemy_hopper_n_0"));
  ASSERT_NO_FATAL_FAILURE(JumpOver(-41.0f, -40.3f));
  ASSERT_NO_FATAL_FAILURE(WalkRightTo(-39.8f));
  ASSERT_NO_FATAL_FAILURE(ShootDown("enemy_hopper_n"));
  ASSERT_NO_FATAL_FAILURE(WalkRightTo(-37.0f));
  ASSERT_NO_FATAL_FAILURE(ShootDown("enemy_hopper_n_2"));
  ASSERT_NO_FATAL_FAILURE(ClimbToTheLifeUp());
  ASSERT_NO_FATAL_FAILURE(JumpOver(-35.55f, -34.8f));
  ASSERT_TRUE(FramesUntil([&] { return !camera()->isGateScrolling(); }, 300));
  // The gallery's slabs over the trench come one after another: once the
  // last is shown all three stand.
  auto* last = NamedOn<PlatformDynamicAction>("timed_g_2");
  ASSERT_NE(last, nullptr);
  ASSERT_NO_FATAL_FAILURE(WalkRightTo(-32.45f));
  // Waits for the current showing to end and a new one to begin, because a showing already under
  // way could run out during the crossing.
  ASSERT_TRUE(FramesUntil([&] { return last->curType != PlatformDynamicAction::counterType::showTime; }, 300));
  ASSERT_TRUE(FramesUntil([&] { return last->curType == PlatformDynamicAction::counterType::showTime; }, 300));
  ASSERT_NO_FATAL_FAILURE(WalkRightTo(-29.5f));
  Check(HeroAt().y > 2.1f, "across the slabs, not down in the trench");
  ASSERT_NO_FATAL_FAILURE(ShootDown("enemy_hopper_g"));
  ASSERT_NO_FATAL_FAILURE(WalkRightTo(-26.0f));
  ASSERT_TRUE(FramesUntil([&] { return !camera()->isGateScrolling(); }, 300));
  ASSERT_NO_FATAL_FAILURE(RideTheLiftOverTheRock());
  Check(HeroAt().y > 2.8f, "off the rock onto the ledge beside it, where two coins hide");
  ASSERT_NO_FATAL_FAILURE(WalkRightTo(-23.2f));
  ASSERT_TRUE(FramesUntilLanded(120));
  ASSERT_NO_FATAL_FAILURE(ShootDown("enemy_shooter_m"));
  // The fall is recognised by height: Right is held until the hero is below 1.0 and then until it
  // lands, so an earlier landing higher up does not end the wait.
  Press("Right");
  ASSERT_TRUE(FramesUntil([&] { return HeroAt().y < 1.0f; }, 600)) << Where();
  ASSERT_TRUE(FramesUntilLanded(240));
  Release("Right");
  ASSERT_TRUE(FramesUntil([&] { return !camera()->isGateScrolling(); }, 300));
  Check(Manager()->GetCheckpoint() == "obj_checkpoint_mine", "the shaft lands on the mine's checkpoint");
}

void CavesRun::CrossTheMine() {
  auto* second = NamedOn<FallObj>("stone_1");
  ASSERT_NE(second, nullptr);
  Press("Right");
  // The hero stops as soon as the stone is set off, and waits until it can no longer be found
  // before jumping on.
  ASSERT_TRUE(FramesUntil([&] { return second->isActive; }, 240)) << HeroAt().x;
  Release("Right");
  // Looks the stone up by name again, since the pointer says nothing about whether its object
  // still exists.
  ASSERT_TRUE(FramesUntil([] { return !eng::Find("stone_1"); }, 240));
  ASSERT_NO_FATAL_FAILURE(JumpOver(-16.75f, -16.1f));
  ASSERT_NO_FATAL_FAILURE(ShootDown("enemy_hopper_0"));
  auto* last = NamedOn<PlatformDynamicAction>("timed_2");
  ASSERT_NE(last, nullptr);
  ASSERT_NO_FATAL_FAILURE(WalkRightTo(-11.4f));
  // The same wait as at the gallery: the crossing to -8.9 starts at the beginning of a showing,
  // not partway through one.
  ASSERT_TRUE(FramesUntil([&] { return last->curType != PlatformDynamicAction::counterType::showTime; }, 200));
  ASSERT_TRUE(FramesUntil([&] { return last->curType == PlatformDynamicAction::counterType::showTime; }, 200));
  ASSERT_NO_FATAL_FAILURE(WalkRightTo(-8.9f));
}

// Jumps at -8.7 and lets go of Right at -8.4 to land short, then walks on until the zone detects
// the hero. From there it stands still until the trolley reaches -6.3, and jumps off to the east.
void CavesRun::RideTheTrolley() {
  auto* zone = NamedOn<DetectManager>("zone_trolley_0");
  eng::GameObject* trolley = eng::Find("trolley_0");
  ASSERT_TRUE(zone && trolley);
  Press("Right");
  ASSERT_TRUE(FramesUntil([&] { return HeroAt().x >= -8.7f; }, 120)) << HeroAt().x;
  Hold("Jump", 1);
  ASSERT_TRUE(FramesUntil([&] { return HeroAt().x >= -8.4f; }, 120)) << Where();
  Release("Right");
  ASSERT_TRUE(FramesUntilLanded(120));
  Press("Right");
  ASSERT_TRUE(FramesUntil([&] { return zone->isDetected; }, 60)) << Where();
  Release("Right");
  ASSERT_TRUE(FramesUntil([&] { return trolley->transform().position().x >= -6.3f; }, 300));
  Press("Right");
  Hold("Jump", 1);
  ASSERT_TRUE(FramesUntil([&] { return HeroAt().x >= -4.9f; }, 120)) << Where();
  Release("Right");
  ASSERT_TRUE(FramesUntilLanded(120));
}

void CavesRun::IntoTheFight() {
  ASSERT_NO_FATAL_FAILURE(WalkRightTo(0.0f));
  ASSERT_NO_FATAL_FAILURE(ShootDown("enemy_shooter_a"));
  ASSERT_NO_FATAL_FAILURE(WalkRightTo(1.6f));
  ASSERT_NO_FATAL_FAILURE(ShootDown("enemy_hopper_a"));
  // Right is let go as soon as the boss exists, so the hero does not walk on into the fight while
  // the lines are shown.
  Press("Right");
  ASSERT_TRUE(FramesUntil([&] { return eng::Find("boss_toad") != nullptr; }, 900)) << HeroAt().x;
  Release("Right");
  Frame();
  ASSERT_TRUE(Speaker() && Speaker()->IsShown());
  // Two separate one-frame presses pass the toad's lines; the speaker must be gone after the
  // second, before the pilot takes over.
  Hold("Jump", 1);
  Hold("Jump", 1);
  ASSERT_FALSE(Speaker()->IsShown());
}

// Relies on IntoTheFight having found the toad, which is looked up again here. The pilot gets at
// most 9000 frames, and the death is asserted afterwards because running out of frames ends the
// play too.
void CavesRun::WinTheFightWithThePilot() {
  auto* enemy = eng::Find("boss_toad")->GetComponent<EnemyActionCommon>();
  std::unique_ptr<FightPilot> pilot = MakeCavesToadPilot();
  ASSERT_NE(pilot, nullptr);
  PlayPilot(*pilot, *enemy, 9000);
  ASSERT_TRUE(enemy->isDead) << "life left " << enemy->currentLifeCount;
  Check(!level()->isPlayerDead, "the hero outlived the toad");
  // Ends at 8.6 with the camera at rest, ready for Play to take the ability box.
  ASSERT_NO_FATAL_FAILURE(WalkRightTo(8.6f));
  ASSERT_TRUE(FramesUntil([&] { return !camera()->isGateScrolling(); }, 300));
}

}  // namespace level_runs
