// big_island's refights ask the hero to move. For each of the toad, the
// cowduck, the old duck and the white cat, on each screen shape, the hero
// walks into its arena, passes its lines and then stands where the fight
// opened holding Fire: the boss, at its full life, outlasts such a hero (the
// toad's body and tongue hit harder here than in the caves). A hero who
// steps back to the toad arena's west end, out of the reach of its jumps and
// tongue, shoots it down at its full life.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "boss_level_fixture.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "gameplay/enemies/enemy_action_common.h"
#include "screen_shapes.h"

namespace {

struct BigFightCase {
  const char* label;
  const char* startCheckpoint;  // "" the level's beginning
  const char* boss;
  int screenWidth = 1280, screenHeight = 720;
};
void PrintTo(const BigFightCase& c, std::ostream* os) { *os << c.label; }

class BigIslandStandStillTest : public scenario_test::BossLevelScenarioTest,
                                public ::testing::WithParamInterface<BigFightCase> {
 protected:
  void SetUp() override {
    BossLevelScenarioTest::SetUp();
    if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info(); info && info->value_param())
      eng::Platform::SetScreen(GetParam().screenWidth, GetParam().screenHeight, 96);
    StartLevel("big_island");
  }
  void TearDown() override {
    eng::Platform::ResetScreen();
    BossLevelScenarioTest::TearDown();
  }
  void RestartAt(const std::string& checkpoint) {
    Manager()->SetCheckpoint(checkpoint);
    level->RestartLevel();
    ASSERT_TRUE(FinishSwitch());
    ASSERT_TRUE(level && camera);
    for (int i = 0; i < 30; ++i) Frame();
  }
  // Holds Right, playing the cut scenes met on the way, until the boss of
  // that name shows; then passes its lines.
  void WalkIntoTheFightWith(const char* boss) {
    Press("Right");
    ASSERT_TRUE(FramesUntil(
        [&] {
          if (SpeakerShown() && !eng::Find(boss)) Hold("Jump", 1);
          return eng::Find(boss) != nullptr;
        },
        1800))
        << HeroAt().x;
    Release("Right");
    Frame();
    for (int i = 0; i < 20 && SpeakerShown(); ++i) Hold("Jump", 1);
    ASSERT_FALSE(SpeakerShown());
  }
};

TEST_P(BigIslandStandStillTest, AHeroWhoStandsStillAndHoldsFireLoses) {
  const BigFightCase& c = GetParam();
  if (*c.startCheckpoint) {
    ASSERT_NO_FATAL_FAILURE(RestartAt(c.startCheckpoint));
  }
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheFightWith(c.boss));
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
    })),
    [](const ::testing::TestParamInfo<BigFightCase>& info) { return std::string(info.param.label); });

}  // namespace
