// The level's start: where the hero starts, what the scene manager and the
// HUD are told, and the direct start used for development.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "gameplay/level/level_direct_start.h"
#include "level_fixture.h"
#include "services/common/object_names.h"
#include "services/models/model_slots.h"

namespace level_test {
namespace {

float HeroX(LevelController* level) { return level->GetActivePlayer()->transform().position().x; }

// No checkpoint is given, so the start picks the begin one at x = -3 and also writes its name back
// to the manager, where a later start reads it.
TEST_F(LevelTest, FromTheMapTheHeroStartsAtTheBeginCheckpoint) {
  LoadLevel();
  EXPECT_NEAR(HeroX(level), -3, 1e-4f);
  EXPECT_EQ(level->Parts().checkpoints.nameLastCheckPoint, "checkpoint_begin");
  EXPECT_EQ(Manager()->GetCheckpoint(), "checkpoint_begin");
  EXPECT_EQ(level->Parts().checkpoints.currentViewBlock.get(), nullptr);  // no startViewBlock in this scene
}

TEST_F(LevelTest, ARestartStartsAtTheLastCheckpointInItsViewBlock) {
  // Set in the callback because the start reads the manager's checkpoint to place the hero, here
  // at x = 3.
  LoadLevel("", [this] { Manager()->SetCheckpoint("checkpoint_later"); });
  EXPECT_NEAR(HeroX(level), 3, 1e-4f);
  EXPECT_EQ(level->Parts().checkpoints.nameLastCheckPoint, "checkpoint_later");
  EXPECT_EQ(level->Parts().checkpoints.currentViewBlock.get(), eng::Find("block_later"));
}

TEST_F(LevelTest, ACheckpointNameNoObjectBearsFallsBackToTheBegin) {
  // The unknown name is replaced, not kept: both the place and the stored name are those of the
  // begin checkpoint.
  LoadLevel("", [this] { Manager()->SetCheckpoint("checkpoint_gone"); });
  EXPECT_NEAR(HeroX(level), -3, 1e-4f);
  EXPECT_EQ(level->Parts().checkpoints.nameLastCheckPoint, "checkpoint_begin");
}

TEST_F(LevelTest, StartFillsTheHudFromTheSlot) {
  LoadLevel();
  auto* life = eng::Find(ObjectNames::kPlayerLifebar)->GetComponent<PanelPlayerLifebar>();
  // For 12 lives the back is 8 wider than the fill, 148 against 140.
  EXPECT_FLOAT_EQ(life->trBarBack->sizeDelta.x, 148);  // a new slot: 12
  EXPECT_FLOAT_EQ(life->trBarFill->sizeDelta.x, 140);
  EXPECT_EQ(level->Parts().progress.playerLifeCount, 12);
  EXPECT_EQ(eng::Find(ObjectNames::kCoinsPanel)->GetComponent<PanelCoins>()->textCount->text, "0/50");
  // The look-up skips inactive objects, so null here means the boss bar is not showing.
  EXPECT_FALSE(eng::Find("hud/pnl_boss_lifebar/active") != nullptr);
  EXPECT_FALSE(eng::Find(ObjectNames::kRewardCutScene) != nullptr);  // hidden until a reward plays
}

TEST_F(LevelTest, ADirectStartChoosesSlotZeroAndNamesTheLevel) {
  // A next scene other than this level is what marks the start as direct; the start then corrects
  // it to small_island.
  LoadLevel("", [this] { Manager()->nextScene = MainConsts::LevelNames::menu; });
  EXPECT_EQ(Manager()->GetNextScene(), MainConsts::LevelNames::small_island);
  auto* slots = eng::Find(ObjectNames::kServices)->GetComponent<ModelSlots>();
  EXPECT_TRUE(slots->IsSlotChosen());
  EXPECT_EQ(slots->slotIndex, 0);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "started directly"));
}

TEST_F(LevelTest, ALevelReachedThroughTheFlowKeepsItsSlot) {
  // The slot is already chosen when the level starts. Slot 3 is used because a direct start would
  // choose 0, so the two outcomes cannot be confused.
  LoadLevel("", [] {
    auto* slots = eng::Find(ObjectNames::kServices)->GetComponent<ModelSlots>();
    slots->Init(eng::Find(ObjectNames::kServices)->GetComponent<JsonParser>());
    slots->ChangeCurrentSlot(3);
  });
  auto* slots = eng::Find(ObjectNames::kServices)->GetComponent<ModelSlots>();
  EXPECT_EQ(slots->slotIndex, 3);
  EXPECT_FALSE(log.Contains(eng::LogLevel::Info, "started directly"));
}

}  // namespace
}  // namespace level_test
