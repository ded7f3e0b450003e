// Plays the shipped small_island scene headless from its begin checkpoint to
// its way out, as a player who knows the controls would: every block, every
// gate and checkpoint, the enemies shot on the way, the coins along the path,
// the story box and the map; then the save file on disk must hold the run.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "gameplay/camera/view_block_action.h"
#include "gameplay/core/spawn_object.h"
#include "services/common/object_names.h"
#include "services/save/json_parser.h"
#include "services/save/save_records.h"
#include "small_island_fixture.h"
#include "support/saved_slot.h"

namespace {

using MainConsts::LevelNames;
using scenario_test::SmallIslandScenarioTest;

class SmallIslandCrossingTest : public SmallIslandScenarioTest {
 protected:
  // The furthest block (in scene order) whose rectangle holds the hero and
  // whose content is shown.
  std::string HeroBlock() const {
    std::string found;
    const eng::Vec2 at = HeroAt().xy();
    for (eng::GameObject* o : eng::AllObjectsInOrder(false)) {
      const auto* block = o->GetComponent<ViewBlockAction>();
      const auto* rect = o->GetComponent<eng::RectTransform>();
      if (!block || !rect || !block->objRealBlock || !block->objRealBlock->activeSelf()) continue;
      const eng::Vec2 c = o->transform().position().xy();
      const eng::Vec2 half = rect->sizeDelta * 0.005f;
      if (std::fabs(at.x - c.x) <= half.x && std::fabs(at.y - c.y) <= half.y) found = o->name();
    }
    return found;
  }
  void NoteBlock() {
    const std::string block = HeroBlock();
    if (!block.empty() && (blocksSeen.empty() || blocksSeen.back() != block)) blocksSeen.push_back(block);
  }
  std::vector<std::string> blocksSeen;
};

TEST_F(SmallIslandCrossingTest, FromTheBeginCheckpointToTheMapAndIntoTheSaveFile) {
  ASSERT_NO_FATAL_FAILURE(StartLevel("small_island"));
  const float startTime = eng::Time::time();
  EXPECT_EQ(Manager()->GetCheckpoint(), "obj_checkpoint_begin");
  NoteBlock();

  // A: the ground, the shooter's platform left alone; B: the first meeting,
  // the hooks and the climb up into C; C: the ferry over the gap.
  ASSERT_NO_FATAL_FAILURE(WalkIntoBlockB());
  NoteBlock();
  ASSERT_NO_FATAL_FAILURE(ClimbIntoBlockC());
  NoteBlock();
  ASSERT_NO_FATAL_FAILURE(RideTheFerryOverTheGap());

  // D to H: checkpoints, spikes, hoppers, shooters, the climb up and two
  // more gaps with their ferries.
  ASSERT_NO_FATAL_FAILURE(CrossOnToTheStoryBox([&] { NoteBlock(); }));
  const int coins = level->Parts().progress.playerCoinCount;
  ASSERT_NO_FATAL_FAILURE(route.TakeTheStoryBox());
  const float runTime = eng::Time::time() - startTime;
  const int life = level->Parts().progress.playerLifeCount;
  std::printf("small_island crossing: %.1f s of game time, %d coins before the box, life %d\n", runTime, coins, life);

  EXPECT_EQ(blocksSeen, (std::vector<std::string>{"view_block_a", "view_block_b", "view_block_c", "view_block_d",
                                                   "view_block_e", "view_block_f", "view_block_g",
                                                   "view_block_h"}));
  EXPECT_GE(runTime, 60.0f) << "a crossing a player feels as a level";
  EXPECT_GT(life, 0);

  ASSERT_NO_FATAL_FAILURE(route.AwaitTheNextScene(300));
  EXPECT_EQ(Manager()->GetNextScene(), LevelNames::map);
  ASSERT_TRUE(FinishSwitch());
  EXPECT_EQ(eng::GetActiveScene()->name(), "map");

  const SaveRecords::SlotConfig saved = saved_slot::Read();
  ASSERT_TRUE(saved.plotDoneList && saved.levelsList && saved.spawnTable);
  EXPECT_EQ(*saved.plotDoneList, std::vector<MainConsts::PlotData>{MainConsts::PlotData::firstSmallIsland});
  EXPECT_EQ(*saved.levelsList, std::vector<LevelNames>{LevelNames::small_island});
  const std::vector<std::string> taken = saved_slot::TakenIn(saved, LevelNames::small_island);
  EXPECT_THAT(taken, testing::IsSupersetOf({"a_coin_1", "d_coin_1", "d_coins_spawn_invis_1", "e_coin_3", "g_coin_4", "h_coin_8", "c_plot_box_1"}));
  const auto takenCoins = std::count_if(taken.begin(), taken.end(),
                                        [](const std::string& id) { return id.find("_coin") != std::string::npos; });
  EXPECT_GE(takenCoins, 50) << "the coins along the path";
  EXPECT_GE(takenCoins, coins) << "every coin taken on the way is kept as taken";
  EXPECT_EQ(saved.allCoinCount, takenCoins);
  EXPECT_EQ(LevelWarnings(), std::vector<std::string>{});
}

// A restart at a checkpoint starts in the checkpoint's block: that block's
// content shows and no other block's.
TEST_F(SmallIslandCrossingTest, ARestartAtEachCheckpointShowsOnlyItsOwnBlock) {
  for (const auto& [checkpoint, block] : std::vector<std::pair<std::string, std::string>>{
           {"obj_checkpoint_b", "view_block_b"}, {"obj_checkpoint_d", "view_block_d"}, {"obj_checkpoint_f", "view_block_f"}}) {
    SCOPED_TRACE(checkpoint);
    ASSERT_NE(eng::LoadScene("small_island"), nullptr);
    ASSERT_TRUE(FinishSwitch());
    for (int i = 0; i < 30; ++i) Frame();
    Manager()->SetCheckpoint(checkpoint);
    level->RestartLevel();
    ASSERT_TRUE(FramesUntil([&] { return !Manager()->IsSwitching(); }, 900));
    ASSERT_TRUE(FinishSwitch());
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(Manager()->GetCheckpoint(), checkpoint);
    std::vector<std::string> shown;
    for (eng::GameObject* o : eng::AllObjectsInOrder(true)) {
      const auto* view = o->GetComponent<ViewBlockAction>();
      if (!view) continue;
      if (view->objRealBlock && view->objRealBlock->activeSelf()) shown.push_back(o->name());
    }
    EXPECT_EQ(shown, std::vector<std::string>{block});
    EXPECT_EQ(LevelWarnings(), std::vector<std::string>{});
  }
}

}  // namespace
