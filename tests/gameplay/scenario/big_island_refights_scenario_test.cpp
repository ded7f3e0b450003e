// big_island's refights of the toad, the cowduck, the old duck and the white
// cat, each won by its scripted player: the hero restarts at the checkpoint
// before the fight (the toad's: the level's beginning), walks in until the
// boss shows, passes its lines and then holds what the boss's pilot asks for
// frame by frame, on each screen shape the game plays at. The fight opens with the hero clear of the boss; the boss falls
// from the life it opened with (no life lowered here), the hero lives, and
// at least half of the boss's body stays in view nearly all the fight. The
// last refight bars its way out with a timber door, barrier_h, that the
// white cat's death lifts (a show/hide list under the gate on).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "big_island_fight_fixture.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "gameplay/enemies/enemy_action_common.h"
#include "runs/big_island_refight_pilots.h"
#include "screen_shapes.h"

namespace {

// Half the width of the hero's body box.
constexpr float kBigRefightHeroHalfWidth = 0.105f;

struct BigRefightCase {
  const char* label;
  const char* checkpoint;  // the one before the fight, "" the level's beginning
  const char* boss;
  const char* bodyPath;  // under the boss: the part its clips move
  float bodyHalfWidth;
  int screenWidth = 1280, screenHeight = 720;
};
void PrintTo(const BigRefightCase& c, std::ostream* os) { *os << c.label; }

class BigRefightPilotTest : public scenario_test::BigIslandShapedFightTest<BigRefightCase> {
 protected:
  // The share of the boss's body box inside the camera's view.
  float BodyInView(const eng::GameObject& body, float halfWidth) const {
    return ShareInView(body.transform().position().x, halfWidth);
  }
};

TEST_P(BigRefightPilotTest, ThePilotWinsTheFightFromTheCheckpointBeforeIt) {
  const BigRefightCase& c = GetParam();
  if (*c.checkpoint) {
    ASSERT_NO_FATAL_FAILURE(RestartAt(c.checkpoint));
  }
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheFightWith(c.boss));
  auto* enemy = eng::Find(c.boss)->GetComponent<EnemyActionCommon>();
  ASSERT_NE(enemy, nullptr);
  const int openingLife = enemy->currentLifeCount;
  const eng::GameObject* body = enemy->gameObject()->transform().Find(c.bodyPath);
  ASSERT_NE(body, nullptr) << c.bodyPath;
  EXPECT_GT(std::fabs(body->transform().position().x - HeroAt().x), c.bodyHalfWidth + kBigRefightHeroHalfWidth)
      << "the fight opens with the hero under the boss, at x " << HeroAt().x;
  std::unique_ptr<level_runs::FightPilot> pilot = level_runs::MakeBigIslandRefightPilot(c.boss);
  ASSERT_NE(pilot, nullptr);
  int frames = 0, outOfView = 0;
  PlayPilot(*pilot, *enemy, 60 * 240, [&] {
    ++frames;
    if (!enemy->isDead && BodyInView(*body, c.bodyHalfWidth) < 0.5f) ++outOfView;
  });
  EXPECT_TRUE(enemy->isDead) << "life left " << enemy->currentLifeCount << " of " << openingLife;
  EXPECT_FALSE(level->isPlayerDead) << "the boss had " << enemy->currentLifeCount << " of " << openingLife;
  EXPECT_GE(openingLife, 20) << "a refight at nearly its full life";
  EXPECT_LE(outOfView, frames / 20) << "frames with less than half of the boss in view, of " << frames;
}

// The door stands across the white cat's way out, a wall the hero cannot
// pass, while the cat fights; the cat's death shows the gate on, whose list
// hides the door, and the hero walks on into the rest block behind it. A
// restart at that block's checkpoint puts the hero past the door.
TEST_F(BigRefightPilotTest, TheWhiteCatsDeathLiftsTheDoorAcrossItsWayOut) {
  ASSERT_NO_FATAL_FAILURE(RestartAt("obj_checkpoint_after_oldduck"));
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheFightWith("boss_whitecat"));
  eng::GameObject* door = eng::Find("barrier_h");
  ASSERT_NE(door, nullptr) << "the door bars the way out while the cat fights";
  const float doorX = door->transform().position().x;
  auto* cat = eng::Find("boss_whitecat")->GetComponent<EnemyActionCommon>();
  ASSERT_NE(cat, nullptr);
  std::unique_ptr<level_runs::FightPilot> pilot = level_runs::MakeBigIslandRefightPilot("boss_whitecat");
  ASSERT_NE(pilot, nullptr);
  PlayPilot(*pilot, *cat, 60 * 240);
  ASSERT_TRUE(cat->isDead);
  EXPECT_LT(HeroAt().x, doorX) << "the door held the hero in the arena";
  EXPECT_TRUE(FramesUntil([] { return eng::Find("barrier_h") == nullptr; }, 30)) << "the cat's death lifts the door";
  ExpectThroughTheGateOn(doorX + 0.6f, doorX);

  ASSERT_NO_FATAL_FAILURE(RestartAt("obj_checkpoint_after_whitecat"));
  door = eng::Find("barrier_h");
  if (door) {
    EXPECT_LT(door->transform().position().x, HeroAt().x) << "a restart behind the door";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Refights, BigRefightPilotTest,
    ::testing::ValuesIn(scenario_test::OnEachScreenShape(std::vector<BigRefightCase>{
        {"toad", "", "boss_toad", "obj_flip/body", 0.22f},
        {"cowduck", "obj_checkpoint_after_toad", "boss_cowduck", "obj_flip/body", 0.22f},
        {"oldduck", "obj_checkpoint_after_cowduck", "boss_oldduck", "obj_flip/duck/body", 0.18f},
        {"whitecat", "obj_checkpoint_after_oldduck", "boss_whitecat", "obj_flip/body/tank/hull", 0.23f},
    })),
    [](const ::testing::TestParamInfo<BigRefightCase>& info) { return std::string(info.param.label); });

}  // namespace
