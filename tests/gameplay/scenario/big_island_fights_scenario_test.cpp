// big_island's fights ask the hero to move. For each boss, on each screen
// shape, the hero walks into its arena (from the checkpoint before it),
// passes its lines and then stands where the fight opened holding Fire: the
// boss, at its full life, outlasts such a hero. The toad's body and tongue
// hit harder here than in the caves; Legoman's charge runs down a hero who
// stays in its reach, the fat dog's barks along the floor wear down one who
// never hops, and the Megadog (met after the fat dog's fight, won with its
// scripted moves, and the cell scene) drops spikes and fires low shots at
// one who never steps aside, while its upper height keeps it above the
// standing hero's shots. A hero who steps back to the toad arena's west end,
// out of the reach of its jumps and tongue, shoots it down at its full life.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "big_island_fight_fixture.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "gameplay/enemies/enemy_action_common.h"
#include "screen_shapes.h"

namespace {

struct BigFightCase {
  const char* label;
  const char* startCheckpoint;  // "" the level's beginning
  const char* boss;
  bool throughTheFatDog = false;  // the Megadog: the fat dog won with its pilot, then the cell scene
  int screenWidth = 1280, screenHeight = 720;
};
void PrintTo(const BigFightCase& c, std::ostream* os) { *os << c.label; }

class BigIslandStandStillTest : public scenario_test::BigIslandFightTest,
                                public ::testing::WithParamInterface<BigFightCase> {
 protected:
  void SetUp() override {
    BigIslandFightTest::SetUp();
    if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info(); info && info->value_param())
      eng::Platform::SetScreen(GetParam().screenWidth, GetParam().screenHeight, 96);
    StartLevel("big_island");
  }
  void TearDown() override {
    eng::Platform::ResetScreen();
    BigIslandFightTest::TearDown();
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
    ::testing::ValuesIn(scenario_test::OnEachScreenShape(std::vector<BigFightCase>{
        {"toad", "", "boss_toad"},
        {"cowduck", "obj_checkpoint_after_toad", "boss_cowduck"},
        {"oldduck", "obj_checkpoint_after_cowduck", "boss_oldduck"},
        {"whitecat", "obj_checkpoint_after_oldduck", "boss_whitecat"},
        {"legoman", "obj_checkpoint_after_whitecat", "boss_legoman"},
        {"fatdog", "obj_checkpoint_after_legoman", "boss_fatdog"},
        {"megadog", "obj_checkpoint_after_legoman", "boss_megadog", true},
    })),
    [](const ::testing::TestParamInfo<BigFightCase>& info) { return std::string(info.param.label); });

}  // namespace
