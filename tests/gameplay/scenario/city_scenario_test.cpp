// Plays the shipped city scene headless, started directly, with the virtual
// buttons scripted from the test: the hero shoots its way down the alley
// past the hopper and the shooter and enters the cowduck's square; as the
// camera comes to rest the cowduck appears and talks, and starts once its
// dialog is closed; it hops a spot on and turns to face the hero, fires
// its milk blaster at it, hops back onto its end spot and turns round; the
// hero shoots it down, its bar goes and the gate on opens; the hero passes
// it into the ability box's block. On a 5:4 screen the fight is won from the
// square's right end too.
#include <gtest/gtest.h>

#include <string>

#include "boss_level_fixture.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "gameplay/bosses/cowduck_action.h"
#include "gameplay/enemies/enemy_action_common.h"

namespace {

class CityScenarioTest : public scenario_test::BossLevelScenarioTest {
 protected:
  // Keeps the hero alive while a test watches the cowduck rather than
  // dodging it.
  void SpareLife() {
    constexpr int kSpareLife = 1000;
    level->Parts().progress.playerLifeMaxCount = kSpareLife;
    level->Parts().progress.playerLifeCount = kSpareLife;
  }
};

// The cowduck's square: block B's right edge, where the camera's right border
// stands with the camera at the end of its range.
constexpr float kSquareRight = 36.4f;

// The cowduck's milk shots in flight, or null.
eng::GameObject* MilkShot() { return eng::Find("bullet_cowduck(Clone)"); }

TEST_F(CityScenarioTest, TheCowduckHopsBetweenItsSpotsShootsFallsAndTheWayOnOpens) {
  // From the start of the alley, below the roofs.
  StartLevelAt("city", "obj_checkpoint_alley");
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_NEAR(HeroAt().x, 25.9f, 0.05f);

  // The alley: the hopper under the awnings, then the shooter.
  ASSERT_TRUE(FireUntil([] { return Dead("enemy_hopper_g"); }, 900));
  WalkRightTo(28.2f);
  ASSERT_TRUE(FireUntil([] { return Dead("enemy_shooter_g"); }, 1500));

  // Through gate G|B: as the camera comes to rest on the square the
  // cowduck appears on its first spot, in view, and talks over the boss
  // theme; it waits until two "Jump" presses close its dialog.
  eng::GameObject* gateBack = eng::Find("gate_g_b");
  ASSERT_NE(gateBack, nullptr);
  Press("Right");
  ASSERT_TRUE(FramesUntil([&] { return camera->isGateScrolling(); }, 900)) << HeroAt().x;
  EXPECT_EQ(eng::Find("boss_cowduck"), nullptr) << "the cowduck waits hidden while the square scrolls in";
  ASSERT_TRUE(FramesUntil([] { return eng::Find("boss_cowduck") != nullptr; }, 300));
  Release("Right");
  Frame();
  eng::GameObject* boss = eng::Find("boss_cowduck");
  const float right = camera->gameObject()->transform().position().x + camera->halfWidth();
  EXPECT_GT(right, boss->transform().position().x + 0.25f) << "the whole cowduck is in view";
  auto* cowduck = boss->GetComponent<CowduckAction>();
  auto* enemy = boss->GetComponent<EnemyActionCommon>();
  ASSERT_TRUE(cowduck && enemy);
  ASSERT_NO_FATAL_FAILURE(ExpectTheFightOpened("cowduck_battle", *gateBack));
  DlgCharacter* speaker = Speaker();
  for (int i = 0; i < 120; ++i) Frame();
  EXPECT_FALSE(cowduck->IsActive());
  EXPECT_EQ(cowduck->indexPos, 0);
  EXPECT_EQ(cowduck->FaceDirection(), 1) << "it looks into its square, away from the hero";
  Hold("Jump", 1);
  EXPECT_FALSE(cowduck->IsActive());
  Hold("Jump", 1);
  EXPECT_FALSE(speaker->IsShown());
  EXPECT_TRUE(cowduck->IsActive());

  // Its hop lands one spot on; the hero stands left of it, so it turns.
  ASSERT_TRUE(FramesUntil([&] { return SpareLife(), cowduck->indexPos == 1; }, 300));
  EXPECT_FLOAT_EQ(boss->transform().localPosition().x, cowduck->allPosX[1]);
  EXPECT_EQ(cowduck->FaceDirection(), -1) << "an inner spot turns it toward the hero";
  // The volley flies at the hero, leftward.
  ASSERT_TRUE(FramesUntil([&] { return SpareLife(), MilkShot() != nullptr; }, 300)) << "the milk blaster fires";
  const float shotX = MilkShot()->transform().position().x;
  for (int i = 0; i < 5; ++i) Frame();
  ASSERT_NE(MilkShot(), nullptr);
  EXPECT_LT(MilkShot()->transform().position().x, shotX);
  // The next hop goes the way it looks, back onto its end spot, where it
  // always turns round.
  ASSERT_TRUE(FramesUntil([&] { return SpareLife(), cowduck->indexPos == 0; }, 600));
  EXPECT_FLOAT_EQ(boss->transform().localPosition().x, cowduck->allPosX[0]);
  EXPECT_EQ(cowduck->FaceDirection(), 1);
  SpareLife();

  // Shot down (its life lowered to keep the fight short): the bar goes, the
  // scheduler stops and the gate on shows; the steel shutter across the
  // square's way out, there all through the fight, goes up.
  EXPECT_NE(eng::Find("shutter_b"), nullptr);
  enemy->currentLifeCount = 3;
  ASSERT_NO_FATAL_FAILURE(ExpectShotDown(*enemy, *cowduck, 3000));
  EXPECT_TRUE(FramesUntil([] { return eng::Find("shutter_b") == nullptr; }, 30)) << "the shutter opens the way";

  // The hero passes the gate on: the camera scrolls into block C.
  ExpectThroughTheGateOn(36.6f, 36.3f);
}

// The fight asks the hero to move: one who stays where the fight opens and
// only holds Fire is caught by the volleys aimed low at it, and dies long
// before the cowduck does.
TEST_F(CityScenarioTest, AHeroWhoStandsStillAndHoldsFireLosesToTheCowduck) {
  StartLevelAt("city", "obj_checkpoint_square");
  ASSERT_TRUE(FramesUntil([] { return eng::Find("boss_cowduck") != nullptr; }, 600)) << HeroAt().x;
  eng::GameObject* boss = eng::Find("boss_cowduck");
  auto* cowduck = boss->GetComponent<CowduckAction>();
  auto* enemy = boss->GetComponent<EnemyActionCommon>();
  ASSERT_TRUE(cowduck && enemy);
  PassLinesUntil([&] { return cowduck->IsActive(); });
  ASSERT_TRUE(cowduck->IsActive());
  const float standsAt = HeroAt().x;
  const int bossLife = enemy->currentLifeCount;
  Press("Fire");
  ASSERT_TRUE(FramesUntil([&] { return level->isPlayerDead || enemy->isDead; }, 60 * 60));
  EXPECT_TRUE(level->isPlayerDead) << "the cowduck fell to a hero who never moved; life left "
                                   << level->Parts().progress.playerLifeCount;
  EXPECT_FALSE(enemy->isDead);
  EXPECT_LT(enemy->currentLifeCount, bossLife) << "the hero's shots did reach it";
  EXPECT_NEAR(HeroAt().x, standsAt, 0.3f) << "only the hits pushed it";
}

// On a 5:4 screen the view is narrower, so the camera goes further into the
// square's right end, and its "destroy" border with it: a hero who runs to
// that end keeps the cowduck alive on its first spot, and wins the fight
// from there.
class CityNarrowScreenTest : public CityScenarioTest {
 protected:
  void SetUp() override {
    CityScenarioTest::SetUp();
    eng::Platform::SetScreen(1280, 1024, 96);
  }
  void TearDown() override {
    eng::Platform::ResetScreen();
    CityScenarioTest::TearDown();
  }
};

TEST_F(CityNarrowScreenTest, TheCowduckFightIsWonFromTheSquaresRightEnd) {
  StartLevelAt("city", "obj_checkpoint_square");
  ASSERT_FLOAT_EQ(camera->halfWidth(), 1.25f);
  Press("Right");
  ASSERT_TRUE(FramesUntil([] { return eng::Find("boss_cowduck") != nullptr; }, 600)) << HeroAt().x;
  Release("Right");
  Frame();
  eng::GameObject* boss = eng::Find("boss_cowduck");
  auto* cowduck = boss->GetComponent<CowduckAction>();
  auto* enemy = boss->GetComponent<EnemyActionCommon>();
  ASSERT_TRUE(cowduck && enemy);
  // Its lines, passed with "Jump".
  PassLinesUntil([&] { return cowduck->IsActive(); });
  ASSERT_TRUE(cowduck->IsActive());
  // The hero waits by the square's left edge (kept alive there) until the
  // cowduck has hopped on and come back to its first spot, then runs past
  // it to the square's right end: the camera stops at the end of its range
  // while the cowduck still stands on that spot.
  auto spare = [&] { SpareLife(); };
  WalkLeftTo(32.3f);
  ASSERT_TRUE(FramesUntil([&] { return spare(), cowduck->indexPos == 1; }, 600));
  ASSERT_TRUE(FramesUntil([&] { return spare(), cowduck->indexPos == 0; }, 900));
  Press("Right");
  auto atTheEnd = [&] { return camera->gameObject()->transform().position().x > camera->maxPos().x - 0.01f; };
  ASSERT_TRUE(FramesUntil([&] { return spare(), atTheEnd(); }, 600)) << HeroAt().x;
  EXPECT_NEAR(camera->maxPos().x, kSquareRight - 1.25f, 1e-3f);
  EXPECT_EQ(cowduck->indexPos, 0) << "it hopped on before the camera came to the end";
  for (int i = 0; i < 30; ++i) spare(), Frame();
  Release("Right");
  EXPECT_FALSE(enemy->isDead) << "the cowduck met the camera's destroy border";
  ASSERT_NE(BossBar(), nullptr);
  EXPECT_TRUE(BossBar()->activeInHierarchy());

  // Turned to it and shot down from there (its life lowered to keep the
  // fight short): the bar goes and the gate on shows.
  Hold("Left", 1);
  enemy->currentLifeCount = 3;
  ASSERT_NO_FATAL_FAILURE(ExpectShotDown(*enemy, *cowduck, 3000));
}

}  // namespace
