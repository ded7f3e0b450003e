// Plays the shipped caves scene headless, started directly, with the virtual
// buttons scripted from the test: the hero shoots its way past the approach's
// enemies and enters the toad's arena; as the camera comes to rest on it the
// toad appears and its lines type in the speaker dialog over the boss theme,
// the toad idle, until two "Jump" presses close the dialog and the toad acts.
// The toad moves between its spots, the hero shoots it down, its bar goes,
// the way back is shut during the fight and the gate on opens at its death;
// the hero passes it into the ability box's block.
#include <gtest/gtest.h>

#include <string>

#include "caves_fight_fixture.h"
#include "engine/core/world.h"
#include "gameplay/bosses/boss_toad_action.h"
#include "gameplay/enemies/enemy_action_common.h"
#include "gameplay/level/level_controller.h"
#include "runs/caves_toad_pilot.h"
#include "services/common/main_consts.h"
#include "services/common/object_names.h"
#include "services/models/model_slots.h"
#include "services/scenes/global_manager.h"
#include "ui/dialogs/dlg_character.h"

namespace {

class CavesScenarioTest : public scenario_test::CavesFightScenarioTest {
 protected:
  // The level started, the approach's two enemies shot down, the hero
  // through gate A|B (the camera scrolls into the arena's block) and on to
  // where the camera shows the toad's spot: the toad appears and talks.
  void EnterTheArena() {
    StartLevelAt("caves", "obj_checkpoint_tunnel");
    ThroughTheGateIntoTheArena();
    EXPECT_EQ(eng::Find("boss_toad"), nullptr) << "its spot is not in view yet";
    ASSERT_TRUE(FramesUntil([&] { return eng::Find("boss_toad") != nullptr; }, 600)) << HeroAt().x;
    const float right = camera->gameObject()->transform().position().x + camera->halfWidth();
    EXPECT_GT(right, eng::Find("boss_toad")->transform().position().x + 0.22f) << "the whole toad is in view";
    Release("Right");
    Frame();
  }
  void FindTheLevel() {
    level = eng::Find(ObjectNames::kLevelCommon)->GetComponent<LevelController>();
    camera = eng::Find(ObjectNames::kCamera)->GetComponent<CameraController2>();
    ASSERT_TRUE(level && camera);
    ASSERT_TRUE(level->hasStarted());
  }
  // From the start of block A (loaded and found) past the approach's enemies
  // and through gate A|B, Right still held when the camera has scrolled into
  // the arena's block.
  void ThroughTheGateIntoTheArena() {
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_NEAR(HeroAt().x, -3, 0.05f);
    EXPECT_EQ(ThemeClip(), "theme_caves");

    WalkRightTo(0.0f);
    ASSERT_TRUE(FireUntil([] { return Dead("enemy_shooter_a"); }, 1500));
    WalkRightTo(1.6f);
    ASSERT_TRUE(FireUntil([] { return Dead("enemy_hopper_a"); }, 900));

    gateBack = eng::Find("gate_a_b");
    ASSERT_NE(gateBack, nullptr);
    Press("Right");
    ASSERT_TRUE(FramesUntil([&] { return camera->isGateScrolling(); }, 900)) << HeroAt().x;
    ASSERT_TRUE(FramesUntil([&] { return !camera->isGateScrolling(); }, 300));
  }

