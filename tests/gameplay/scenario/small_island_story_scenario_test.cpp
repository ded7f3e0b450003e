// Plays the shipped small_island scene headless through its story pieces.
// The first meeting with the Megadog plays once: a restart that passes its
// trigger again shows nothing. With ufo
// won, the big key's story box stands in block A: the hero walks into it, the
// reward saves the getBigKey flag and the box's spawn and leaves for the map,
// and the next visit makes no box; without ufo won there is no box at all.
// The console by the begin checkpoint shows its popup while the hero touches
// it without the key; with the key, touching it plays the key's scene, which
// saves useBigKey and leaves for the map.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "gameplay/core/plot_item_box.h"
#include "services/models/model_slots.h"
#include "services/save/json_parser.h"
#include "services/save/save_records.h"
#include "small_island_fixture.h"
#include "support/saved_slot.h"

namespace {

using MainConsts::LevelNames;
using MainConsts::PlotData;
using scenario_test::SmallIslandScenarioTest;

class SmallIslandStoryTest : public SmallIslandScenarioTest {
 protected:
  static ModelSlots* Slots() { return Service<ModelSlots>(); }
  // The big key's box as the level made it, or null.
  static eng::GameObject* BigKeyBox() {
    for (eng::GameObject* o : eng::AllObjectsInOrder(false))
      if (auto* plot = o->GetComponent<PlotItemBox>(); plot && plot->plotItemType == PlotData::getBigKey) return o;
    return nullptr;
  }
  // The story flags the save file on disk holds for slot 0.
  static std::vector<PlotData> SavedPlotFlags() {
    const SaveRecords::SlotConfig slot = saved_slot::Read(0);
    return slot.plotDoneList ? *slot.plotDoneList : std::vector<PlotData>{};
  }
  static eng::GameObject* ConsolePopup() { return eng::Find("spr_dendy_popup"); }
  // Saves ufo as won and loads the level again, as the map would.
  void ReloadWithUfoWon() {
    Slots()->AddLevelsInWinList(LevelNames::ufo);
    ASSERT_TRUE(Slots()->Save());
    ASSERT_NO_FATAL_FAILURE(StartLevel("small_island"));
  }
};

TEST_F(SmallIslandStoryTest, TheFirstMeetingWithTheMegadogPlaysOnce) {
  ASSERT_NO_FATAL_FAILURE(StartLevel("small_island"));
  ASSERT_NO_FATAL_FAILURE(WalkIntoBlockB());  // the meeting plays on the way
  Release("Right");
  EXPECT_EQ(Manager()->GetCheckpoint(), "obj_checkpoint_b");
  level->RestartLevel();
  ASSERT_TRUE(FinishSwitch());
  ASSERT_TRUE(level && camera);
  for (int i = 0; i < 30; ++i) Frame();
  Press("Right");
  ASSERT_TRUE(FramesUntil([&] { return HeroAt().x >= 7.4f; }, 600)) << HeroAt().x;
  Release("Right");
  EXPECT_EQ(eng::Find("cat_scene_first_mega"), nullptr) << "its spawn is taken";
  EXPECT_FALSE(SpeakerShown());
  EXPECT_EQ(LevelWarnings(), std::vector<std::string>{});
}

TEST_F(SmallIslandStoryTest, NoBoxBeforeUfoIsWon) {
  ASSERT_NO_FATAL_FAILURE(StartLevel("small_island"));
  EXPECT_EQ(BigKeyBox(), nullptr);
  EXPECT_EQ(LevelWarnings(), std::vector<std::string>{});
}

TEST_F(SmallIslandStoryTest, TheBoxShowsOnceUfoIsWonAndIsTakenOnce) {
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

TEST_F(SmallIslandStoryTest, WithoutTheKeyTheConsoleShowsItsPopupWhileTouched) {
  ASSERT_NO_FATAL_FAILURE(StartLevel("small_island"));
  EXPECT_EQ(ConsolePopup(), nullptr);
  Press("Right");
  ASSERT_TRUE(FramesUntil([] { return ConsolePopup() != nullptr; }, 60)) << HeroAt().x;
  ASSERT_TRUE(FramesUntil([] { return ConsolePopup() == nullptr; }, 120)) << HeroAt().x;
  Release("Right");
  EXPECT_FALSE(Manager()->IsSwitching());
  EXPECT_EQ(LevelWarnings(), std::vector<std::string>{});
}

TEST_F(SmallIslandStoryTest, WithTheKeyTheConsolePlaysTheKeysSceneAndLeavesForTheMap) {
  ASSERT_NO_FATAL_FAILURE(StartLevel("small_island"));
  Slots()->SetPlotDone(PlotData::getBigKey);
  ASSERT_TRUE(Slots()->Save());
  ASSERT_NO_FATAL_FAILURE(StartLevel("small_island"));
  eng::Ref<eng::GameObject> scene(eng::Find("cat_scene_use_big_key"));
  ASSERT_TRUE(scene);

  Press("Right");
  ASSERT_TRUE(FramesUntil([this] { return Manager()->IsSwitching(); }, 400)) << HeroAt().x;
  Release("Right");
  EXPECT_EQ(ConsolePopup(), nullptr) << "with the key the popup never shows";
  EXPECT_EQ(Manager()->GetNextScene(), LevelNames::map);
  EXPECT_THAT(SavedPlotFlags(), testing::Contains(PlotData::useBigKey)) << "saved before the level is left";
  ASSERT_TRUE(FinishSwitch());
  EXPECT_EQ(eng::GetActiveScene()->name(), "map");
}

}  // namespace
