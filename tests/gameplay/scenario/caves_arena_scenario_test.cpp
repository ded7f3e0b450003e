// The toad's arena in the caves holds no safe spot. Its view block is the
// width of the widest view, so the camera's borders keep the hero where the
// toad's hops, its roll and its tongue reach: a hero who walks to any spot
// after the toad's lines, faces the arena's middle and then only stands
// there holding Fire is worn down before the toad is. A pilot who moves
// wins from the fight's opening at the toad's full life, at every screen
// shape, the toad in view nearly all the fight.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "caves_fight_fixture.h"
#include "runs/caves_toad_pilot.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "gameplay/bosses/boss_toad_action.h"
#include "gameplay/enemies/enemy_action_common.h"

namespace {

// Spots across the arena, a little under the toad's reach apart; the two
// ends walk on until the camera's border stops the hero.
constexpr float kCavesArenaWestEnd = -100;
constexpr float kCavesArenaEastEnd = 100;
struct CavesArenaSpot {
  const char* label;
  float x;
};
void PrintTo(const CavesArenaSpot& c, std::ostream* os) { *os << c.label << " (x " << c.x << ")"; }

class CavesArenaSpotTest : public scenario_test::CavesFightScenarioTest,
                           public ::testing::WithParamInterface<CavesArenaSpot> {
 protected:
  // Walks to x, or on against a border, and faces the arena's middle.
  bool StandAt(float x) {
    const float middle = eng::Find("arena_toad")->transform().position().x + 1.14f;
    return BossLevelScenarioTest::StandAt(x, middle);
  }
};

TEST_P(CavesArenaSpotTest, AHeroWhoStandsThereAndHoldsFireLoses) {
  EnemyActionCommon* toad = OpenTheToadFight();
  ASSERT_NE(toad, nullptr) << "the fight did not open";
  ASSERT_TRUE(StandAt(GetParam().x)) << "the hero fell on the way";
  const float x = HeroAt().x;
  const bool over = FireUntilOneFalls(*toad, 60 * 180);
  ASSERT_TRUE(over) << "neither fell in three minutes";
  EXPECT_TRUE(level->isPlayerDead) << "the toad fell to a hero standing at x " << x;
  EXPECT_FALSE(toad->isDead) << "toad life left " << toad->currentLifeCount;
}

INSTANTIATE_TEST_SUITE_P(
    Spots, CavesArenaSpotTest,
    ::testing::Values(CavesArenaSpot{"west_border", kCavesArenaWestEnd}, CavesArenaSpot{"west_spot", 5.7f},
                      CavesArenaSpot{"west_gap", 5.9f}, CavesArenaSpot{"west_of_middle", 6.2f},
                      CavesArenaSpot{"middle_spot", 6.54f}, CavesArenaSpot{"east_of_middle", 6.85f},
                      CavesArenaSpot{"east_gap", 7.1f}, CavesArenaSpot{"east_spot", 7.4f},
                      CavesArenaSpot{"east_border", kCavesArenaEastEnd}),
    [](const ::testing::TestParamInfo<CavesArenaSpot>& info) { return std::string(info.param.label); });

struct CavesArenaScreen {
  const char* name;
  int width, height;
};
void PrintTo(const CavesArenaScreen& s, std::ostream* os) { *os << s.name; }

class CavesArenaScreenTest : public scenario_test::CavesFightScenarioTest,
                             public ::testing::WithParamInterface<CavesArenaScreen> {
 protected:
  void SetUp() override {
    CavesFightScenarioTest::SetUp();
    eng::Platform::SetScreen(GetParam().width, GetParam().height, 96);
  }
  void TearDown() override {
    eng::Platform::ResetScreen();
    CavesFightScenarioTest::TearDown();
  }
};

// The fight opens with the hero clear of the toad's landing spots and of its
// tongue's first reach; the pilot then shoots the toad down from its full
// life without losing the fight.
TEST_P(CavesArenaScreenTest, ThePilotWinsFromTheOpeningWithTheToadInView) {
  EnemyActionCommon* toad = OpenTheToadFight();
  ASSERT_NE(toad, nullptr) << "the fight did not open";
  const auto* spots = toad->gameObject()->GetComponent<BossToadAction>();
  const float arenaX = eng::Find("arena_toad")->transform().position().x;
  const float openedAt = HeroAt().x;
  for (float spot : spots->allPosX)
    EXPECT_GT(std::fabs(openedAt - (arenaX + spot / 100)), kToadHalfWidth + kHeroHalfWidth) << "a landing spot at " << spot;
  EXPECT_LT(openedAt + kHeroHalfWidth, toad->gameObject()->transform().position().x - 0.52f) << "in the tongue's reach";
  EXPECT_GE(ToadInView(), 0.5f) << "the toad shows as the fight opens";
  const int fullLife = toad->currentLifeCount;
  EXPECT_EQ(fullLife, 24);

  auto pilot = level_runs::MakeCavesToadPilot();
  ASSERT_NE(pilot, nullptr);
  int frames = 0, inView = 0;
  const bool over = PlayPilot(*pilot, *toad, 60 * 180, [&] {
    ++frames;
    inView += ToadInView() >= 0.5f;
  });
  ASSERT_TRUE(over) << "neither fell in three minutes";
  EXPECT_TRUE(toad->isDead) << "toad life left " << toad->currentLifeCount << " of " << fullLife;
  EXPECT_FALSE(level->isPlayerDead);
  EXPECT_GE(inView, frames * 9 / 10) << "the toad stays in view";
}

INSTANTIATE_TEST_SUITE_P(Screens, CavesArenaScreenTest,
                         ::testing::Values(CavesArenaScreen{"wide_16_9", 1280, 720},
                                           CavesArenaScreen{"classic_4_3", 1280, 960},
                                           CavesArenaScreen{"narrow_5_4", 1280, 1024}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
