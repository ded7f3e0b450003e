// big_island's fights ask the hero to move. For each boss, on each screen
// shape, the hero walks into its arena (from the checkpoint before it),
// passes its lines and then stands where the fight opened holding Fire: the
// boss, at its full life, outlasts such a hero. The toad's body and tongue
// hit for 3, a lick after every hop; Legoman's charge runs down a hero who
// stays in its reach, the fat dog's barks along the floor wear down one who
// never hops, and the Megadog (met after the fat dog's fight, won with its
// scripted moves, and the cell scene) drops spikes and fires low shots at
// one who never steps aside, while its upper height keeps it above the
// standing hero's shots. The toad's arena holds no safe spot either: its
// view block is the widest view's width, so the camera's borders keep the
// hero where the toad's hops, its roll and its tongue reach, and a hero who
// walks anywhere in it, faces its middle and only stands there holding Fire
// loses.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "big_island_fight_fixture.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "gameplay/bosses/boss_toad_action.h"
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

class BigIslandStandStillTest : public scenario_test::BigIslandShapedFightTest<BigFightCase> {};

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
  const bool over = FireUntilOneFalls(*enemy, 60 * 180);
  ASSERT_TRUE(over) << "neither fell in three minutes; boss life " << enemy->currentLifeCount;
  EXPECT_TRUE(level->isPlayerDead) << "the boss fell to a hero standing at x " << heroX;
  EXPECT_FALSE(enemy->isDead) << "boss life left " << enemy->currentLifeCount;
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

// The toad's body box and its tongue's reach ahead of its centre, and the
// hero's half width.
constexpr float kBigToadHalfWidth = 0.22f;
constexpr float kBigToadTongueReach = 0.52f;
constexpr float kBigToadHeroHalfWidth = 0.105f;

// Spots across the toad's arena, a little under its reach apart; the two
// ends walk on until the camera's border stops the hero.
struct BigToadSpot {
  const char* label;
  float x;
};
void PrintTo(const BigToadSpot& c, std::ostream* os) { *os << c.label << " (x " << c.x << ")"; }

class BigToadSpotTest : public scenario_test::BigIslandFightTest, public ::testing::WithParamInterface<BigToadSpot> {
 protected:
  void SetUp() override {
    BigIslandFightTest::SetUp();
    StartLevel("big_island");
  }
};

TEST_P(BigToadSpotTest, AHeroWhoStandsThereAndHoldsFireLoses) {
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheFightWith("boss_toad"));
  auto* toad = eng::Find("boss_toad")->GetComponent<EnemyActionCommon>();
  ASSERT_NE(toad, nullptr);
  const float middle = eng::Find("arena_toad")->transform().position().x + 1.14f;
  ASSERT_TRUE(StandAt(GetParam().x, middle)) << "the hero fell on the way";
  const float x = HeroAt().x;
  const bool over = FireUntilOneFalls(*toad, 60 * 180);
  ASSERT_TRUE(over) << "neither fell in three minutes";
  EXPECT_TRUE(level->isPlayerDead) << "the toad fell to a hero standing at x " << x;
  EXPECT_FALSE(toad->isDead) << "toad life left " << toad->currentLifeCount;
}

// The fight opens with the hero off the spots the toad lands on and short
// of its tongue's first reach, the whole toad in view.
TEST_F(BigToadSpotTest, TheFightOpensClearOfTheToadsLandingsAndTongue) {
  ASSERT_NO_FATAL_FAILURE(WalkIntoTheFightWith("boss_toad"));
  eng::GameObject* toad = eng::Find("boss_toad");
  const auto* spots = toad->GetComponent<BossToadAction>();
  ASSERT_NE(spots, nullptr);
  const float arenaX = eng::Find("arena_toad")->transform().position().x;
  const float openedAt = HeroAt().x;
  for (float spot : spots->allPosX)
    EXPECT_GT(std::fabs(openedAt - (arenaX + spot / 100)), kBigToadHalfWidth + kBigToadHeroHalfWidth)
        << "the hero at x " << openedAt << " on a landing spot at " << spot;
  EXPECT_LT(openedAt + kBigToadHeroHalfWidth, toad->transform().position().x - kBigToadTongueReach)
      << "the hero at x " << openedAt << " in the tongue's reach";
  EXPECT_GT(ShareInView(toad->transform().position().x, kBigToadHalfWidth), 0.99f) << "the whole toad in view";
}

INSTANTIATE_TEST_SUITE_P(
    Spots, BigToadSpotTest,
    ::testing::Values(BigToadSpot{"west_border", -100}, BigToadSpot{"west_spot", 5.75f},
                      BigToadSpot{"west_gap", 5.95f}, BigToadSpot{"west_of_middle", 6.25f},
                      BigToadSpot{"middle_spot", 6.59f}, BigToadSpot{"east_of_middle", 6.9f},
                      BigToadSpot{"east_gap", 7.15f}, BigToadSpot{"east_spot", 7.45f},
                      BigToadSpot{"east_border", 100}),
    [](const ::testing::TestParamInfo<BigToadSpot>& info) { return std::string(info.param.label); });

}  // namespace
