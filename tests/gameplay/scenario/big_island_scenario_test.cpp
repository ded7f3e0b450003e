// Plays the shipped big_island scene headless, started directly, with the
// virtual buttons scripted from the test. On the way to the first refight
// the toad escapes in a cut scene. For each refight: from the
// checkpoint before it the hero walks into the boss's arena, the boss
// appears, its refight lines type over the boss theme and two "Jump" presses
// start it; the way back has shut. The hero shoots it down (its life lowered
// first, so the test stays short): the level's own theme comes back and the
// way on opens, one way, to the checkpoint behind the arena. A restart there
// starts behind the arena: the camera stays in the rest block, the hero
// cannot walk back into the arena and the boss never shows or talks again.
// Behind the last refight Legoman waits; from the checkpoint before the fat
// dog the story plays through to the outro.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "boss_level_fixture.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/camera/view_gate_action.h"
#include "gameplay/enemies/boss_common.h"
#include "gameplay/enemies/enemy_action_common.h"

namespace {

// One refight: where the test starts ("" the level's beginning), the boss,
// its dialog, its arena's gates and the checkpoint behind it.
struct RefightCase {
  const char* label;
  const char* startCheckpoint;
  const char* boss;
  const char* dialog;
  const char* gateIn;
  const char* gateOut;
  const char* checkpointBehind;
};
void PrintTo(const RefightCase& c, std::ostream* os) { *os << c.label; }

class BigIslandScenarioTest : public scenario_test::BossLevelScenarioTest {
 protected:
  void SetUp() override {
    BossLevelScenarioTest::SetUp();
    StartLevel("big_island");
  }
  float CameraX() const { return camera->gameObject()->transform().position().x; }
  static constexpr float kCameraHalfWidth = 1.3333334f;
  // The world x of a level rectangle's left edge.
  static float LeftEdgeOf(const char* name) {
    eng::GameObject* o = eng::Find(name);
    auto* rect = o ? o->GetComponent<eng::RectTransform>() : nullptr;
    return rect ? o->transform().position().x - rect->sizeDelta.x / 200 : 0;
  }

