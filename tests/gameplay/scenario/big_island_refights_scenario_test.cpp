// big_island's refights of the cowduck, the old duck and the white cat, each
// won by its scripted player: the hero restarts at the checkpoint before the
// fight, walks in until the boss shows, passes its lines and then holds what
// the boss's pilot asks for frame by frame. The boss falls from the life it
// opened with (no life lowered here) and the hero lives.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "boss_level_fixture.h"
#include "engine/core/world.h"
#include "gameplay/enemies/enemy_action_common.h"
#include "runs/big_island_refight_pilots.h"

namespace {

struct BigRefightCase {
  const char* label;
  const char* checkpoint;  // the one before the fight
  const char* boss;
};
void PrintTo(const BigRefightCase& c, std::ostream* os) { *os << c.label; }

class BigRefightPilotTest : public scenario_test::BossLevelScenarioTest,
                            public ::testing::WithParamInterface<BigRefightCase> {
 protected:
  void SetUp() override {
    BossLevelScenarioTest::SetUp();
    StartLevel("big_island");
  }
  void RestartAt(const std::string& checkpoint) {
    Manager()->SetCheckpoint(checkpoint);
    level->RestartLevel();
    ASSERT_TRUE(FinishSwitch());
    ASSERT_TRUE(level && camera);
    for (int i = 0; i < 30; ++i) Frame();
  }
  // Holds Right until the boss of that name shows, then passes its lines.
  void WalkIntoTheFightWith(const char* boss) {
    Press("Right");
    ASSERT_TRUE(FramesUntil([&] { return eng::Find(boss) != nullptr; }, 1800)) << HeroAt().x;
    Release("Right");
    Frame();
    for (int i = 0; i < 20 && SpeakerShown(); ++i) Hold("Jump", 1);
    ASSERT_FALSE(SpeakerShown());
  }
  void SetHeld(const char* button, bool held, bool& state) {
    if (held == state) return;
    held ? Press(button) : Release(button);
    state = held;
  }
  // Plays the fight with the pilot until the boss or the hero falls, or
  // maxFrames pass; every button let go at the end.
  void FlyTheFight(level_runs::FightPilot& pilot, const EnemyActionCommon& boss, int maxFrames) {
    level_runs::HeldButtons state;
    for (int frame = 0; frame < maxFrames && !boss.isDead && !level->isPlayerDead; ++frame) {
      const level_runs::FightView view{&boss, HeroAt().x, HeroAt().y, Grounded(), frame};
      const level_runs::HeldButtons next = pilot.Step(view);
      SetHeld("Left", next.left, state.left);
      SetHeld("Right", next.right, state.right);
      SetHeld("Jump", next.jump, state.jump);
      SetHeld("Fire", next.fire, state.fire);
      SetHeld("Down", next.down, state.down);
      Frame();
    }
    SetHeld("Left", false, state.left);
    SetHeld("Right", false, state.right);
    SetHeld("Jump", false, state.jump);
    SetHeld("Fire", false, state.fire);
    SetHeld("Down", false, state.down);
  }
};

TEST_P(BigRefightPilotTest, ThePilotWinsTheFightFromTheCheckpointBeforeIt) {
  const BigRefightCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(RestartAt(c.checkpoint));
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheFightWith(c.boss));
  auto* enemy = eng::Find(c.boss)->GetComponent<EnemyActionCommon>();
  ASSERT_NE(enemy, nullptr);
  const int openingLife = enemy->currentLifeCount;
  std::unique_ptr<level_runs::FightPilot> pilot = level_runs::MakeBigIslandRefightPilot(c.boss);
  ASSERT_NE(pilot, nullptr);
  FlyTheFight(*pilot, *enemy, 60 * 240);
  EXPECT_TRUE(enemy->isDead) << "life left " << enemy->currentLifeCount << " of " << openingLife;
  EXPECT_FALSE(level->isPlayerDead) << "the boss had " << enemy->currentLifeCount << " of " << openingLife;
  EXPECT_GE(openingLife, 20) << "a refight at nearly its full life";
}

INSTANTIATE_TEST_SUITE_P(
    Refights, BigRefightPilotTest,
    ::testing::Values(BigRefightCase{"cowduck", "obj_checkpoint_after_toad", "boss_cowduck"},
                      BigRefightCase{"oldduck", "obj_checkpoint_after_cowduck", "boss_oldduck"},
                      BigRefightCase{"whitecat", "obj_checkpoint_after_oldduck", "boss_whitecat"}),
    [](const ::testing::TestParamInfo<BigRefightCase>& info) { return std::string(info.param.label); });

}  // namespace
