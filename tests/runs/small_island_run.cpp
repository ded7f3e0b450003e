/*
 * Plays the small island block by block, each step starting where the one before left the hero, so
 * the steps cannot be reordered. The hook climbs, gates and ferry rides take their positions as
 * arguments, which lets the later blocks reuse the moves of the earlier ones. Each wait has a
 * frame limit, so a stuck hero ends the run with a message. A missed coin, checkpoint or ferry
 * footing is only recorded through Check, and the run goes on.
 */
#include "small_island_run.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "gameplay/camera/camera_controller2.h"
#include "gameplay/core/plot_item_box.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/player/player_controller.h"
#include "services/scenes/global_manager.h"

namespace level_runs {

void SmallIslandRun::Play() {
  ASSERT_NO_FATAL_FAILURE(WalkIntoBlockB());
  ASSERT_NO_FATAL_FAILURE(ClimbIntoBlockC());
  ASSERT_NO_FATAL_FAILURE(RideTheFerryOverTheGap());
  ASSERT_NO_FATAL_FAILURE(CrossOnToTheStoryBox());
  ASSERT_NO_FATAL_FAILURE(TakeTheStoryBox());
  ASSERT_NO_FATAL_FAILURE(AwaitTheNextScene(300));
}

void SmallIslandRun::TakeTheBigKey() {
  eng::Ref<eng::GameObject> box;
  // The box is found by what it holds, not by its object's name. Were there several, the last in
  // order would be kept.
  for (eng::GameObject* o : eng::AllObjectsInOrder(false))
    if (auto* plot = o->GetComponent<PlotItemBox>(); plot && plot->plotItemType == MainConsts::PlotData::getBigKey)
      box.Reset(o);
  ASSERT_TRUE(box) << "no big key box";
  Press("Right");
  ASSERT_TRUE(FramesUntil([&] { return !box; }, 600)) << HeroAt().x;
  Release("Right");
  ASSERT_NO_FATAL_FAILURE(AwaitTheNextScene(300));
}

void SmallIslandRun::UseTheBigKey() {
  Press("Right");
  ASSERT_TRUE(FramesUntil([] { return Manager()->IsSwitching(); }, 600)) << "the console, the hero at " << Where();
  Release("Right");
}

void SmallIslandRun::WalkIntoBlockB() {
  Press("Right");
  // The scroll must be seen to start before its end is awaited, because "not scrolling" already
  // holds before the gate is reached.
  ASSERT_TRUE(FramesUntil([&] { return camera()->isGateScrolling(); }, 600)) << HeroAt().x;
  ASSERT_TRUE(FramesUntil([&] { return !camera()->isGateScrolling(); }, 300));
  // Right is still held when this returns. In Play the next step, ClimbOffHookOntoPlatform, lets
  // go of it at the hook.
  ASSERT_NO_FATAL_FAILURE(WatchCutScene("cat_scene_first_mega"));
}

void SmallIslandRun::ClimbOffHookOntoPlatform(float hookX) {
  Press("Right");
  // Stops just short of the hook because the hero moves a little further in the last frames: for
  // hook 8.0 the button is let go at 7.97 or beyond.
  ASSERT_TRUE(FramesUntil([&] { return HeroAt().x >= hookX - 0.03f; }, 600)) << HeroAt().x;
  Release("Right");
  Frame();
  Hold("Jump", 1);
  ASSERT_TRUE(FramesUntil([&] { return Hero()->GetHungState(); }, 120)) << HeroAt().y;
  Frames(10);
  // Right goes down before Jump, so the leap off the hook carries the hero sideways onto the
  // platform instead of straight up.
  Press("Right");
  Hold("Jump", 1);
  ASSERT_TRUE(FramesUntilLanded(120)) << HeroAt().y;
  Release("Right");
  Frames(5);
}

void SmallIslandRun::ClimbThroughUpwardGate(float hookX) {
  ASSERT_NO_FATAL_FAILURE(ClimbOffHookOntoPlatform(hookX));
  Hold("Jump", 1);
  ASSERT_TRUE(FramesUntil([&] { return camera()->isGateScrolling(); }, 60)) << HeroAt().y;
  ASSERT_TRUE(FramesUntil([&] { return !camera()->isGateScrolling(); }, 300));
  // Comes after the scroll and counts on the hero still having the fall ahead, since
  // FramesUntilLanded must see a downward speed first.
  ASSERT_TRUE(FramesUntilLanded(120)) << HeroAt().y;
}

void SmallIslandRun::RideFerryOverGap(const FerryRun& run) {
  eng::GameObject* ferry = eng::Find(run.ferry);
  ASSERT_NE(ferry, nullptr) << run.ferry;
  const auto ferryX = [ferry] { return ferry->transform().position().x; };
  Press("Right");
  ASSERT_TRUE(FramesUntil([&] { return HeroAt().x >= run.waitAtX; }, 300)) << HeroAt().x;
  Release("Right");
  // The ferry is polled once a frame and may never be seen exactly at its end, hence the 0.05
  // margin. For kFerryC the hero waits from x 10.8 until the ferry is at 11.55 or less, steps on
  // to about 11.25, rides until it reaches 12.25 and walks off at 12.95.
  ASSERT_TRUE(FramesUntil([&] { return ferryX() <= run.nearX + 0.05f; }, 1200)) << ferryX();
  Press("Right");
  ASSERT_TRUE(FramesUntil([&] { return HeroAt().x >= ferryX() - 0.25f; }, 60)) << HeroAt().x;
  Release("Right");
  // Standing at the right x is not enough: the hero must have become a child of the carrier strip,
  // or the ferry would leave without him.
  ASSERT_TRUE(FramesUntil([&] { return RidesFerry(run.ferry); }, 30))
      << Where() << " on " << (HeroObject()->parent() ? HeroObject()->parent()->name() : "-") << ", the ferry at "
      << ferryX();
  ASSERT_TRUE(FramesUntil([&] { return ferryX() >= run.farX - 0.05f; }, 1200)) << ferryX();
  Check(RidesFerry(run.ferry), std::string("on ") + run.ferry + " at the far side");
  // Height is checked apart from the parent, so the faults tell a lost footing from a fall into
  // the gap.
  Check(HeroAt().y > run.rideY, std::string("carried over the gap by ") + run.ferry + ", not fallen into it");
  Press("Right");
  ASSERT_TRUE(FramesUntil([&] { return HeroAt().x >= run.offX; }, 120)) << HeroAt().x;
  Release("Right");
  Frame();
  Check(!RidesFerry(run.ferry), "off the strip, the hero is back under the level root");
}

bool SmallIslandRun::RidesFerry(const std::string& ferryName) {
  const eng::GameObject* parent = HeroObject()->parent();
  // The chain is hero, "carrier", ferry, and both parents are tested for null because a hero off
  // the ferry may have neither.
  return parent && parent->name() == "carrier" && parent->parent() && parent->parent()->name() == ferryName;
}

void SmallIslandRun::JumpUpOffHookForTheHiddenCoin(float hookX) {
  ASSERT_NO_FATAL_FAILURE(RunRightTo(hookX - 0.03f));
  Frame();
  // Read before the jump, so that the check below expects exactly one coin more.
  const int before = level()->Parts().progress.playerCoinCount;
  Hold("Jump", 1);
  ASSERT_TRUE(FramesUntil([&] { return Hero()->GetHungState(); }, 120)) << HeroAt().y;
  Frames(10);
  Hold("Jump", 1);
  ASSERT_TRUE(FramesUntil([&] { return Hero()->ownRB->velocity().y < 0; }, 120)) << HeroAt().y;
  // Coming down, the hero may catch the hook again or fall past it to the ground, and either ends
  // the wait.
  ASSERT_TRUE(FramesUntil(
      [&] { return Hero()->GetHungState() || (Grounded() && Hero()->ownRB->velocity().y >= -0.01f); }, 120))
      << HeroAt().y;
  Check(level()->Parts().progress.playerCoinCount == before + 1, "the hidden coin above the hook");
  if (Hero()->GetHungState()) {
    // Down held together with Jump lets go of the hook instead of leaping up. The climb that
    // follows starts from the ground, so the hero must not be left hanging.
    Press("Down");
    Hold("Jump", 1);
    Release("Down");
    ASSERT_TRUE(FramesUntilLanded(120)) << HeroAt().y;
  }
  Frames(5);
}

// leg runs after D's hopper and D's climb, then on arrival in F, G and H. Nothing runs after H's
// shooter, where the method itself returns.
void SmallIslandRun::CrossOnToTheStoryBox(const std::function<void()>& afterLeg) {
  const auto leg = [&] {
    if (afterLeg) afterLeg();
  };
  const auto checkpoint = [&](const char* name) {
    Check(Manager()->GetCheckpoint() == name, std::string("at ") + name + ", not " + Manager()->GetCheckpoint());
  };
  // D: the third checkpoint, spikes to jump, a hopper, B's climb again.
  ASSERT_NO_FATAL_FAILURE(RunRightTo(15.1f));
  checkpoint("obj_checkpoint_d");
  ASSERT_NO_FATAL_FAILURE(JumpRightFrom(16.3f));
  ASSERT_NO_FATAL_FAILURE(RunRightTo(17.9f));
  ASSERT_NO_FATAL_FAILURE(FaceRightAndShootDown("enemy_hopper_d"));
  leg();
  // The hook is at 8.0 + 11.9 = 19.9, so the hero runs to 19.87. The coin comes first because the
  // climb after it leaves the block through the gate.
  ASSERT_NO_FATAL_FAILURE(JumpUpOffHookForTheHiddenCoin(kHookB2X + kStoreyShiftX));
  ASSERT_NO_FATAL_FAILURE(ClimbThroughUpwardGate(kHookB2X + kStoreyShiftX));
  leg();
  // E: C's gap again.
  ASSERT_NO_FATAL_FAILURE(RideFerryOverGap(kFerryE));
  // F: the fourth checkpoint, spikes under a ledge, a hopper, spikes, a
  // shooter.
  ASSERT_NO_FATAL_FAILURE(RunRightTo(27.0f));
  leg();
  checkpoint("obj_checkpoint_f");
  ASSERT_NO_FATAL_FAILURE(JumpRightFrom(28.3f));
  ASSERT_NO_FATAL_FAILURE(RunRightTo(30.5f));
  ASSERT_NO_FATAL_FAILURE(FaceRightAndShootDown("enemy_hopper_f"));
  ASSERT_NO_FATAL_FAILURE(JumpRightFrom(31.7f));
  ASSERT_NO_FATAL_FAILURE(FaceRightAndShootDown("enemy_shooter_f"));
  // G: the wide gap and its slow ferry, a hopper on the far side.
  ASSERT_NO_FATAL_FAILURE(RunRightTo(36.0f));
  leg();
  ASSERT_NO_FATAL_FAILURE(RideFerryOverGap(kFerryG));
  ASSERT_NO_FATAL_FAILURE(FaceRightAndShootDown("enemy_hopper_g"));
  // H: spikes under a ledge, a hopper, spikes, a shooter, then the box.
  ASSERT_NO_FATAL_FAILURE(RunRightTo(45.2f));
  leg();
  ASSERT_NO_FATAL_FAILURE(JumpRightFrom(45.8f));
  ASSERT_NO_FATAL_FAILURE(RunRightTo(47.4f));
  ASSERT_NO_FATAL_FAILURE(FaceRightAndShootDown("enemy_hopper_h"));
  ASSERT_NO_FATAL_FAILURE(JumpRightFrom(48.7f));
  ASSERT_NO_FATAL_FAILURE(FaceRightAndShootDown("enemy_shooter_h"));
}

}  // namespace level_runs
