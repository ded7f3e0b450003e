// Plays the shipped small_island scene headless against its two enemies,
// the virtual buttons scripted from the test: the hopper beside the life-up
// item on platform_b_1 falls to the hero's shots, leaves what the level's
// drop table gives and jumps up and away from the hero before it goes; the
// shooter on platform_a_2 bounces the hero's shots while it is closed, dies
// while it is open and leaves its kit.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody2d.h"
#include "gameplay/camera/camera_controller2.h"
#include "gameplay/enemies/enemy_action_common.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/projectiles/bullet_action.h"
#include "services/common/object_names.h"
#include "small_island_fixture.h"

namespace {

class SmallIslandEnemiesTest : public scenario_test::SmallIslandScenarioTest {
 protected:
  void SetUp() override {
    SmallIslandScenarioTest::SetUp();
    StartLevel("small_island");
  }
  void TearDown() override {
    eng::Random::ClearForced();
    SmallIslandScenarioTest::TearDown();
  }
  static EnemyActionCommon* Enemy(const char* name) {
    eng::GameObject* o = eng::Find(name);
    return o ? o->GetComponentInChildren<EnemyActionCommon>() : nullptr;
  }
  // The enemies' shots in flight right of x.
  static int EnemyShotsRightOf(float x) {
    int n = 0;
    for (BulletAction* b : eng::FindObjectsOfType<BulletAction>())
      n += b->gameObject()->CompareTag("enemy_bullet") && b->transform().position().x > x;
    return n;
  }
  // Live objects under "50_plane" named exactly name.
  static int Live(const std::string& name) {
    int n = 0;
    eng::Find(ObjectNames::kLevelRoot)->ForEachInSubtree([&](eng::GameObject& o) { n += o.name() == name; });
    return n;
  }
};

TEST_F(SmallIslandEnemiesTest, TheHopperFallsToShotsDropsFromTheLevelsTableAndJumpsAway) {
  ASSERT_NO_FATAL_FAILURE(WalkIntoBlockB());
  ASSERT_NO_FATAL_FAILURE(ClimbOntoPlatformB1());
  EnemyActionCommon* hopper = Enemy("enemy_hopper_b");
  ASSERT_NE(hopper, nullptr);
  eng::Ref<eng::GameObject> body(hopper->gameObject());
  EXPECT_LT(HeroAt().x, body->transform().position().x - 0.8f) << "the landing keeps clear of the hopper";

  // The level's table gives its first band: the energy item.
  eng::Random::ForceValues({0});
  ASSERT_TRUE(FireUntil([&] { return hopper->isDead; }, 600)) << HeroAt().x;
  const eng::Vec3 deadAt = body->transform().position();
  EXPECT_EQ(Live("pickup_energy(Clone)"), 1);
  eng::GameObject* drop = eng::Find("pickup_energy(Clone)");
  ASSERT_NE(drop, nullptr);
  EXPECT_NEAR(drop->transform().position().x, deadAt.x, 0.05f);

  // Up and away from the hero, on its left: to the right, then down, then gone.
  auto* rigidbody = body->GetComponent<eng::Rigidbody2D>();
  ASSERT_NE(rigidbody, nullptr);
  Frame();
  EXPECT_GT(rigidbody->velocity().x, 0);
  EXPECT_GT(rigidbody->velocity().y, 0);
  ASSERT_TRUE(FramesUntil([&] { return !body; }, 150)) << "removed 2 s after its death";

  // The hero walks on and takes the drop.
  eng::Ref<eng::GameObject> dropRef(drop);
  Press("Right");
  ASSERT_TRUE(FramesUntil([&] { return !dropRef; }, 120)) << HeroAt().x;
  Release("Right");
  EXPECT_EQ(LevelWarnings(), std::vector<std::string>{});
}

TEST_F(SmallIslandEnemiesTest, TheShooterBouncesShotsWhileClosedAndDropsItsKit) {
  EnemyActionCommon* shooter = Enemy("enemy_shooter_a");
  ASSERT_NE(shooter, nullptr);
  eng::Ref<eng::GameObject> body(shooter->gameObject());

  // Onto platform_a_1 and along it to its right end, under the line of fire.
  Press("Right");
  ASSERT_TRUE(FramesUntil([&] { return HeroAt().x >= -1.0f; }, 240)) << HeroAt().x;
  Release("Right");
  Frame();
  Hold("Jump", 1);
  ASSERT_TRUE(FramesUntilLanded(120)) << HeroAt().y;
  Press("Right");
  ASSERT_TRUE(FramesUntil([&] { return HeroAt().x >= -0.1f; }, 120)) << HeroAt().x;
  Release("Right");
  // A shot flies over the hero's head; a jump into it would be thrown back.
  ASSERT_TRUE(FramesUntil([&] { return EnemyShotsRightOf(HeroAt().x - 0.3f) > 0; }, 240));
  const int heroLife = level->Parts().progress.playerLifeCount;
  ASSERT_TRUE(FramesUntil([&] { return EnemyShotsRightOf(HeroAt().x - 0.3f) == 0; }, 120));
  EXPECT_EQ(level->Parts().progress.playerLifeCount, heroLife) << "standing on platform_a_1 keeps below the shots";

  // Then a long jump (Jump held) lands on platform_a_2, whose top is at 1.2.
  Press("Right");
  Press("Jump");
  ASSERT_TRUE(FramesUntilLanded(120)) << HeroAt().y;
  Release("Right");
  Release("Jump");
  for (int i = 0; i < 5; ++i) Frame();
  ASSERT_NEAR(HeroAt().y, 1.2f + kHeroHalfHeight, 0.03f);
  EXPECT_EQ(level->Parts().progress.playerLifeCount, heroLife);

  // Closed, it bounces a shot; open, three shots kill it.
  ASSERT_TRUE(FramesUntil([&] { return shooter->isArmored; }, 200));
  ASSERT_TRUE(FireUntil([&] { return Live("effect_fail(Clone)") > 0; }, 60));
  EXPECT_EQ(shooter->currentLifeCount, 3);
  ASSERT_TRUE(FramesUntil([&] { return !shooter->isArmored; }, 200));
  // A draw the level's table would answer with nothing.
  eng::Random::ForceValues({99});
  ASSERT_TRUE(FireUntil([&] { return shooter->isDead; }, 600)) << "life left " << shooter->currentLifeCount;
  EXPECT_EQ(Live("pickup_kit(Clone)"), 1);
  EXPECT_EQ(eng::Random::Range(0, 100), 99) << "its own drop draws nothing from the level's table";

  // Pushed away from the hero on its left, and gone 2 s later.
  Frame();
  EXPECT_GT(body->GetComponent<eng::Rigidbody2D>()->velocity().x, 0);
  EXPECT_TRUE(FramesUntil([&] { return !body; }, 150));
  EXPECT_EQ(LevelWarnings(), std::vector<std::string>{});
}

}  // namespace
