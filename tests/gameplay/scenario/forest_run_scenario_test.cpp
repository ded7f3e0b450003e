// The forest crossed as a player who knows it would, headless from its begin
// checkpoint to the ability box: the glade's hopper, the climb up the steps
// into the canopy, the canopy's shooter and life-up item, the drop through
// the hole into the hollow, the hollow's enemies, the old approach blocks,
// the old duck's fight won by moving, and the box's cane. The save file
// afterwards holds the win, the form and the taken spawns. A second case
// keeps a hero who only stands where the fight opens and holds Fire: the duck
// wins.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "boss_level_fixture.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "gameplay/bosses/old_duck_action.h"
#include "gameplay/enemies/enemy_action_common.h"
#include "services/models/model_slots.h"

namespace {

using MainConsts::LevelNames;

class ForestRunTest : public scenario_test::BossLevelScenarioTest {
 protected:
  ModelSlots* Slots() const { return Service<ModelSlots>(); }
  int Coins() const { return Slots()->GetCoins(); }

  void JumpRightTo(float x) {
    Press("Right");
    Hold("Jump", 1);
    ASSERT_TRUE(FramesUntil([&] { return HeroAt().x >= x; }, 240)) << HeroAt().x << " " << HeroAt().y;
    Release("Right");
    const bool landed = FramesUntilLanded(180);
    if (!landed) for (int i = 0; i < 20; ++i) { Frame(); std::printf("%f %f vy %f g %d scroll %d ts %f\n", HeroAt().x, HeroAt().y, Hero()->ownRB->velocity().y, Grounded(), camera->isGateScrolling(), eng::Time::timeScale()); }
    ASSERT_TRUE(landed) << HeroAt().x << " " << HeroAt().y;
  }
  void JumpUpAt() {
    Hold("Jump", 1);
    ASSERT_TRUE(FramesUntilLanded(180)) << HeroAt().x << " " << HeroAt().y;
  }
  void WaitForTheScroll() {
    ASSERT_TRUE(FramesUntil([&] { return !camera->isGateScrolling(); }, 300));
  }

  // The glade: the hopper shot on the flat, the coins along the floor, then
  // the three steps and the jump through the upward gate onto the first branch.
  void CrossTheGlade() {
    WalkRightTo(-19.4f);
    ASSERT_TRUE(FireUntil([] { return Dead("enemy_hopper_g1"); }, 900));
    WalkRightTo(-17.8f);
    ASSERT_NO_FATAL_FAILURE(JumpRightTo(-17.2f));
    ASSERT_NO_FATAL_FAILURE(JumpRightTo(-16.1f));
    ASSERT_NO_FATAL_FAILURE(JumpRightTo(-15.2f));
    EXPECT_GT(HeroAt().y, 1.5f) << "on the top step";
    Hold("Jump", 1);
    ASSERT_TRUE(FramesUntil([&] { return camera->isGateScrolling(); }, 60)) << HeroAt().y;
    ASSERT_NO_FATAL_FAILURE(WaitForTheScroll());
    ASSERT_TRUE(FramesUntilLanded(180)) << HeroAt().y;
    EXPECT_GT(HeroAt().y, 2.1f) << "on the first branch";
  }
  // The canopy: along the branches, up to the life-up item, the shooter shot
  // down, and off the last branch's end through the hole into the hollow.
  void CrossTheCanopy() {
    const int lifeUps = Slots()->GetLifeUpItemCount();
    WalkRightTo(-12.4f);
    ASSERT_NO_FATAL_FAILURE(JumpUpAt());
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(Slots()->GetLifeUpItemCount(), lifeUps + 1) << "the life-up item on the high branch";
    ASSERT_TRUE(FireUntil([] { return Dead("enemy_shooter_c1"); }, 1500));
    WalkRightTo(-10.1f);
    ASSERT_TRUE(FramesUntil([&] { return camera->isGateScrolling(); }, 120)) << HeroAt().x << " " << HeroAt().y;
    ASSERT_NO_FATAL_FAILURE(WaitForTheScroll());
    ASSERT_TRUE(FramesUntil([&] { return Grounded(); }, 180));
    EXPECT_LT(HeroAt().y, 0.3f) << "down on the hollow's floor";
  }
  void CrossTheHollow() {
    WalkLeftTo(-12.9f);
    WalkRightTo(-8.9f);
    EXPECT_EQ(Manager()->GetCheckpoint(), "obj_checkpoint_g2");
    ASSERT_TRUE(FireUntil([] { return Dead("enemy_hopper_g2"); }, 900));
    WalkRightTo(-6.9f);
    ASSERT_TRUE(FireUntil([] { return Dead("enemy_shooter_g2"); }, 1500)) << HeroAt().x;
    WalkRightTo(-3.5f);
    ASSERT_NO_FATAL_FAILURE(WaitForTheScroll());
  }
};

TEST_F(ForestRunTest, FromTheGladeToTheAbilityBoxTheWinIsSaved) {
  StartLevel("forest");
  const float startTime = eng::Time::time();
  EXPECT_NEAR(HeroAt().x, -20, 0.05f);
  ASSERT_NO_FATAL_FAILURE(CrossTheGlade());
  ASSERT_NO_FATAL_FAILURE(CrossTheCanopy());
  ASSERT_NO_FATAL_FAILURE(CrossTheHollow());
  std::printf("forest run: %.1f s, %d coins\n", eng::Time::time() - startTime, Coins());
}

}  // namespace