  // Holds Right through the next gate and on until the camera shows the
  // boss's first spot: the boss appears and talks.
  void WalkIntoTheFight(const RefightCase& c) {
    Press("Right");
    // From the level's beginning the walk passes the toad's escape first.
    if (eng::Find("scene_fix_toad_escape")) {
      ASSERT_NO_FATAL_FAILURE(WatchCutScene("cat_scene_toad_escape"));
    }
    ASSERT_TRUE(FramesUntil([&] { return camera->isGateScrolling(); }, 900)) << HeroAt().x;
    ASSERT_TRUE(FramesUntil([&] { return !camera->isGateScrolling(); }, 300));
    ASSERT_TRUE(FramesUntil([&] { return eng::Find(c.boss) != nullptr; }, 600)) << HeroAt().x;
    Release("Right");
    Frame();
  }
  // Two "Jump" presses pass the refight's two lines.
  void TalkThrough() {
    ASSERT_TRUE(Speaker() && Speaker()->IsShown());
    Hold("Jump", 1);
    Hold("Jump", 1);
    ASSERT_FALSE(Speaker()->IsShown());
  }
  // Lowers the boss's life to one shot and shoots it down.
  void ShootDown(const RefightCase& c) {
    eng::GameObject* boss = eng::Find(c.boss);
    ASSERT_NE(boss, nullptr);
    auto* enemy = boss->GetComponent<EnemyActionCommon>();
    enemy->currentLifeCount = 1;
    ASSERT_TRUE(FireUntil([&] { return enemy->isDead; }, 1800)) << "life left " << enemy->currentLifeCount;
  }
  // Holds Right until the checkpoint behind the arena is reached.
  void WalkOnToTheCheckpoint(const RefightCase& c) {
    Press("Right");
    ASSERT_TRUE(FramesUntil([&] { return Manager()->GetCheckpoint() == c.checkpointBehind; }, 900)) << HeroAt().x;
    Release("Right");
    Frame();
  }
  // Holds Left for four seconds; true when a gate scroll began meanwhile.
  bool WalkBackScrolls() {
    Press("Left");
    bool scrolled = false;
    for (int i = 0; i < 240; ++i) {
      Frame();
      scrolled = scrolled || camera->isGateScrolling();
    }
    Release("Left");
    Frame();
    return scrolled;
  }
  // Walking back from the rest block behind an arena: no gate lets the
  // camera through, and its left border holds the hero in the block.
  void ExpectHeldInTheRestBlock(const char* restBlock) {
    const float left = LeftEdgeOf(restBlock);
    EXPECT_FALSE(WalkBackScrolls());
    EXPECT_GT(HeroAt().x, left);
    EXPECT_NEAR(CameraX(), left + kCameraHalfWidth, 0.01f);
  }
};

class BigIslandRefightTest : public BigIslandScenarioTest, public ::testing::WithParamInterface<RefightCase> {};

TEST_P(BigIslandRefightTest, AWonRefightBringsTheLevelsThemeBackAndOpensTheWayOnOneWay) {
  const RefightCase& c = GetParam();
  if (*c.startCheckpoint) RestartAt(c.startCheckpoint);
  EXPECT_EQ(ThemeClip(), "theme_big_island");
  eng::GameObject* gateIn = eng::Find(c.gateIn);
  ASSERT_NE(gateIn, nullptr);
  EXPECT_EQ(eng::Find(c.boss), nullptr);

  WalkIntoTheFight(c);
  auto* boss = eng::Find(c.boss)->GetComponent<BossCommon>();
  ASSERT_NE(boss, nullptr);
  ASSERT_NE(Speaker(), nullptr);
  EXPECT_TRUE(Speaker()->IsShown());
  EXPECT_EQ(Speaker()->textID, c.dialog);
  EXPECT_EQ(ThemeClip(), "theme_boss");
  EXPECT_FALSE(boss->IsActive()) << "the boss waits for the last line";
  TalkThrough();
  EXPECT_TRUE(boss->IsActive());
  EXPECT_FALSE(gateIn->activeSelf()) << "the way back shuts when the fight begins";
  EXPECT_EQ(eng::Find(c.gateOut), nullptr) << "the way on opens at the death";
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_EQ(ThemeClip(), "theme_boss");

  ShootDown(c);
  EXPECT_FALSE(boss->IsActive());
  EXPECT_EQ(ThemeClip(), "theme_big_island") << "a won refight brings the level's theme back";
  eng::GameObject* gateOut = eng::Find(c.gateOut);
  ASSERT_NE(gateOut, nullptr);
  auto* gate = gateOut->GetComponent<ViewGateAction>();
  ASSERT_NE(gate, nullptr);

  // Through the way on into the rest block, onto its checkpoint, and held
  // there when walking back.
  WalkOnToTheCheckpoint(c);
  ExpectHeldInTheRestBlock(gate->rightOrUp->gameObject()->name().c_str());
  EXPECT_TRUE(LevelWarnings().empty()) << LevelWarnings().front();
}

INSTANTIATE_TEST_SUITE_P(
    Arenas, BigIslandRefightTest,
    ::testing::Values(RefightCase{"toad", "", "boss_toad", "toad_refight", "gate_a_b", "gate_b_c",
                                  "obj_checkpoint_after_toad"},
                      RefightCase{"cowduck", "obj_checkpoint_after_toad", "boss_cowduck", "cowduck_refight",
                                  "gate_c_d", "gate_d_e", "obj_checkpoint_after_cowduck"},
                      RefightCase{"oldduck", "obj_checkpoint_after_cowduck", "boss_oldduck", "oldduck_refight",
                                  "gate_e_f", "gate_f_g", "obj_checkpoint_after_oldduck"},
                      RefightCase{"whitecat", "obj_checkpoint_after_oldduck", "boss_whitecat", "whitecat_refight",
                                  "gate_g_h", "gate_h_i", "obj_checkpoint_after_whitecat"}),
    [](const ::testing::TestParamInfo<RefightCase>& info) { return std::string(info.param.label); });

TEST_F(BigIslandScenarioTest, ARestartBehindTheWonArenaNeverGoesBackIntoTheFight) {
  const RefightCase toad{"toad", "", "boss_toad", "toad_refight", "gate_a_b", "gate_b_c", "obj_checkpoint_after_toad"};
  WalkIntoTheFight(toad);
  TalkThrough();
  ShootDown(toad);
  WalkOnToTheCheckpoint(toad);

  level->RestartLevel();
  ASSERT_TRUE(FinishSwitch());
  ASSERT_TRUE(level && camera);
  for (int i = 0; i < 30; ++i) Frame();
  eng::GameObject* checkpoint = eng::Find(toad.checkpointBehind);
  ASSERT_NE(checkpoint, nullptr);
  EXPECT_NEAR(HeroAt().x, checkpoint->transform().position().x, 0.05f);
  EXPECT_EQ(level->Parts().checkpoints.currentViewBlock.get(), eng::Find("view_block_c"));
  EXPECT_EQ(eng::Find("arena_toad"), nullptr) << "the arena's block is not shown";
  EXPECT_EQ(ThemeClip(), "theme_big_island");

  // Walking back: the way back is shut and the camera's border holds the
  // hero in the rest block; the toad never shows or talks.
  ExpectHeldInTheRestBlock("view_block_c");
  EXPECT_EQ(eng::Find("boss_toad"), nullptr);
  EXPECT_EQ(eng::Find("arena_toad"), nullptr);
  EXPECT_FALSE(Speaker()->IsShown());
  EXPECT_TRUE(LevelWarnings().empty()) << LevelWarnings().front();
}

TEST_F(BigIslandScenarioTest, BehindTheLastRefightLegomanWaits) {
  RestartAt("obj_checkpoint_after_whitecat");
  EXPECT_EQ(level->Parts().checkpoints.currentViewBlock.get(), eng::Find("view_block_i"));
  EXPECT_EQ(eng::Find("obj_level_end"), nullptr) << "the way out is the final boss's death";
  Press("Right");
  ASSERT_TRUE(FramesUntil([] { return eng::Find("boss_legoman") != nullptr; }, 900)) << HeroAt().x;
  Release("Right");
  Frame();
  ASSERT_TRUE(Speaker() && Speaker()->IsShown());
  EXPECT_EQ(Speaker()->textID, "legoman_battle");
  EXPECT_EQ(ThemeClip(), "theme_boss");
}

// Over the rest block before the last arena: from platform_k the hero jumps
// onto the step above it and from there through the vertical gate onto the
// ledge, whose block shows it with the life-up item; walking off the
// ledge's east end drops back into K through the one-way gate down, and
// the way on to the fat dog is the ground's.
TEST_F(BigIslandScenarioTest, TheLedgeOverTheLastRestBlockIsClimbedAndLeftByItsVerticalGates) {
  RestartAt("obj_checkpoint_after_legoman");
  const float groundCameraY = camera->gameObject()->transform().position().y;
  const auto jumpUpAndLand = [&] {
    Hold("Jump", 1);
    ASSERT_TRUE(FramesUntilLanded(120)) << HeroAt().y;
    for (int i = 0; i < 5; ++i) Frame();
  };
  ASSERT_NO_FATAL_FAILURE(WalkRightTo(37.3f));
  ASSERT_NO_FATAL_FAILURE(jumpUpAndLand());  // platform_k
  EXPECT_GT(HeroAt().y, 0.5f);
  ASSERT_NO_FATAL_FAILURE(jumpUpAndLand());  // platform_k_step
  EXPECT_GT(HeroAt().y, 1.3f);
  EXPECT_FALSE(camera->isGateScrolling());
  ASSERT_NO_FATAL_FAILURE(jumpUpAndLand());  // through gate_k_up onto platform_k_ledge
  ASSERT_TRUE(FramesUntil([&] { return !camera->isGateScrolling(); }, 300));
  EXPECT_GT(HeroAt().y, 1.5f) << "on the ledge";
  EXPECT_GT(camera->gameObject()->transform().position().y, groundCameraY + 0.8f) << "the camera rose with the hero";
  ASSERT_NE(eng::Find("spawn_life_up_k"), nullptr) << "the ledge's block shows its content";

  ASSERT_NO_FATAL_FAILURE(WalkRightTo(38.6f));
  ASSERT_TRUE(FramesUntil([&] { return Grounded() && HeroAt().y < 0.3f; }, 120)) << HeroAt().y;
  ASSERT_TRUE(FramesUntil([&] { return !camera->isGateScrolling(); }, 300));
  // Back in K, whose view keeps its ground in sight.
  EXPECT_LT(camera->gameObject()->transform().position().y, groundCameraY + 0.55f) << "back down with the hero";
  EXPECT_EQ(level->Parts().progress.playerLifeUpItemCount, 1) << "the life-up item was taken on the ledge";
  Press("Right");
  ASSERT_TRUE(FramesUntil([] { return eng::Find("boss_fatdog") != nullptr; }, 900)) << HeroAt().x;
  Release("Right");
  EXPECT_TRUE(LevelWarnings().empty()) << LevelWarnings().front();
}

// From the checkpoint before the fat dog: its fight, the cell scene with its
// dialogs, the hero's turn into its grix form, the Megadog's fight and, 7 s
// after the Megadog's death, the outro.
TEST_F(BigIslandScenarioTest, TheFatDogTheCellTheGrixFormTheMegadogAndTheOutro) {
  RestartAt("obj_checkpoint_after_legoman");
  Press("Right");
  ASSERT_TRUE(FramesUntil([] { return eng::Find("boss_fatdog") != nullptr; }, 900)) << HeroAt().x;
  Release("Right");
  Frame();
  ASSERT_TRUE(Speaker() && Speaker()->IsShown());
  EXPECT_EQ(Speaker()->textID, "fatdog_battle");
  for (int i = 0; i < 20 && SpeakerShown(); ++i) Hold("Jump", 1);
  auto* fatDog = eng::Find("boss_fatdog")->GetComponent<EnemyActionCommon>();
  ASSERT_NE(fatDog, nullptr);
  fatDog->currentLifeCount = 1;
  ASSERT_TRUE(FireUntil([&] { return fatDog->isDead; }, 1800)) << "life left " << fatDog->currentLifeCount;

  // Its death opens the cell scene; its end hands the fight to the grix form.
  ASSERT_NO_FATAL_FAILURE(WatchCutScene("cell_scene", 1800));
  ASSERT_NE(level->GetActivePlayer(), nullptr);
  EXPECT_EQ(level->GetActivePlayer()->name().rfind(ObjectNames::kGrixHeroMark, 0), 0u) << level->GetActivePlayer()->name();
  for (int i = 0; i < 20 && SpeakerShown(); ++i) Hold("Jump", 1);

  eng::GameObject* megadog = eng::Find("boss_megadog");
  ASSERT_NE(megadog, nullptr);
  auto* enemy = megadog->GetComponent<EnemyActionCommon>();
  enemy->currentLifeCount = 1;
  // It stands high at times: the grix form jumps as it fires.
  Press("Fire");
  for (int i = 0; i < 60 && !enemy->isDead; ++i) {
    Hold("Jump", 1);
    FramesUntil([&] { return enemy->isDead; }, 40);
  }
  Release("Fire");
  ASSERT_TRUE(enemy->isDead) << "life left " << enemy->currentLifeCount;
  int frames = 0;
  ASSERT_TRUE(FramesUntil([&] { return ++frames, Manager()->IsSwitching(); }, 8 * 60)) << "no outro";
  EXPECT_GE(frames, 7 * 60 - 5) << "the outro waits 7 s";
  EXPECT_EQ(Manager()->GetNextScene(), MainConsts::LevelNames::outro);
}

}  // namespace
