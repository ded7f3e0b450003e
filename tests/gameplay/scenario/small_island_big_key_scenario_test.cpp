// Plays the shipped small_island scene headless with a slot that has won ufo:
// the big key's story box stands in block A, the hero walks into it, the
// reward saves the getBigKey flag and the box's spawn and leaves for the map,
// and the next visit makes no box. Without ufo won there is no box at all.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "gameplay/core/plot_item_box.h"
#include "services/models/model_slots.h"
#include "small_island_fixture.h"

namespace {

using MainConsts::LevelNames;
using MainConsts::PlotData;
using scenario_test::SmallIslandScenarioTest;

class SmallIslandBigKeyTest : public SmallIslandScenarioTest {
 protected:
  static ModelSlots* Slots() { return Service<ModelSlots>(); }
  // The big key's box as the level made it, or null.
  static eng::GameObject* BigKeyBox() {
    for (eng::GameObject* o : eng::AllObjectsInOrder(false))
      if (auto* plot = o->GetComponent<PlotItemBox>(); plot && plot->plotItemType == PlotData::getBigKey) return o;
    return nullptr;
  }
  // Saves ufo as won and loads the level again, as the map would.
  void ReloadWithUfoWon() {
    Slots()->AddLevelsInWinList(LevelNames::ufo);
    ASSERT_TRUE(Slots()->Save());
    ASSERT_NO_FATAL_FAILURE(StartLevel("small_island"));
  }
};

TEST_F(SmallIslandBigKeyTest, NoBoxBeforeUfoIsWon) {
  ASSERT_NO_FATAL_FAILURE(StartLevel("small_island"));
  EXPECT_EQ(BigKeyBox(), nullptr);
  EXPECT_EQ(LevelWarnings(), std::vector<std::string>{});
}

TEST_F(SmallIslandBigKeyTest, TheBoxShowsOnceUfoIsWonAndIsTakenOnce) {
  ASSERT_NO_FATAL_FAILURE(StartLevel("small_island"));
  ASSERT_NO_FATAL_FAILURE(ReloadWithUfoWon());
  eng::Ref<eng::GameObject> box(BigKeyBox());
  ASSERT_TRUE(box);
  EXPECT_GT(box->transform().position().x, HeroAt().x) << "it stands on the hero's way right";

  Press("Right");
  ASSERT_TRUE(FramesUntil([&] { return !box; }, 240)) << HeroAt().x;
  Release("Right");
  ASSERT_TRUE(FramesUntil([this] { return Manager()->IsSwitching(); }, 300));
  EXPECT_EQ(Manager()->GetNextScene(), LevelNames::map);
  ASSERT_TRUE(FinishSwitch());
  EXPECT_TRUE(Slots()->IsPlotDone(PlotData::getBigKey));

  ASSERT_NO_FATAL_FAILURE(StartLevel("small_island"));
  EXPECT_EQ(BigKeyBox(), nullptr) << "taken once";
  EXPECT_EQ(LevelWarnings(), std::vector<std::string>{});
}

}  // namespace
