// The real menu and map scenes, run headless: a stored slot past the small
// island opens the map, which shows its won island and loads a level
// through the loading scene.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/input_system.h"
#include "scene_flow_fixture.h"
#include "services/models/model_slots.h"
#include "ui/map/map_selector.h"

using namespace scene_flow_test;

namespace {

class MenuMapFlowTest : public SceneFlowTest {
 protected:
  void Key(const std::string& name) {
    engine().GetSystem<eng::InputSystem>().LoadScriptText("key tap " + name + "\n", "tap");
  }
  // The switch that the last tap asks for, to its end.
  bool SwitchDone() {
    GlobalManager* gm = Manager();
    return RunUntil([gm] { return gm->IsSwitching(); }, 10) > 0 &&
           RunUntil([gm] { return !gm->IsSwitching(); }, 600) > 0;
  }
};

// Slot 1 has seen the intro, done the small island and won the city.
void StoreSlotPastTheSmallIsland() {
  ModelSlots* slots = ModelSlots::FindOnServices("test");
  ASSERT_NE(slots, nullptr);
  slots->ChangeCurrentSlot(0);
  slots->SetPlotDone(MainConsts::PlotData::intro);
  slots->SetPlotDone(MainConsts::PlotData::firstSmallIsland);
  slots->AddLevelsInWinList(MainConsts::LevelNames::city);
  ASSERT_TRUE(slots->Save());
}

TEST_F(MenuMapFlowTest, ASlotPastTheSmallIslandOpensTheMapWhichLoadsALevel) {
  ASSERT_NE(eng::LoadScene("menu"), nullptr);
  Frames(2);
  StoreSlotPastTheSmallIsland();
  Key("W");  // the slot dialog
  Frames(3);
  Key("W");  // slot 1
  ASSERT_TRUE(SwitchDone());
  Frames(2);
  ASSERT_EQ(ActiveName(), "map");

  auto* map = eng::FindObjectOfType<MapSelector>();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->indexCurrent, 1);
  int city = -1;
  for (int i = 0; i < static_cast<int>(map->islandsData.size()); ++i)
    if (map->islandsData[i].levelName == MainConsts::LevelNames::city) city = i;
  ASSERT_GE(city, 0);
  ASSERT_NE(map->islandsData[city].options, nullptr);
  EXPECT_TRUE(map->islandsData[city].options->indDone->activeSelf()) << "the won city shows its done mark";
  EXPECT_FALSE(map->islandsData[1].options->indDone->activeSelf());

  while (map->indexCurrent != city) {
    const int before = map->indexCurrent;
    Key("RightArrow");
    Frames(1);
    ASSERT_NE(map->indexCurrent, before) << "the marker moves";
  }
  Key("W");
  ASSERT_TRUE(SwitchDone());
  Frames(2);
  EXPECT_EQ(ActiveName(), "city");
  EXPECT_EQ(LoadedNames(), std::vector<std::string>{"city"});
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
}

}  // namespace
