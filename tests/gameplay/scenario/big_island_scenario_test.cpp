// Plays the shipped big_island scene headless, started directly, with the
// virtual buttons scripted from the test: the hero walks into the toad's
// arena, the toad appears, its refight lines type over the boss theme and
// two "Jump" presses start it; the way back has shut. The hero shoots it
// down (its life lowered first, so the test stays short): the level's own
// theme comes back and the way on opens, one way, to the checkpoint behind
// the arena. A restart there starts behind the arena: the camera stays in the
// rest block, the hero cannot walk back into the arena and the toad never
// shows or talks again.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "gameplay/bosses/boss_toad_action.h"
#include "gameplay/enemies/enemy_action_common.h"
#include "services/audio/model_audio.h"
#include "ui/dialogs/dlg_character.h"
#include "small_island_fixture.h"

namespace {

class BigIslandScenarioTest : public scenario_test::SmallIslandScenarioTest {
 protected:
  void SetUp() override {
    SmallIslandScenarioTest::SetUp();
    ASSERT_NE(eng::LoadScene("big_island"), nullptr);
    ASSERT_TRUE(FinishSwitch());
    ASSERT_TRUE(level && camera);
    for (int i = 0; i < 30; ++i) Frame();
  }
  static std::string ThemeClip() {
    eng::GameObject* services = eng::Find(ObjectNames::kServices);
    auto* audio = services ? services->GetComponent<ModelAudio>() : nullptr;
    if (!audio || !audio->audTheme || !audio->audTheme->clip || !audio->audTheme->isPlaying()) return "<none>";
    return audio->audTheme->clip->name();
  }
  float CameraX() const { return camera->gameObject()->transform().position().x; }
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
  // The rest block behind the toad's arena starts at x 8.2; the camera's
  // centre stays at least its half-width inside.
  static constexpr float kRestBlockLeft = 8.2f;
  static constexpr float kCameraHalfWidth = 1.3333334f;

