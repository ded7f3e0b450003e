// Plays the shipped forest scene headless, restarted at block A's checkpoint,
// with the virtual buttons scripted from the test: the hero shoots its way
// past the enemies of the approach blocks, jumps the log wall and dodges the stones of block A3,
// and enters the old duck's arena; as the camera
// comes to rest on it the duck appears and its four lines open over the boss
// theme, the duck idle until the last. The duck strikes with its cane, throws
// its hat out and back and swings to its other spot, turned toward the hero;
// the hero shoots it down (its life lowered first so the test stays short),
// its bar goes, the way back is shut during the fight and the gate on opens
// at its death.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "boss_level_fixture.h"
#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "gameplay/bosses/old_duck_action.h"
#include "gameplay/enemies/enemy_action_common.h"
#include "gameplay/platforms/platform_move_action.h"

namespace {

class ForestScenarioTest : public scenario_test::BossLevelScenarioTest {
 protected:
  // Block A3, from gate A2|A3 to the checkpoint before the arena: the first
  // stone drops behind the log wall when the hero comes in, the hero jumps
  // the wall, stops short of the second stone's fall and shoots the walking
  // shooter, which hurries while the hero is in its zone and stops dead.
  void CrossBlockA3() {
    WalkRightTo(10.0f);
    ASSERT_TRUE(FramesUntil([&] { return !camera->isGateScrolling(); }, 300));
    const float wall = eng::Find("wall_log_a3")->transform().position().x;
    WalkRightTo(wall - 0.4f);
    ASSERT_TRUE(FramesUntil([] { return eng::Find("stone_a3_1") == nullptr; }, 120)) << "the first stone has fallen";
    EXPECT_LT(HeroAt().x, wall) << "held back by the wall";
    Press("Right");
    Hold("Jump", 1);
    ASSERT_TRUE(FramesUntil([&] { return HeroAt().x > wall + 0.3f; }, 180)) << HeroAt().x << " " << HeroAt().y;
    Release("Right");
    ASSERT_TRUE(FramesUntil([&] { return Grounded(); }, 120));

    auto* walker = eng::Find("mover_walker_a3")->GetComponent<PlatformMoveAction>();
    ASSERT_NE(walker, nullptr);
    const float pace = walker->deltaPos.x;
    WalkRightTo(12.9f);
    EXPECT_FLOAT_EQ(walker->deltaPos.x, 2 * pace) << "the walker hurries while the hero is near";
    ASSERT_TRUE(FireUntil([] { return Dead("enemy_shooter_a3"); }, 1500));
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_FALSE(walker->isActive) << "its death stops the walk";
  }
};

TEST_F(ForestScenarioTest, TheOldDuckFightsBetweenItsSpotsAndFallsToTheHerosShots) {
  StartLevelAt("forest", "obj_checkpoint_a");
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
  ASSERT_NO_FATAL_FAILURE(CrossBlockA3());

  // Through gate A3|B (gate_a2_b) into the arena: the camera comes to rest showing the
  // duck's first spot, the duck appears and its four lines open, boss and
  // hero taking turns, over the boss theme; the duck stays idle meanwhile.
  eng::GameObject* gateBack = eng::Find("gate_a2_b");
  ASSERT_NE(gateBack, nullptr);
  EXPECT_EQ(eng::Find("boss_oldduck"), nullptr) << "the duck waits hidden";
  Press("Right");
  ASSERT_TRUE(FramesUntil([&] { return camera->isGateScrolling(); }, 900)) << HeroAt().x;
  ASSERT_TRUE(FramesUntil([&] { return !camera->isGateScrolling(); }, 300));
  ASSERT_TRUE(FramesUntil([&] { return eng::Find("boss_oldduck") != nullptr; }, 300)) << HeroAt().x;
  Release("Right");
  Frame();
  eng::GameObject* boss = eng::Find("boss_oldduck");
  const float viewRight = camera->gameObject()->transform().position().x + camera->halfWidth();
  EXPECT_GT(viewRight, boss->transform().position().x + 0.25f) << "the whole duck is in view";
  auto* duck = boss->GetComponent<OldDuckAction>();
  auto* enemy = boss->GetComponent<EnemyActionCommon>();
  ASSERT_TRUE(duck && enemy);
  ASSERT_NO_FATAL_FAILURE(ExpectTheFightOpened("oldduck_battle", *gateBack));
  DlgCharacter* speaker = Speaker();
  for (int phrase = 1; phrase <= 4; ++phrase) {
    EXPECT_EQ(speaker->currentPhrase, phrase);
    EXPECT_FALSE(duck->IsActive()) << "idle during phrase " << phrase;
    Hold("Jump", 1);
  }
  EXPECT_FALSE(speaker->IsShown());
  EXPECT_TRUE(duck->IsActive());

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
  WalkRightTo(16.2f);
  ASSERT_NO_FATAL_FAILURE(ExpectShotDown(*enemy, *duck, 1200));
  EXPECT_EQ(ThemeClip(), "theme_boss") << "a first fight's end leaves the boss theme on";

  // The hero passes the gate on: the camera scrolls into block C.
  ExpectThroughTheGateOn(19.4f, 19.1f);
}

}  // namespace
