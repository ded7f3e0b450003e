// Plays the shipped forest scene headless, started directly, with the virtual
// buttons scripted from the test: the hero shoots its way past the enemies of
// the two approach blocks and enters the old duck's arena, which starts the duck. The duck
// strikes with its cane, throws its hat out and back and swings to its other
// spot, turned toward the hero; the hero shoots it down (its life lowered
// first so the test stays short), its bar goes, the way back is shut during
// the fight and the gate on opens at its death.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "gameplay/bosses/old_duck_action.h"
#include "gameplay/camera/camera_controller2.h"
#include "gameplay/enemies/enemy_action_common.h"
#include "gameplay/level/level_controller.h"
#include "services/common/object_names.h"
#include "small_island_fixture.h"

namespace {

class ForestScenarioTest : public scenario_test::SmallIslandScenarioTest {
 protected:
  bool FireUntil(const std::function<bool()>& done, int maxFrames) {
    Press("Fire");
    const bool ok = FramesUntil(done, maxFrames);
    Release("Fire");
    Frame();
    return ok;
  }
  static bool Dead(const char* name) {
    eng::GameObject* o = eng::Find(name);
    if (!o) return true;
    auto* enemy = o->GetComponentInChildren<EnemyActionCommon>();
    return !enemy || enemy->isDead;
  }
  void WalkRightTo(float x) {
    Press("Right");
    ASSERT_TRUE(FramesUntil([&] { return HeroAt().x >= x; }, 900)) << HeroAt().x;
    Release("Right");
    Frame();
  }
  void StartLevel() {
    ASSERT_NE(eng::LoadScene("forest"), nullptr);
    Frame();
    level = eng::Find(ObjectNames::kLevelCommon)->GetComponent<LevelController>();
    camera = eng::Find(ObjectNames::kCamera)->GetComponent<CameraController2>();
    ASSERT_TRUE(level && camera);
    ASSERT_TRUE(level->hasStarted());
    for (int i = 0; i < 30; ++i) Frame();
  }
};

TEST_F(ForestScenarioTest, TheOldDuckFightsBetweenItsSpotsAndFallsToTheHerosShots) {
  StartLevel();
  EXPECT_NEAR(HeroAt().x, -3, 0.05f);

  // The approach, block A: the shooter, then the hopper, each shot down from
  // a distance; block A2: a hopper under the platforms, a shooter before the arena.
  WalkRightTo(0.0f);
  ASSERT_TRUE(FireUntil([] { return Dead("enemy_shooter_a"); }, 1500));
  WalkRightTo(1.7f);
  ASSERT_TRUE(FireUntil([] { return Dead("enemy_hopper_a"); }, 900));
  WalkRightTo(4.4f);
  ASSERT_TRUE(FramesUntil([&] { return !camera->isGateScrolling(); }, 300));
  WalkRightTo(5.0f);
  ASSERT_TRUE(FireUntil([] { return Dead("enemy_hopper_a2"); }, 900));
  WalkRightTo(7.5f);
  ASSERT_TRUE(FireUntil([] { return Dead("enemy_shooter_a2"); }, 1500));

  // Through gate A2|B into the arena: the duck waits hidden until the zone.
  eng::GameObject* gateBack = eng::Find("gate_a2_b");
  ASSERT_NE(gateBack, nullptr);
  WalkRightTo(10.15f);
  ASSERT_TRUE(FramesUntil([&] { return !camera->isGateScrolling(); }, 300));
  EXPECT_NE(eng::Find("arena_oldduck"), nullptr) << "the arena's block shows";
  EXPECT_EQ(eng::Find("boss_oldduck"), nullptr) << "the duck waits hidden for the hero at the zone";
  WalkRightTo(10.5f);
  eng::GameObject* boss = eng::Find("boss_oldduck");
  ASSERT_NE(boss, nullptr);
  auto* duck = boss->GetComponent<OldDuckAction>();
  auto* enemy = boss->GetComponent<EnemyActionCommon>();
  ASSERT_TRUE(duck && enemy);
  EXPECT_TRUE(duck->IsActive());
  EXPECT_FALSE(gateBack->activeSelf()) << "the way back shuts when the fight begins";
  eng::GameObject* bar = eng::Find("obj_boss_active");
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->activeInHierarchy());
  EXPECT_EQ(eng::Find("gate_b_c"), nullptr) << "the gate on is hidden until the death";

  // Its actions, watched until it has swung to its other spot: the hands
  // play the blow and the throw, the hat flies far out and comes back to its
  // head, the cane's blow hurts only while it strikes.
  const float startX = boss->transform().localPosition().x;
  EXPECT_EQ(duck->FaceDirection(), 1) << "it starts looking right";
  eng::GameObject* hat = eng::Find("hat");
  eng::GameObject* hands = eng::Find("hands");
  ASSERT_TRUE(hat && hands);
  auto* handsAnimator = hands->GetComponent<eng::Animator>();
  std::set<std::string> handStates;
  float farthestHat = 0;
  bool strikeSeen = false;
  ASSERT_TRUE(FramesUntil(
      [&] {
        handStates.insert(handsAnimator->currentStateName());
        farthestHat = std::max(farthestHat, hat->transform().position().x - boss->transform().position().x);
        if (eng::GameObject* strike = eng::Find("cane_strike")) strikeSeen |= strike->activeInHierarchy();
        return duck->FaceDirection() == -1;
      },
      900));
  EXPECT_TRUE(handStates.count("hit") && handStates.count("throw_hat"));
  EXPECT_TRUE(strikeSeen);
  EXPECT_GT(farthestHat, 1.5f) << "the hat flies out ahead of the duck";
  EXPECT_NEAR(boss->transform().localPosition().x, startX + OldDuckAction::kSwingX, 0.01f);
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_NEAR(hat->transform().position().x - boss->transform().position().x, -0.05f, 0.02f)
      << "the hat sits on its head again, the duck turned";
  EXPECT_FALSE(eng::Find("cane_strike")) << "the blow is off between strikes";

  // Shot down: the bar goes, the scheduler stops and the gate on shows.
  enemy->currentLifeCount = 3;
  WalkRightTo(11.4f);
  ASSERT_TRUE(FireUntil([&] { return enemy->isDead; }, 1200)) << "life left " << enemy->currentLifeCount;
  EXPECT_FALSE(duck->IsActive());
  EXPECT_FALSE(bar->activeInHierarchy());
  eng::GameObject* gateOn = eng::Find("gate_b_c");
  ASSERT_NE(gateOn, nullptr);
  EXPECT_TRUE(gateOn->activeInHierarchy());

  // The hero passes the gate on: the camera scrolls into block C.
  WalkRightTo(14.6f);
  ASSERT_TRUE(FramesUntil([&] { return !camera->isGateScrolling(); }, 300));
  EXPECT_GT(camera->gameObject()->transform().position().x, 14.3f);
  EXPECT_TRUE(LevelWarnings().empty()) << LevelWarnings().front();
}

}  // namespace
