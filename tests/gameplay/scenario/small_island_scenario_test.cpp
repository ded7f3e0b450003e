// Plays the shipped small_island scene headless, started directly as in
// development, with the virtual buttons scripted from the test: the hero
// walks right, jumps onto a platform, passes the gate into the next view
// block while the camera scrolls, hangs on a hook and drops from it; and it
// climbs from block B over a hook and a platform through the upward gate
// into block C.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/platform/platform.h"
#include "gameplay/camera/camera_controller2.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/player/player_controller.h"
#include "services/common/object_names.h"
#include "small_island_fixture.h"
#include "support/engine_fixture.h"

namespace {

using scenario_test::SmallIslandScenarioTest;

TEST_F(SmallIslandScenarioTest, WalkJumpPassTheGateHangAndDrop) {
  ASSERT_NE(eng::LoadScene("small_island"), nullptr);
  Frame();
  level = eng::Find(ObjectNames::kLevelCommon)->GetComponent<LevelController>();
  camera = eng::Find(ObjectNames::kCamera)->GetComponent<CameraController2>();
  ASSERT_TRUE(level && camera);
  ASSERT_TRUE(level->hasStarted());

  // Started directly: slot 0, the level names itself, its theme plays.
  auto* manager = eng::Find(ObjectNames::kServices)->GetComponent<GlobalManager>();
  EXPECT_EQ(manager->GetNextScene(), MainConsts::LevelNames::small_island);
  EXPECT_TRUE(eng::Find(ObjectNames::kServices)->GetComponent<ModelSlots>()->IsSlotChosen());
  auto* audio = eng::Find(ObjectNames::kServices)->GetComponent<ModelAudio>();
  EXPECT_TRUE(audio->audTheme && audio->audTheme->clip);
  EXPECT_EQ(manager->GetCheckpoint(), "obj_checkpoint_begin");

  // The hero stands at the begin checkpoint in block A; B's content is hidden.
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_NEAR(HeroAt().x, -3, 0.05f);
  EXPECT_TRUE(Grounded());
  EXPECT_TRUE(camera->isFollowing());
  EXPECT_NE(eng::Find("content_a"), nullptr);
  EXPECT_EQ(eng::Find("content_b"), nullptr);
  const float groundY = HeroAt().y;

  // Walk right under the first platform and jump onto it.
  Press("Right");
  ASSERT_TRUE(FramesUntil([&] { return HeroAt().x >= -1.0f; }, 240)) << HeroAt().x;
  Release("Right");
  Frame();
  EXPECT_FLOAT_EQ(Hero()->dirMove, 0);
  Hold("Jump", 1);
  ASSERT_TRUE(FramesUntil([&] { return Hero()->ownRB->velocity().y < 0; }, 60));
  ASSERT_TRUE(FramesUntil([&] { return Grounded() && Hero()->ownRB->velocity().y >= -0.01f; }, 120));
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_NEAR(HeroAt().y, 0.6f + kHeroHalfHeight, 0.03f);  // on platform_a_1, whose top is at 0.6
  EXPECT_GT(HeroAt().y, groundY + 0.55f);

  // Walk on to the gate: play stops while the camera scrolls into block B.
  Press("Right");
  ASSERT_TRUE(FramesUntil([&] { return camera->isGateScrolling(); }, 400)) << HeroAt().x;
  EXPECT_EQ(eng::Time::timeScale(), 0);
  EXPECT_NE(eng::Find("content_b"), nullptr);  // shown as soon as the scroll starts
  ASSERT_TRUE(FramesUntil([&] { return !camera->isGateScrolling(); }, 300));
  EXPECT_EQ(eng::Time::timeScale(), 1);
  EXPECT_NEAR(camera->transform().position().x, 3.0f + 4.0f / 3.0f, 0.06f);  // block B's left end
  EXPECT_EQ(eng::Find("content_a"), nullptr);
  EXPECT_NE(eng::Find("content_b"), nullptr);
  // The pushed hero ends inside the new view, clear of its left border.
  EXPECT_GT(HeroAt().x - kHeroHalfWidth, camera->transform().position().x - camera->halfWidth() + 0.1f);

  // Still holding Right, the hero walks on inside block B, past the first
  // meeting with the Megadog, to below the hook.
  const float afterGate = HeroAt().x;
  ASSERT_NO_FATAL_FAILURE(WatchCutScene("cat_scene_first_mega"));
  ASSERT_TRUE(FramesUntil([&] { return HeroAt().x >= 6.45f; }, 300)) << HeroAt().x;
  EXPECT_GT(HeroAt().x, afterGate + 2.5f);
  Release("Right");
  Frame();
  ASSERT_TRUE(FramesUntil([&] { return Grounded(); }, 60));

  // Jump through the hook and catch it on the way down.
  Hold("Jump", 1);
  ASSERT_TRUE(FramesUntil([&] { return Hero()->GetHungState(); }, 120)) << HeroAt().y;
  eng::GameObject* hook = eng::Find("hook_b_1");
  EXPECT_EQ(HeroObject()->transform().parent(), hook);
  EXPECT_EQ(level->Parts().forms.objCurHook.get(), hook);
  const eng::Vec3 hanging = HeroAt();
  for (int i = 0; i < 20; ++i) Frame();
  EXPECT_NEAR(HeroAt().y, hanging.y, 1e-3f);  // no gravity while hanging
  eng::Vec2 scale = HeroObject()->transform().lossyScale();
  EXPECT_NEAR(scale.x, 1, 1e-3f);
  EXPECT_NEAR(scale.y, 1, 1e-3f);

  // Down + Jump only drops: back under the plane and down to the ground.
  Press("Down");
  Frame();
  Hold("Jump", 1);
  Release("Down");
  EXPECT_FALSE(Hero()->GetHungState());
  EXPECT_EQ(HeroObject()->transform().parent(), eng::Find(ObjectNames::kLevelRoot));
  ASSERT_TRUE(FramesUntil([&] { return Grounded() && HeroAt().y < hanging.y - 0.5f; }, 120));
  EXPECT_NEAR(HeroAt().y, groundY, 0.03f);
  EXPECT_NEAR(HeroAt().x, hanging.x, 0.05f);

  EXPECT_EQ(LevelWarnings(), std::vector<std::string>{});
}

TEST_F(SmallIslandScenarioTest, ClimbOverAHookAndAPlatformThroughTheUpwardGateIntoBlockC) {
  StartLevel("small_island");
  WalkIntoBlockB();

  // On to below the second hook, which hangs too high for the first platform
  // to be reached from the ground: catch the hook first.
  ASSERT_TRUE(FramesUntil([&] { return HeroAt().x >= 7.97f; }, 600)) << HeroAt().x;
  Release("Right");
  Frame();
  Hold("Jump", 1);
  ASSERT_TRUE(FramesUntil([&] { return Hero()->GetHungState(); }, 120)) << HeroAt().y;
  EXPECT_EQ(level->Parts().forms.objCurHook.get(), eng::Find("hook_b_2"));
  for (int i = 0; i < 10; ++i) Frame();

  // A jump off the hook to the right lands on platform_b_1 (top at 1.6).
  Press("Right");
  Hold("Jump", 1);
  ASSERT_TRUE(FramesUntilLanded(120)) << HeroAt().y;
  Release("Right");
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_NEAR(HeroAt().y, 1.6f + kHeroHalfHeight, 0.03f);
  EXPECT_FALSE(camera->isGateScrolling()) << "standing on the platform keeps clear of the gate above";

  // A jump from the platform passes the upward gate: the camera scrolls into
  // block C and the hero lands on platform_c_1 (top at 2.2), above the view's
  // lower edge.
  Hold("Jump", 1);
  ASSERT_TRUE(FramesUntil([&] { return camera->isGateScrolling(); }, 60)) << HeroAt().y;
  EXPECT_NE(eng::Find("content_c"), nullptr);
  ASSERT_TRUE(FramesUntil([&] { return !camera->isGateScrolling(); }, 300));
  EXPECT_EQ(eng::Find("content_b"), nullptr);
  EXPECT_GT(HeroAt().y - kHeroHalfHeight, camera->transform().position().y - camera->halfHeight() + 0.1f)
      << "the hero comes out of the scroll clear of the view's lower edge";
  ASSERT_TRUE(FramesUntilLanded(120)) << HeroAt().y;
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_NEAR(HeroAt().y, 2.2f + kHeroHalfHeight, 0.03f);
  EXPECT_NEAR(camera->transform().position().y, 1.6f + 1.0f, 0.06f);  // block C's lower end

  // And the hook of block C is in reach from its platform.
  Press("Left");
  ASSERT_TRUE(FramesUntil([&] { return HeroAt().x <= 8.95f; }, 120)) << HeroAt().x;
  Release("Left");
  Frame();
  Hold("Jump", 1);
  ASSERT_TRUE(FramesUntil([&] { return Hero()->GetHungState(); }, 120)) << HeroAt().y;
  EXPECT_EQ(level->Parts().forms.objCurHook.get(), eng::Find("hook_c_1"));

  EXPECT_EQ(LevelWarnings(), std::vector<std::string>{});
}

}  // namespace