  // From the beginning through gate A|B and on until the camera shows the
  // toad's spot: the toad appears and talks.
  void WalkIntoTheToadsFight() {
    WalkRightTo(3.95f);
    ASSERT_TRUE(FramesUntil([&] { return !camera->isGateScrolling(); }, 300));
    ASSERT_GT(CameraX(), 3.8f) << "in the toad's block";
    EXPECT_EQ(eng::Find("boss_toad"), nullptr) << "the toad waits hidden for the hero";
    Press("Right");
    ASSERT_TRUE(FramesUntil([&] { return eng::Find("boss_toad") != nullptr; }, 600)) << HeroAt().x;
    Release("Right");
    Frame();
  }
  static DlgCharacter* Speaker() {
    eng::GameObject* o = eng::Find(ObjectNames::kDlgCharacter);
    return o ? o->GetComponent<DlgCharacter>() : nullptr;
  }
  // Two "Jump" presses pass the refight's two lines.
  void TalkThrough() {
    ASSERT_TRUE(Speaker() && Speaker()->IsShown());
    Tap("Jump");
    Tap("Jump");
    ASSERT_FALSE(Speaker()->IsShown());
  }
  // Lowers the toad's life to one shot and shoots it down.
  void ShootTheToadDown() {
    eng::GameObject* boss = eng::Find("boss_toad");
    ASSERT_NE(boss, nullptr);
    auto* enemy = boss->GetComponent<EnemyActionCommon>();
    enemy->currentLifeCount = 1;
    ASSERT_TRUE(FireUntil([&] { return enemy->isDead; }, 1800)) << "life left " << enemy->currentLifeCount;
  }
};

TEST_F(BigIslandScenarioTest, TheWonToadFightOpensTheWayOnToTheCheckpointBehindIt) {
  EXPECT_EQ(ThemeClip(), "theme_big_island");
  eng::GameObject* gateBack = eng::Find("gate_a_b");
  ASSERT_NE(gateBack, nullptr);
  WalkIntoTheToadsFight();
  auto* toad = eng::Find("boss_toad")->GetComponent<BossToadAction>();
  ASSERT_NE(Speaker(), nullptr);
  EXPECT_TRUE(Speaker()->IsShown());
  EXPECT_EQ(Speaker()->textID, "toad_refight");
  EXPECT_EQ(ThemeClip(), "theme_boss");
  EXPECT_FALSE(toad->IsActive()) << "the toad waits for the last line";
  TalkThrough();
  EXPECT_TRUE(toad->IsActive());
  EXPECT_FALSE(gateBack->activeSelf()) << "the way back shuts when the fight begins";
  EXPECT_EQ(eng::Find("gate_b_c"), nullptr) << "the way on opens at the death";
  ASSERT_TRUE(FramesUntil([&] { return toad->indexPos != 2; }, 600)) << "it leaves its first spot";
  EXPECT_EQ(ThemeClip(), "theme_boss");

  ShootTheToadDown();
  EXPECT_FALSE(toad->IsActive());
  EXPECT_EQ(ThemeClip(), "theme_big_island") << "a won refight brings the level's theme back";
  eng::GameObject* gateOn = eng::Find("gate_b_c");
  ASSERT_NE(gateOn, nullptr);

  // Through the way on into the rest block and onto its checkpoint.
  WalkRightTo(8.45f);
  ASSERT_TRUE(FramesUntil([&] { return !camera->isGateScrolling(); }, 300));
  EXPECT_GT(CameraX(), kRestBlockLeft + kCameraHalfWidth - 0.01f);
  Press("Right");
  ASSERT_TRUE(FramesUntil([&] { return Manager()->GetCheckpoint() == "obj_checkpoint_after_toad"; }, 300))
      << HeroAt().x;
  Release("Right");

  // The way on lets the camera through to the right only: walking back, the
  // camera's border holds the hero in the rest block.
  EXPECT_FALSE(WalkBackScrolls());
  EXPECT_GT(HeroAt().x, kRestBlockLeft);
  EXPECT_NEAR(CameraX(), kRestBlockLeft + kCameraHalfWidth, 0.01f);
  EXPECT_TRUE(LevelWarnings().empty()) << LevelWarnings().front();
}

TEST_F(BigIslandScenarioTest, ARestartBehindTheWonArenaNeverGoesBackIntoTheFight) {
  WalkIntoTheToadsFight();
  TalkThrough();
  ShootTheToadDown();
  Press("Right");
  ASSERT_TRUE(FramesUntil([&] { return Manager()->GetCheckpoint() == "obj_checkpoint_after_toad"; }, 600))
      << HeroAt().x;
  Release("Right");

  level->RestartLevel();
  ASSERT_TRUE(FinishSwitch());
  ASSERT_TRUE(level && camera);
  for (int i = 0; i < 30; ++i) Frame();
  eng::GameObject* checkpoint = eng::Find("obj_checkpoint_after_toad");
  ASSERT_NE(checkpoint, nullptr);
  EXPECT_NEAR(HeroAt().x, checkpoint->transform().position().x, 0.05f);
  EXPECT_EQ(level->Checkpoints().currentViewBlock.get(), eng::Find("view_block_c"));
  EXPECT_EQ(eng::Find("arena_toad"), nullptr) << "the arena's block is not shown";

  // Walking back left: the way back is shut and the camera's border holds
  // the hero in the rest block.
  EXPECT_FALSE(WalkBackScrolls());
  EXPECT_GT(HeroAt().x, kRestBlockLeft);
  EXPECT_NEAR(CameraX(), kRestBlockLeft + kCameraHalfWidth, 0.01f);
  EXPECT_EQ(eng::Find("boss_toad"), nullptr);
  EXPECT_EQ(eng::Find("arena_toad"), nullptr);
  EXPECT_FALSE(Speaker()->IsShown());
  EXPECT_EQ(ThemeClip(), "theme_big_island");
  EXPECT_TRUE(LevelWarnings().empty()) << LevelWarnings().front();
}

}  // namespace
