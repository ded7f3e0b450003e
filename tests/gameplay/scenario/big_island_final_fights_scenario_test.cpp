// big_island's last fights won with the scripted players' moves: from the
// checkpoint before each fight the hero walks in, passes the boss's lines
// and then plays the fight's pilot (tests/runs) until the boss, from its
// full life, is dead and the hero is not. The Megadog is reached through the
// fat dog's fight and the cell scene, where the hero turns into grix; its
// death leads to the outro.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "big_island_fight_fixture.h"
#include "engine/core/world.h"
#include "gameplay/enemies/enemy_action_common.h"
#include "services/common/main_consts.h"

namespace {

struct BigFinalFightCase {
  const char* label;
  const char* startCheckpoint;
  const char* boss;
  bool throughTheFatDog;  // the Megadog: the fat dog won first, then the cell scene
};
void PrintTo(const BigFinalFightCase& c, std::ostream* os) { *os << c.label; }

class BigIslandFinalFightTest : public scenario_test::BigIslandFightTest,
                                public ::testing::WithParamInterface<BigFinalFightCase> {
 protected:
  static constexpr int kFullBossLife = 24;
};

TEST_P(BigIslandFinalFightTest, ThePilotWinsItFromTheCheckpointBeforeIt) {
  const BigFinalFightCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartLevelAt("big_island", c.startCheckpoint));
  for (int i = 0; i < 30; ++i) Frame();
  if (c.throughTheFatDog) {
    ASSERT_NO_FATAL_FAILURE(ReachTheLastFight());
  } else {
    ASSERT_NO_FATAL_FAILURE(WalkIntoTheFightWith(c.boss));
  }
  auto* boss = eng::Find(c.boss)->GetComponent<EnemyActionCommon>();
  ASSERT_NE(boss, nullptr);
  ASSERT_EQ(boss->currentLifeCount, kFullBossLife);
  ASSERT_NO_FATAL_FAILURE(WinWithItsPilot(c.boss));
  EXPECT_FALSE(level->isPlayerDead);
  if (c.throughTheFatDog) {
    EXPECT_TRUE(FramesUntil([&] { return Manager()->IsSwitching(); }, 60 * 10)) << "the Megadog's death ends the level";
    EXPECT_EQ(Manager()->GetNextScene(), MainConsts::LevelNames::outro);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Fights, BigIslandFinalFightTest,
    ::testing::Values(BigFinalFightCase{"legoman", "obj_checkpoint_after_whitecat", "boss_legoman", false},
                      BigFinalFightCase{"fatdog", "obj_checkpoint_after_legoman", "boss_fatdog", false},
                      BigFinalFightCase{"megadog", "obj_checkpoint_after_legoman", "boss_megadog", true}),
    [](const ::testing::TestParamInfo<BigFinalFightCase>& info) { return std::string(info.param.label); });

}  // namespace

