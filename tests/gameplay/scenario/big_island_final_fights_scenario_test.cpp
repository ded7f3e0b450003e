// big_island's last fights won with the scripted players' moves: from the
// checkpoint before each fight the hero walks in, passes the boss's lines
// and then plays the fight's pilot (tests/runs) until the boss, from its
// full life, is dead and the hero is not. The Megadog is reached through the
// fat dog's fight and the cell scene, where the hero turns into grix; its
// death leads to the outro. Each fight is played at the screen shapes the
// game plays at (where the fight opens depends on the view's width): the
// boss's hurting body stays at least half in view nearly all the fight, and
// a hero who stands where it opens is not hit before it could move.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <tuple>

#include "big_island_fight_fixture.h"
#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/enemies/enemy_action_common.h"
#include "services/common/main_consts.h"

namespace {

struct BigFinalFightCase {
  const char* label;
  const char* startCheckpoint;
  const char* boss;
  bool throughTheFatDog;  // the Megadog: the fat dog won first, then the cell scene
  const char* body;       // the part carrying its hurting box, below the boss
  float bodyHalfWidth;    // that box's half width, world units
};
struct BigFinalScreen {
  const char* label;
  int width, height;
};
void PrintTo(const BigFinalFightCase& c, std::ostream* os) { *os << c.label; }
void PrintTo(const BigFinalScreen& s, std::ostream* os) { *os << s.label; }

class BigIslandFinalFightTest
    : public scenario_test::BigIslandFightTest,
      public ::testing::WithParamInterface<std::tuple<BigFinalFightCase, BigFinalScreen>> {
 protected:
  static constexpr int kFullBossLife = 24;
  static constexpr int kTimeToMoveFrames = 40;  // two thirds of a second

  void SetUp() override {
    BigIslandFightTest::SetUp();
    const BigFinalScreen& screen = std::get<1>(GetParam());
    eng::Platform::SetScreen(screen.width, screen.height, 96);
  }
  void TearDown() override {
    eng::Platform::ResetScreen();
    BigIslandFightTest::TearDown();
  }
  // From the checkpoint before the fight to the moment its boss starts.
  void OpenTheFight(const BigFinalFightCase& c) {
    ASSERT_NO_FATAL_FAILURE(StartLevelAt("big_island", c.startCheckpoint));
    for (int i = 0; i < 30; ++i) Frame();
    if (c.throughTheFatDog) {
      ASSERT_NO_FATAL_FAILURE(ReachTheLastFight());
    } else {
      ASSERT_NO_FATAL_FAILURE(WalkIntoTheFightWith(c.boss));
    }
  }
};

TEST_P(BigIslandFinalFightTest, ThePilotWinsItFromTheCheckpointBeforeItWithTheBossInView) {
  const BigFinalFightCase& c = std::get<0>(GetParam());
  ASSERT_NO_FATAL_FAILURE(OpenTheFight(c));
  auto* boss = eng::Find(c.boss)->GetComponent<EnemyActionCommon>();
  ASSERT_NE(boss, nullptr);
  ASSERT_EQ(boss->currentLifeCount, kFullBossLife);
  const eng::GameObject* body = boss->transform().Find(c.body);
  ASSERT_NE(body, nullptr) << c.body;
  int frames = 0, inView = 0;
  ASSERT_NO_FATAL_FAILURE(WinWithItsPilot(c.boss, [&] {
    ++frames;
    inView += ShareInView(body->transform().position().x, c.bodyHalfWidth) >= 0.5f;
  }));
  EXPECT_FALSE(level->isPlayerDead);
  EXPECT_GE(inView, frames * 9 / 10) << "the boss is in view " << inView << " frames of " << frames;
  if (c.throughTheFatDog) {
    EXPECT_TRUE(FramesUntil([&] { return Manager()->IsSwitching(); }, 60 * 10)) << "the Megadog's death ends the level";
    EXPECT_EQ(Manager()->GetNextScene(), MainConsts::LevelNames::outro);
  }
}

// No fight opens on an attack's landing spot: a hero who stands where the
// lines leave it has time to see the first attack coming and move.
TEST_P(BigIslandFinalFightTest, TheFirstAttackGivesAHeroWhereItOpensTimeToMove) {
  const BigFinalFightCase& c = std::get<0>(GetParam());
  ASSERT_NO_FATAL_FAILURE(OpenTheFight(c));
  const int life = level->Parts().progress.playerLifeCount;
  for (int i = 0; i < kTimeToMoveFrames; ++i) Frame();
  EXPECT_EQ(level->Parts().progress.playerLifeCount, life) << "hit within " << kTimeToMoveFrames << " frames";
}

// The whole Megadog shows as it fights: its head's picture stays under the
// view's top edge on both its heights (and in the jumps and presses off the
// upper one), and its legs' feet stay on the floor (the ground's top, y 0)
// while its legs stretch and shrink in its moves between them.
class BigIslandMegadogArtTest : public BigIslandFinalFightTest {};

TEST_P(BigIslandMegadogArtTest, TheHeadStaysInViewAndTheFeetOnTheFloor) {
  const BigFinalFightCase& c = std::get<0>(GetParam());
  ASSERT_NO_FATAL_FAILURE(OpenTheFight(c));
  eng::GameObject* boss = eng::Find(c.boss);
  ASSERT_NE(boss, nullptr);
  const eng::GameObject* head = boss->transform().Find("obj_flip/body/head/spr");
  const eng::GameObject* legs = boss->transform().Find("obj_flip/legs");
  const eng::GameObject* flip = boss->transform().Find("obj_flip");
  ASSERT_TRUE(head && legs && flip);
  auto* headSpr = head->GetComponent<eng::SpriteRenderer>();
  auto* legsSpr = legs->GetComponent<eng::SpriteRenderer>();
  auto* animator = flip->GetComponent<eng::Animator>();
  ASSERT_TRUE(headSpr && legsSpr && animator);
  const float startY = boss->transform().position().y;
  float headOverTop = -1, lowestFeet = 1;
  int framesUp = 0, framesMoving = 0;
  ASSERT_NO_FATAL_FAILURE(WinWithItsPilot(c.boss, [&] {
    eng::Vec2 centre, size;
    if (headSpr->WorldBounds(centre, size)) {
      const float viewTop = camera->gameObject()->transform().position().y + camera->halfHeight();
      headOverTop = std::max(headOverTop, centre.y + size.y / 2 - viewTop);
    }
    framesUp += boss->transform().position().y > startY + 0.3f;
    const bool moving = animator->IsInState("move_up") || animator->IsInState("move_down");
    framesMoving += moving;
    // In a jump off the lower height the stretched legs sink behind the ground.
    if (!animator->IsInState("jump") && legsSpr->WorldBounds(centre, size))
      lowestFeet = std::min(lowestFeet, centre.y - size.y / 2);
  }));
  ASSERT_GT(framesUp, 0) << "the fight never took the Megadog to its upper height";
  ASSERT_GT(framesMoving, 0) << "the Megadog never moved between its heights";
  EXPECT_LE(headOverTop, 0.0f) << "the head's top passes the view's top edge";
  EXPECT_GE(lowestFeet, -0.02f) << "the feet reach into the ground";
}

INSTANTIATE_TEST_SUITE_P(
    Screens, BigIslandMegadogArtTest,
    ::testing::Combine(::testing::Values(BigFinalFightCase{"megadog", "obj_checkpoint_after_legoman", "boss_megadog",
                                                           true, "obj_flip/body", 0.33f}),
                       ::testing::Values(BigFinalScreen{"wide_16_9", 1280, 720},
                                         BigFinalScreen{"classic_4_3", 1280, 960},
                                         BigFinalScreen{"narrow_5_4", 1280, 1024})),
    [](const ::testing::TestParamInfo<std::tuple<BigFinalFightCase, BigFinalScreen>>& info) {
      return std::string(std::get<1>(info.param).label);
    });

INSTANTIATE_TEST_SUITE_P(
    Fights, BigIslandFinalFightTest,
    ::testing::Combine(
        ::testing::Values(
            BigFinalFightCase{"legoman", "obj_checkpoint_after_whitecat", "boss_legoman", false, "obj_flip/figure", 0.16f},
            BigFinalFightCase{"fatdog", "obj_checkpoint_after_legoman", "boss_fatdog", false, "obj_flip/body", 0.27f},
            BigFinalFightCase{"megadog", "obj_checkpoint_after_legoman", "boss_megadog", true, "obj_flip/body", 0.33f}),
        ::testing::Values(BigFinalScreen{"wide_16_9", 1280, 720}, BigFinalScreen{"classic_4_3", 1280, 960},
                          BigFinalScreen{"narrow_5_4", 1280, 1024})),
    [](const ::testing::TestParamInfo<std::tuple<BigFinalFightCase, BigFinalScreen>>& info) {
      return std::string(std::get<0>(info.param).label) + "_" + std::get<1>(info.param).label;
    });

}  // namespace