  eng::GameObject* gateBack = nullptr;
};

TEST_F(CavesScenarioTest, TheToadsLinesTypeOverTheBossThemeAndTwoJumpsStartTheFight) {
  EnterTheArena();
  eng::GameObject* boss = eng::Find("boss_toad");
  ASSERT_NE(boss, nullptr);
  auto* toad = boss->GetComponent<BossToadAction>();
  ASSERT_NO_FATAL_FAILURE(ExpectTheFightOpened("toad_battle", *gateBack));
  DlgCharacter* speaker = Speaker();

  // The first line types out letter by letter while the toad waits.
  const std::string full = speaker->stringsManager->GetText("dlg_toad_battle_1");
  ASSERT_FALSE(full.empty());
  ASSERT_TRUE(FramesUntil([&] { return !speaker->isAnimated; }, 1200));
  EXPECT_EQ(speaker->txtMessage->text, full);
  const float heroX = HeroAt().x;
  Press("Right");  // held keys wait for the dialog
  for (int i = 0; i < 120; ++i) Frame();
  EXPECT_FALSE(toad->IsActive());
  EXPECT_EQ(toad->indexPos, 2);
  EXPECT_NEAR(HeroAt().x, heroX, 1e-3f) << "the hero stands still under the dialog";

  // "Jump" goes to the second line, a second "Jump" closes the dialog, and
  // the toad acts at once.
  Hold("Jump", 1);
  EXPECT_TRUE(speaker->IsShown());
  EXPECT_EQ(speaker->currentPhrase, 2);
  EXPECT_NEAR(HeroAt().x, heroX, 1e-3f) << "a press does not reach the hero either";
  EXPECT_FALSE(toad->IsActive());
  Press("Jump");
  Frame();
  EXPECT_FALSE(speaker->IsShown());
  EXPECT_TRUE(toad->IsActive());
  // Its first entry (the hit, run once) is done on the first fixed step.
  EXPECT_TRUE(FramesUntil([&] { return toad->IndexAction() == 1; }, 2)) << "its first action ran";
  Release("Jump");
  Frame();
  EXPECT_EQ(ThemeClip(), "theme_boss");
  // The held Right applies again once the dialog has gone.
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_GT(HeroAt().x, heroX + 0.02f);
  Release("Right");
  EXPECT_TRUE(LevelWarnings().empty()) << LevelWarnings().front();
}

TEST_F(CavesScenarioTest, TheHeroShootsTheToadDownAndTheWayOnOpens) {
  EnterTheArena();
  eng::GameObject* boss = eng::Find("boss_toad");
  ASSERT_NE(boss, nullptr);
  auto* toad = boss->GetComponent<BossToadAction>();
  auto* enemy = boss->GetComponent<EnemyActionCommon>();
  ASSERT_NO_FATAL_FAILURE(ExpectTheFightOpened("toad_battle", *gateBack));
  // Through the toad's lines.
  Hold("Fire", 1);
  Hold("Fire", 1);
  ASSERT_FALSE(Speaker()->IsShown());
  EXPECT_TRUE(toad->IsActive());
  // The pilot keeps out of the toad's reach and shoots it when it can.
  auto pilot = level_runs::MakeCavesToadPilot();
  ASSERT_NE(pilot, nullptr);

  // It leaves its first spot within ten seconds.
  int frames = 0, leftAt = -1;
  ASSERT_TRUE(PlayPilot(*pilot, *enemy, 6000, [&] {
    ++frames;
    if (leftAt >= 0 || toad->indexPos == 2) return;
    leftAt = frames;
    EXPECT_EQ(ThemeClip(), "theme_boss") << "a first fight keeps the boss theme";
  }));
  EXPECT_GE(leftAt, 0);
  EXPECT_LE(leftAt, 600);
  EXPECT_FALSE(level->isPlayerDead);

  // Shot down: the bar goes, the scheduler stops and the gate on shows.
  ASSERT_NO_FATAL_FAILURE(ExpectShotDown(*enemy, *toad, 1));
  EXPECT_EQ(ThemeClip(), "theme_boss") << "a first fight's end leaves the boss theme on";

  // The hero passes the gate on: the camera scrolls into block C.
  ExpectThroughTheGateOn(8.6f, 8.3f);
}

// A fight lost in the arena starts again just inside it, at the arena's
// checkpoint, not before the approach's enemies; the toad comes back with
// its full bar and its lines.
TEST_F(CavesScenarioTest, ALostFightRestartsAtTheArenasCheckpoint) {
  EnterTheArena();
  const int fullLife = eng::Find("boss_toad")->GetComponent<EnemyActionCommon>()->currentLifeCount;
  auto* manager = eng::Find(ObjectNames::kServices)->GetComponent<GlobalManager>();
  EXPECT_EQ(manager->GetCheckpoint(), "obj_checkpoint_arena") << "the way in touches it";
  Hold("Jump", 1);
  Hold("Jump", 1);
  ASSERT_FALSE(Speaker()->IsShown());
  level->TryChangeLifeCount(1 - level->Parts().progress.playerLifeCount);
  Press("Right");
  ASSERT_TRUE(FramesUntil([&] { return level->isPlayerDead; }, 900)) << "the toad's touch takes the last life";
  Release("Right");
  ASSERT_TRUE(FramesUntil([&] { return manager->IsSwitching(); }, 400)) << "the fail dialog restarts the level";
  ASSERT_TRUE(FramesUntil([&] { return !manager->IsSwitching(); }, 900));
  Frame();
  FindTheLevel();
  EXPECT_NEAR(HeroAt().x, 4.2f, 0.05f);
  EXPECT_EQ(level->Parts().checkpoints.currentViewBlock.get(), eng::Find("view_block_a")) << "at the arena's door";
  for (int i = 0; i < 30; ++i) Frame();

  Press("Right");
  ASSERT_TRUE(FramesUntil([&] { return eng::Find("boss_toad") != nullptr; }, 600)) << HeroAt().x;
  Release("Right");
  Frame();
  EXPECT_TRUE(Speaker()->IsShown());
  EXPECT_EQ(eng::Find("boss_toad")->GetComponent<EnemyActionCommon>()->currentLifeCount, fullLife);
  EXPECT_TRUE(LevelWarnings().empty()) << LevelWarnings().front();
}

// Once the toad's spawn is taken (the level won), walking through the arena
// brings neither the toad nor its lines back.
TEST_F(CavesScenarioTest, AWonArenaStaysQuiet) {
  ASSERT_NE(eng::LoadScene("caves"), nullptr);
  Frame();
  FindTheLevel();
  auto* services = eng::Find(ObjectNames::kServices);
  services->GetComponent<ModelSlots>()->AddSpawnObjInList(MainConsts::LevelNames::caves, "b_boss_toad");
  auto* manager = services->GetComponent<GlobalManager>();
  for (int i = 0; i < 30; ++i) Frame();  // past the begin checkpoint's touch
  manager->SetCheckpoint("obj_checkpoint_tunnel");
  level->RestartLevel();
  ASSERT_TRUE(FramesUntil([&] { return !manager->IsSwitching(); }, 900));
  Frame();
  FindTheLevel();
  ThroughTheGateIntoTheArena();
  ASSERT_TRUE(FramesUntil([&] { return eng::Find("boss_fix_toad") == nullptr; }, 600)) << "the trigger fires";
  Release("Right");
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_EQ(eng::Find("boss_toad"), nullptr);
  EXPECT_FALSE(Speaker()->IsShown());
  EXPECT_EQ(ThemeClip(), "theme_caves");
  EXPECT_TRUE(LevelWarnings().empty()) << LevelWarnings().front();
}

}  // namespace
