/*
 * Plays the forest level from start to scene change with virtual buttons, checking the hero's
 * position, checkpoints and item count on the way. Play runs the stages in order, and each one
 * starts from where the previous one left the hero, so a changed x in one stage can upset the
 * next. Small helpers for jumping and for waiting out camera scrolls carry the repeated moves.
 * Waits have frame limits, so a stuck hero fails the run instead of hanging it.
 */
#include "forest_run.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "gameplay/camera/camera_controller2.h"
#include "gameplay/enemies/enemy_action_common.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/player/player_controller.h"
#include "services/common/object_names.h"
#include "services/models/model_slots.h"
#include "services/scenes/global_manager.h"

namespace level_runs {

namespace {
// Looked up by name on each call, so no pointer is kept between stages; null when the services
// object is absent.
ModelSlots* ForestRunSlots() {
  eng::GameObject* services = eng::Find(ObjectNames::kServices);
  return services ? services->GetComponent<ModelSlots>() : nullptr;
}
}  // namespace

void ForestRun::Play() {
  // An ASSERT only returns from the function it stands in; the wrapper passes a stage's fatal
  // failure up, so that later stages don't run from a wrong place.
  ASSERT_NO_FATAL_FAILURE(CrossTheGlade());
  ASSERT_NO_FATAL_FAILURE(CrossTheCanopy());
  ASSERT_NO_FATAL_FAILURE(CrossTheHollow());
  ASSERT_NO_FATAL_FAILURE(CrossTheApproach());
  ASSERT_NO_FATAL_FAILURE(FightTheDuck());
  Check(ForestRunSlots()->GetLife() > 0, "the hero outlived the duck");
  // Through the gate on to the ability box: the cane, then the map.
  Press("Right");
  ASSERT_TRUE(FramesUntil([] { return Manager()->IsSwitching(); }, 60 * 20)) << HeroAt().x;
  Release("Right");
}

int ForestRun::LifeUpItems() { return ForestRunSlots()->GetLifeUpItemCount(); }

// Right stays down through the jump until the hero's x reaches the target, then the hero comes
// down without it. The target is therefore where steering stops, and the landing may lie further
// on.
void ForestRun::JumpRightTo(float x) {
  Press("Right");
  Hold("Jump", 1);
  ASSERT_TRUE(FramesUntil([&] { return HeroAt().x >= x; }, 240)) << Where();
  Release("Right");
  ASSERT_TRUE(FramesUntilLanded(180)) << Where();
}

// No direction is pressed here, so callers check the height afterwards to learn which branch the
// hero came down on.
void ForestRun::JumpUp() {
  Hold("Jump", 1);
  ASSERT_TRUE(FramesUntilLanded(180)) << Where();
}

// Waits only for a scroll's end and passes at once if none is running. Where the scroll itself
// must be proved, the caller first waits for it to start.
void ForestRun::WaitForTheScroll() {
  ASSERT_TRUE(FramesUntil([&] { return !camera()->isGateScrolling(); }, 300));
}

void ForestRun::CrossTheGlade() {
  ASSERT_NO_FATAL_FAILURE(WalkRightTo(-19.4f));
  ASSERT_TRUE(FireUntil([] { return Dead("enemy_hopper_g1"); }, 900));
  ASSERT_NO_FATAL_FAILURE(WalkRightTo(-17.8f));
  ASSERT_NO_FATAL_FAILURE(JumpRightTo(-17.2f));
  ASSERT_NO_FATAL_FAILURE(JumpRightTo(-16.1f));
  ASSERT_NO_FATAL_FAILURE(JumpRightTo(-15.2f));
  Check(HeroAt().y > 1.5f, "on the top step");
  // JumpUp would not do here: it waits for the landing, while the start of the scroll has to be
  // caught during the jump.
  Hold("Jump", 1);
  ASSERT_TRUE(FramesUntil([&] { return camera()->isGateScrolling(); }, 60)) << HeroAt().y;
  ASSERT_NO_FATAL_FAILURE(WaitForTheScroll());
  ASSERT_TRUE(FramesUntilLanded(180)) << HeroAt().y;
  Check(HeroAt().y > 2.1f, "on the first branch");
}

void ForestRun::CrossTheCanopy() {
  // Taken before the climb, so the later check asks for exactly one more item, whatever the count
  // was on arrival.
  const int lifeUps = LifeUpItems();
  // Up on the high branch for the two coins hidden above it.
  ASSERT_NO_FATAL_FAILURE(WalkRightTo(-13.7f));
  ASSERT_NO_FATAL_FAILURE(JumpUp());
  Check(HeroAt().y > 2.8f, "on the high branch");
  ASSERT_NO_FATAL_FAILURE(WalkRightTo(-13.1f));
  ASSERT_NO_FATAL_FAILURE(JumpUp());
  ASSERT_NO_FATAL_FAILURE(WalkRightTo(-12.4f));
  ASSERT_TRUE(FramesUntil([&] { return Grounded(); }, 120));
  Check(HeroAt().y < 2.5f, "back down on the branch below");
  ASSERT_NO_FATAL_FAILURE(JumpUp());
  Frames(10);
  Check(LifeUpItems() == lifeUps + 1, "the life-up item over the branch");
  ASSERT_TRUE(FireUntil([] { return Dead("enemy_shooter_c1"); }, 1500));
  ASSERT_NO_FATAL_FAILURE(WalkRightTo(-10.1f));
  ASSERT_TRUE(FramesUntil([&] { return camera()->isGateScrolling(); }, 120)) << Where();
  ASSERT_NO_FATAL_FAILURE(WaitForTheScroll());
  ASSERT_TRUE(FramesUntil([&] { return Grounded(); }, 180));
  Check(HeroAt().y < 0.3f, "down on the hollow's floor");
}

void ForestRun::CrossTheHollow() {
  ASSERT_NO_FATAL_FAILURE(WalkLeftTo(-12.9f));
  ASSERT_NO_FATAL_FAILURE(WalkRightTo(-8.9f));
  Check(Manager()->GetCheckpoint() == "obj_checkpoint_g2", "at the hollow's checkpoint");
  ASSERT_TRUE(FireUntil([] { return Dead("enemy_hopper_g2"); }, 900));
  ASSERT_NO_FATAL_FAILURE(WalkRightTo(-6.9f));
  ASSERT_TRUE(FireUntil([] { return Dead("enemy_shooter_g2"); }, 1500)) << HeroAt().x;
  ASSERT_NO_FATAL_FAILURE(WalkRightTo(-3.5f));
  ASSERT_NO_FATAL_FAILURE(WaitForTheScroll());
}

void ForestRun::CrossTheApproach() {
  ASSERT_NO_FATAL_FAILURE(WalkRightTo(0.0f));
  Check(Manager()->GetCheckpoint() == "obj_checkpoint_a", "at block A's checkpoint");
  ASSERT_TRUE(FireUntil([] { return Dead("enemy_shooter_a"); }, 1500));
  ASSERT_NO_FATAL_FAILURE(WalkRightTo(1.7f));
  ASSERT_TRUE(FireUntil([] { return Dead("enemy_hopper_a"); }, 900));
  ASSERT_NO_FATAL_FAILURE(WalkRightTo(4.4f));
  ASSERT_NO_FATAL_FAILURE(WaitForTheScroll());
  ASSERT_NO_FATAL_FAILURE(WalkRightTo(5.0f));
  ASSERT_TRUE(FireUntil([] { return Dead("enemy_hopper_a2"); }, 900));
  ASSERT_NO_FATAL_FAILURE(WalkRightTo(7.5f));
  ASSERT_TRUE(FireUntil([] { return Dead("enemy_shooter_a2"); }, 1500));
  ASSERT_NO_FATAL_FAILURE(WalkRightTo(10.0f));
  ASSERT_NO_FATAL_FAILURE(WaitForTheScroll());
  // The wall's place is read from the scene, so both offsets follow it: with the wall at x 11, the
  // hero waits at 10.6 and holds Right in the jump until 11.3.
  const float wall = eng::Find("wall_log_a3")->transform().position().x;
  ASSERT_NO_FATAL_FAILURE(WalkRightTo(wall - 0.4f));
  ASSERT_TRUE(FramesUntil([] { return eng::Find("stone_a3_1") == nullptr; }, 120));
  ASSERT_NO_FATAL_FAILURE(JumpRightTo(wall + 0.3f));
  ASSERT_NO_FATAL_FAILURE(WalkRightTo(12.9f));
  ASSERT_TRUE(FireUntil([] { return Dead("enemy_shooter_a3"); }, 1500));
}

void ForestRun::FightTheDuck() {
  Press("Right");
  ASSERT_TRUE(FramesUntil([&] { return eng::Find("boss_oldduck") != nullptr; }, 900)) << HeroAt().x;
  Release("Right");
  for (int i = 0; i < 600 && SpeakerShown(); ++i) Hold("Jump", 1);
  ASSERT_FALSE(SpeakerShown());
  auto* duck = eng::Find("boss_oldduck")->GetComponent<EnemyActionCommon>();
  ASSERT_NE(duck, nullptr);
  Press("Fire");
  // Even rounds walk right, odd ones left, for up to 45 frames, then stand for up to 60. Twelve
  // rounds make at most 1260 frames, or 21 seconds at 60 a second. The results of these waits are
  // ignored because the assertion after the loop decides, allowing another 3600 frames.
  for (int round = 0; round < 12 && !duck->isDead; ++round) {
    Press(round % 2 ? "Left" : "Right");
    FramesUntil([&] { return duck->isDead; }, 45);
    Release(round % 2 ? "Left" : "Right");
    FramesUntil([&] { return duck->isDead; }, 60);
  }
  ASSERT_TRUE(FramesUntil([&] { return duck->isDead; }, 60 * 60)) << "life left " << duck->currentLifeCount;
  Release("Fire");
  // A button's edge is seen in the next frame, so this one lets the release of Fire arrive before
  // Play goes on.
  Frame();
}

}  // namespace level_runs
