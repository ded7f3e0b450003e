// Plays the shipped caves scene headless, started directly, with the virtual
// buttons scripted from the test: the hero shoots its way past the approach's
// enemies, enters the toad's arena, which starts the toad; the toad moves
// between its spots, the hero shoots it down, its bar goes, the way back is
// shut during the fight and the gate on opens at its death; the hero passes
// it into the ability box's block.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "gameplay/bosses/boss_toad_action.h"
#include "gameplay/camera/camera_controller2.h"
#include "gameplay/enemies/enemy_action_common.h"
#include "gameplay/level/level_controller.h"
#include "services/common/object_names.h"
#include "boss_level_fixture.h"

namespace {

using CavesScenarioTest = scenario_test::BossLevelScenarioTest;

TEST_F(CavesScenarioTest, TheHeroShootsTheToadDownAndTheWayOnOpens) {
  StartLevel("caves");
  EXPECT_NEAR(HeroAt().x, -3, 0.05f);

  // The approach: the shooter, then the hopper, each shot down from a distance.
  WalkRightTo(0.0f);
  ASSERT_TRUE(FireUntil([] { return Dead("enemy_shooter_a"); }, 1500));
  WalkRightTo(1.6f);
  ASSERT_TRUE(FireUntil([] { return Dead("enemy_hopper_a"); }, 900));

  // Through gate A|B into the arena: the start zone shows the toad and starts it.
  eng::GameObject* gateBack = eng::Find("gate_a_b");
  ASSERT_NE(gateBack, nullptr);
  WalkRightTo(4.15f);
  ASSERT_TRUE(FramesUntil([&] { return !camera->isGateScrolling(); }, 300));
  EXPECT_NE(eng::Find("arena_toad"), nullptr) << "the arena's block shows";
  EXPECT_EQ(eng::Find("boss_toad"), nullptr) << "the toad waits hidden for the hero at the zone";
  EXPECT_TRUE(gateBack->activeSelf());
  WalkRightTo(4.5f);
  eng::GameObject* boss = eng::Find("boss_toad");
  ASSERT_NE(boss, nullptr);
  auto* toad = boss->GetComponent<BossToadAction>();
  auto* enemy = boss->GetComponent<EnemyActionCommon>();
  EXPECT_TRUE(boss->activeInHierarchy());
  EXPECT_TRUE(toad->IsActive());
  EXPECT_FALSE(gateBack->activeSelf()) << "the way back shuts when the fight begins";
  eng::GameObject* bar = eng::Find("obj_boss_active");
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->activeInHierarchy());
  eng::GameObject* gateOn = eng::Find("gate_b_c");
  EXPECT_EQ(gateOn, nullptr) << "the gate on is hidden until the death";

  // It leaves its first spot.
  ASSERT_TRUE(FramesUntil([&] { return toad->indexPos != 2; }, 600));

  // Shot down: the bar goes, the scheduler stops and the gate on shows.
  ASSERT_TRUE(FireUntil([&] { return enemy->isDead; }, 6000)) << "life left " << enemy->currentLifeCount;
  EXPECT_FALSE(toad->IsActive());
  EXPECT_FALSE(bar->activeInHierarchy());
  gateOn = eng::Find("gate_b_c");
  ASSERT_NE(gateOn, nullptr);
  EXPECT_TRUE(gateOn->activeInHierarchy());

  // The hero passes the gate on: the camera scrolls into block C.
  WalkRightTo(8.6f);
  ASSERT_TRUE(FramesUntil([&] { return !camera->isGateScrolling(); }, 300));
  EXPECT_GT(camera->gameObject()->transform().position().x, 8.3f);
  EXPECT_TRUE(LevelWarnings().empty()) << LevelWarnings().front();
}

}  // namespace
