// The toad's refight asks the hero to move: from the level's beginning the
// hero walks into its arena, passes its lines and then stands where the
// fight opened holding Fire. The toad, at its full life, outlasts such a
// hero (its body and tongue hit harder here than in the caves): the hero
// dies first. A hero who steps back to the arena's west end, out of the
// reach of its jumps and tongue, shoots it down at its full life.
// Legoman, the fat dog and the Megadog ask the same, each from the
// checkpoint before it (the Megadog after the fat dog's fight, won with its
// scripted moves, and the cell scene): Legoman's charge runs down a hero
// who stays in its reach, the fat dog's barks along the floor wear down one
// who never hops, and the Megadog's spikes and low shots one who never
// steps aside, while its upper height keeps it above the standing hero's
// shots.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "big_island_fight_fixture.h"
#include "engine/core/world.h"
#include "gameplay/enemies/enemy_action_common.h"

namespace {

struct BigFightCase {
  const char* label;
  const char* startCheckpoint;  // "" the level's beginning
  const char* boss;
  bool throughTheFatDog = false;  // the Megadog: the fat dog won with its pilot, then the cell scene
};
void PrintTo(const BigFightCase& c, std::ostream* os) { *os << c.label; }

class BigIslandStandStillTest : public scenario_test::BigIslandFightTest,
                                public ::testing::WithParamInterface<BigFightCase> {
 protected:
  void SetUp() override {
    BigIslandFightTest::SetUp();
    StartLevel("big_island");
  }
  void RestartAt(const std::string& checkpoint) {
    Manager()->SetCheckpoint(checkpoint);
    level->RestartLevel();
    ASSERT_TRUE(FinishSwitch());
    ASSERT_TRUE(level && camera);
    for (int i = 0; i < 30; ++i) Frame();
  }
};

TEST_P(BigIslandStandStillTest, AHeroWhoStandsStillAndHoldsFireLoses) {
  const BigFightCase& c = GetParam();
  if (*c.startCheckpoint) {
    ASSERT_NO_FATAL_FAILURE(RestartAt(c.startCheckpoint));
  }
  if (c.throughTheFatDog) {
    ASSERT_NO_FATAL_FAILURE(ReachTheLastFight());
  } else {
    ASSERT_NO_FATAL_FAILURE(WalkIntoTheFightWith(c.boss));
  }
  auto* enemy = eng::Find(c.boss)->GetComponent<EnemyActionCommon>();
  ASSERT_NE(enemy, nullptr);
  const float heroX = HeroAt().x;
  Press("Fire");
  const bool over = FramesUntil([&] { return level->isPlayerDead || enemy->isDead; }, 60 * 180);
  Release("Fire");
  ASSERT_TRUE(over) << "neither fell in three minutes; boss life " << enemy->currentLifeCount;
  EXPECT_TRUE(level->isPlayerDead) << "the boss fell to a hero standing at x " << heroX;
  EXPECT_FALSE(enemy->isDead) << "boss life left " << enemy->currentLifeCount;
}

TEST_F(BigIslandStandStillTest, AHeroWhoStepsBackToTheArenasWestEndShootsTheToadDown) {
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheFightWith("boss_toad"));
  auto* toad = eng::Find("boss_toad")->GetComponent<EnemyActionCommon>();
  ASSERT_NE(toad, nullptr);
  const int fullLife = toad->currentLifeCount;
  ASSERT_NO_FATAL_FAILURE(WalkLeftTo(4.9f));
  Hold("Right", 1);  // facing the toad again
  ASSERT_TRUE(FireUntil([&] { return toad->isDead || level->isPlayerDead; }, 60 * 60));
  EXPECT_TRUE(toad->isDead) << "life left " << toad->currentLifeCount << " of " << fullLife;
  EXPECT_FALSE(level->isPlayerDead);
}

INSTANTIATE_TEST_SUITE_P(
    Fights, BigIslandStandStillTest,
    ::testing::Values(BigFightCase{"toad", "", "boss_toad"},
                      BigFightCase{"legoman", "obj_checkpoint_after_whitecat", "boss_legoman"},
                      BigFightCase{"fatdog", "obj_checkpoint_after_legoman", "boss_fatdog"},
                      BigFightCase{"megadog", "obj_checkpoint_after_legoman", "boss_megadog", true}),
    [](const ::testing::TestParamInfo<BigFightCase>& info) { return std::string(info.param.label); });

}  // namespace
