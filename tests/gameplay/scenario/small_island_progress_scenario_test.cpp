// Plays the shipped small_island scene headless through its progress: the
// hero takes a coin, reaches the second checkpoint, dies and restarts there
// without that coin; it climbs into block C, rides the ferry over its gap,
// crosses the blocks beyond and takes the story box at the far end, whose reward saves the slot and leaves for the map; the
// next visit shows the level-end exit and no story box.
//
// Everything is the real game: walking, jumping, hanging, the hero's pickups
// and hazards, the checkpoints, the gates, the fail dialog and the exits.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "gameplay/core/element_value.h"
#include "gameplay/core/plot_item_box.h"
#include "gameplay/core/spawn_object.h"
#include "services/common/object_names.h"
#include "services/models/model_slots.h"
#include "services/save/json_parser.h"
#include "services/save/save_records.h"
#include "small_island_fixture.h"
#include "support/saved_slot.h"

namespace {

using MainConsts::LevelNames;
using scenario_test::SmallIslandScenarioTest;

class SmallIslandProgressTest : public SmallIslandScenarioTest {};

TEST_F(SmallIslandProgressTest, ACoinTheCheckpointADeathTheStoryBoxAndTheMap) {
  ASSERT_NE(eng::LoadScene("small_island"), nullptr);
  ASSERT_TRUE(FinishSwitch());
  ASSERT_TRUE(level && camera);
  for (int i = 0; i < 30; ++i) Frame();

  // The first coin lies on the ground on the way right.
  eng::GameObject* coin = eng::Find("a_coin_1");
  ASSERT_NE(coin, nullptr);
  eng::Ref<eng::GameObject> coinRef(coin);
  Press("Right");
  ASSERT_TRUE(FramesUntil([&] { return level->Parts().progress.playerCoinCount == 1; }, 240)) << HeroAt().x;
  Frame();
  EXPECT_EQ(coinRef.get(), nullptr) << "the hero took the coin";

  // On through the gate to the second checkpoint, which the touch sets.
  ASSERT_TRUE(FramesUntil([&] { return Manager()->GetCheckpoint() == "obj_checkpoint_b"; }, 900)) << HeroAt().x;
  EXPECT_NE(eng::Find("spr_done"), nullptr);
  // Its popup shows for a moment, then its own animation hides it again.
  eng::Ref<eng::GameObject> popup(eng::Find("spr_popup"));
  ASSERT_TRUE(popup);
  EXPECT_TRUE(FramesUntil([&] { return !popup->activeSelf(); }, 90));
  // A little further on, the first meeting with the Megadog plays.
  ASSERT_NO_FATAL_FAILURE(WatchCutScene("cat_scene_first_mega"));

  // On to the pit before block B's right wall: the fall ends in the die zone.
  ASSERT_TRUE(FramesUntil([&] { return level->isPlayerDead; }, 900)) << HeroAt().x;
  Release("Right");
  const int coinsAtDeath = level->Parts().progress.playerCoinCount;  // block B's coins lie on the way too
  EXPECT_EQ(level->Parts().progress.playerLifeCount, 0);
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.7f);
  ASSERT_TRUE(FramesUntil([this] { return Manager()->IsSwitching(); }, 400)) << "the fail dialog restarts the level";
  ASSERT_TRUE(FinishSwitch());
  ASSERT_TRUE(level && camera);

  // Again at the second checkpoint, in block B, without the coin taken.
  EXPECT_NEAR(HeroAt().x, 5.0f, 0.05f);
  EXPECT_EQ(level->Parts().checkpoints.currentViewBlock.get(), eng::Find("view_block_b"));
  EXPECT_EQ(eng::Find("a_coin_1"), nullptr);
  EXPECT_EQ(eng::FindObjectOfType<SpawnObject>(true)->name(), "spawn_coin_a_1");
  EXPECT_EQ(eng::FindObjectOfType<SpawnObject>(true)->GetSpawned(), nullptr);
  EXPECT_EQ(level->Parts().progress.playerCoinCount, coinsAtDeath) << "the coins count from the slot";
  EXPECT_EQ(eng::Time::timeScale(), 1);
  for (int i = 0; i < 30; ++i) Frame();

  // Up into block C, along platform_c_1, over the gap on the ferry and on
  // through the blocks beyond to the story box.
  ClimbIntoBlockC();
  ASSERT_NO_FATAL_FAILURE(RideTheFerryOverTheGap());
  ASSERT_NO_FATAL_FAILURE(CrossOnToTheStoryBox());
  eng::GameObject* box = eng::Find("plot_box_map");
  ASSERT_NE(box, nullptr);
  eng::Ref<eng::GameObject> boxRef(box);
  Press("Right");
  ASSERT_TRUE(FramesUntil([&] { return !boxRef; }, 300)) << HeroAt().x;
  Release("Right");

  // The reward plays, then the map; the file holds the flag, the won level
  // and both spawn ids.
  EXPECT_NE(eng::Find(ObjectNames::kRewardCutScene), nullptr);
  ASSERT_TRUE(FramesUntil([this] { return Manager()->IsSwitching(); }, 300));
  EXPECT_EQ(Manager()->GetNextScene(), LevelNames::map);
  ASSERT_TRUE(FinishSwitch());
  EXPECT_EQ(eng::GetActiveScene()->name(), "map");
  const SaveRecords::SlotConfig saved = saved_slot::Read(0);
  ASSERT_TRUE(saved.plotDoneList && saved.levelsList);
  EXPECT_EQ(*saved.plotDoneList, std::vector<MainConsts::PlotData>{MainConsts::PlotData::firstSmallIsland});
  EXPECT_EQ(*saved.levelsList, std::vector<LevelNames>{LevelNames::small_island});
  auto taken = saved_slot::TakenIn(saved, LevelNames::small_island);
  EXPECT_THAT(taken, testing::IsSupersetOf({"a_coin_1", "c_plot_box_1"}));

  // The map's Jump leads back: the level-end exit stands where the box was.
  for (int i = 0; i < 10; ++i) Frame();
  Hold("Jump", 1);
  ASSERT_TRUE(FramesUntil([this] { return Manager()->IsSwitching(); }, 60));
  ASSERT_TRUE(FinishSwitch());
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(Manager()->GetCheckpoint(), "obj_checkpoint_begin") << "the map's way in starts at the beginning";
  eng::GameObject* endAnchor = nullptr;
  eng::GameObject* boxAgain = nullptr;
  for (eng::GameObject* o : eng::AllObjectsInOrder(true)) {
    if (o->name() == "spawn_level_end") endAnchor = o;
    if (o->name() == "plot_box_map") boxAgain = o;
  }
  ASSERT_TRUE(endAnchor && boxAgain);
  ASSERT_EQ(endAnchor->children().size(), 1u);
  EXPECT_EQ(endAnchor->children().front()->tag(), "level_end");
  EXPECT_FALSE(boxAgain->activeSelf()) << "the story box is taken";

  EXPECT_EQ(LevelWarnings(), std::vector<std::string>{});
}

}  // namespace
