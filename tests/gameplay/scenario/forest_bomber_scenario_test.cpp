// The forest's bomber in the shipped scene, past block A's shooter and
// hopper: it lobs a timed bomb ahead of it, the bomb lands, its pips count
// down and it bursts. A hero who stays where the hopper was shot is out of
// its reach; one who walks up to the landed bomb loses two lives at the blast.
#include <gtest/gtest.h>

#include <vector>

#include "boss_level_fixture.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/projectiles/bomb_timer_action.h"

namespace {

class ForestBomberTest : public scenario_test::BossLevelScenarioTest {
 protected:
  // A bomb on its way down.
  static BombTimerAction* FlyingBomb() {
    for (BombTimerAction* bomb : eng::FindObjectsOfType<BombTimerAction>())
      if (bomb->isActive && !bomb->isGround) return bomb;
    return nullptr;
  }
  int Life() const { return level->Parts().progress.playerLifeCount; }
};

TEST_F(ForestBomberTest, ItsBombLandsCountsDownAndBurstsOnAHeroInReach) {
  StartLevelAt("forest", "obj_checkpoint_a");
  WalkRightTo(0.0f);
  ASSERT_TRUE(FireUntil([] { return Dead("enemy_shooter_a"); }, 1500));
  WalkRightTo(1.7f);
  ASSERT_TRUE(FireUntil([] { return Dead("enemy_hopper_a"); }, 900));
  const float bomberX = eng::Find("enemy_bomber_a")->transform().position().x;

  struct Case {
    const char* what;
    bool walkUp;
    int livesLost;
  } cases[] = {
      {"the hero stays back where the hopper was shot", false, 0},
      {"the hero walks up against the landed bomb", true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BombTimerAction* bomb = nullptr;
    ASSERT_TRUE(FramesUntil([&] { return (bomb = FlyingBomb()) != nullptr; }, 60 * 5)) << "a bomb is thrown";
    eng::Ref<eng::GameObject> object = bomb->gameObject();
    EXPECT_LT(bomb->transform().position().x, bomberX) << "thrown ahead, toward the hero";
    ASSERT_TRUE(FramesUntil([&] { return bomb->isGround; }, 120)) << "it lands";
    const float landedAt = bomb->transform().position().x;
    std::vector<std::shared_ptr<eng::Sprite>> shown{bomb->digitalImg->sprite};
    EXPECT_GT(landedAt, HeroAt().x + 0.4f) << "clear of a hero who stands back";
    EXPECT_LT(landedAt, bomberX - 0.4f) << "clear of its thrower";
    if (c.walkUp) {
      Press("Right");
      FramesUntil(
          [&] {
            if (bomb->digitalImg->sprite != shown.back()) shown.push_back(bomb->digitalImg->sprite);
            return HeroAt().x > landedAt - 0.2f;
          },
          120);
      Release("Right");
      EXPECT_LT(HeroAt().x, landedAt) << "the landed bomb stops the hero";
    }
    const int lifeBefore = Life();
    ASSERT_TRUE(FramesUntil(
        [&] {
          if (bomb->digitalImg->sprite != shown.back()) shown.push_back(bomb->digitalImg->sprite);
          return !bomb->isActive;
        },
        60 * 3))
        << "it bursts";
    EXPECT_TRUE(shown == bomb->sprList) << "each pip goes out in turn: " << shown.size() << " shown";
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FALSE(object) << "gone after the burst";
    EXPECT_EQ(lifeBefore - Life(), c.livesLost);
  }
}

}  // namespace
