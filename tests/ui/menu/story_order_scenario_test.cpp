// The story's order on the shipped scenes, headless: a new slot chosen in the
// menu plays the intro and then small_island; a slot whose save file says it
// found the map opens the map, where the marker reaches every shown island
// and "Jump" loads the one it stands on; a slot that won city shows city's
// done mark and no other. The slots
// are written to the save file by one start of the game and read back by a
// second one, as a player quitting and coming back would.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/input/key_codes.h"
#include "services/models/model_slots.h"
#include "support/game_driver.h"
#include "ui/cutscenes/intro_controller.h"
#include "ui/map/map_selector.h"

namespace {
using MainConsts::LevelNames;
using MainConsts::PlotData;

class StoryOrderTest : public game_test::GameDriverTest {
 protected:
  StoryOrderTest() : GameDriverTest("cat_story_order") {}

  void StartMenu() {
    ASSERT_NE(eng::LoadScene("menu"), nullptr);
    for (int i = 0; i < 20; ++i) Frame();
  }
  // A new engine on the same save folder, as a second start of the game.
  void Restart() {
    engine_.reset();
    engine_ = std::make_unique<eng::Engine>(eng::EngineConfig{});
    engine().GetSystem<eng::InputSystem>();
  }
  // Slot 0 of the save file given these flags and won levels, by the game's
  // own slot model; the game is then started again on that file.
  void SaveSlotThenRestart(const std::vector<PlotData>& flags, const std::vector<LevelNames>& won) {
    ASSERT_NO_FATAL_FAILURE(StartMenu());
    ModelSlots* slots = Service<ModelSlots>();
    ASSERT_NE(slots, nullptr);
    slots->ChangeCurrentSlot(0);
    for (PlotData flag : flags) slots->SetPlotDone(flag);
    for (LevelNames level : won) slots->AddLevelsInWinList(level);
    ASSERT_TRUE(slots->Save());
    Restart();
  }
  // "Play", then the first slot; frames until the switch it starts has ended.
  void ChooseFirstSlot() {
    Tap("Jump");
    Tap("Jump");
    ASSERT_TRUE(WaitForSwitch(900)) << "the slot's scene was loaded";
  }
  bool Running(LevelNames scene) const { return Manager() && Manager()->GetNextScene() == scene; }

  MapSelector* Map() const {
    eng::GameObject* map = eng::Find("obj_map");
    return map ? map->GetComponent<MapSelector>() : nullptr;
  }
  const IslandData* Island(LevelNames level) const {
    for (const IslandData& island : Map()->islandsData)
      if (island.levelName == level) return &island;
    return nullptr;
  }

  IntroController* Intro() const {
    eng::GameObject* frames = eng::Find("frames");
    return frames ? frames->GetComponent<IntroController>() : nullptr;
  }
  // Any key once each frame of the intro has come in, until it leaves.
  void PlayThroughIntro() {
    auto& input = engine().GetSystem<eng::InputSystem>();
    for (int step = 0; step < 3000 && Running(LevelNames::intro) && Intro(); ++step) {
      if (!Intro()->inputActive) {
        Frame();
        continue;
      }
      input.InjectKey(eng::Key::Return, true);
      Frame();
      input.InjectKey(eng::Key::Return, false);
      Frame();
    }
  }
};

TEST_F(StoryOrderTest, ANewSlotPlaysTheIntroThenSmallIsland) {
  ASSERT_NO_FATAL_FAILURE(StartMenu());
  ASSERT_NO_FATAL_FAILURE(ChooseFirstSlot());
  ASSERT_TRUE(Running(LevelNames::intro));
  ASSERT_NE(Intro(), nullptr);

  PlayThroughIntro();
  ASSERT_TRUE(Running(LevelNames::small_island)) << "the intro leads on to small_island";
  ASSERT_TRUE(WaitForSwitch(900));
  EXPECT_NE(eng::Find("obj_common"), nullptr) << "small_island runs";
  EXPECT_NE(SaveFileText(), "") << "the intro's flag reached the file";
  EXPECT_TRUE(Service<ModelSlots>()->IsPlotDone(PlotData::intro));

  // Back in the menu after a second start, the same slot skips the intro.
  Restart();
  ASSERT_NO_FATAL_FAILURE(StartMenu());
  ASSERT_NO_FATAL_FAILURE(ChooseFirstSlot());
  EXPECT_TRUE(Running(LevelNames::small_island)) << "the map is not found yet";
}

TEST_F(StoryOrderTest, ASlotThatFoundTheMapOpensItWithEveryIslandReachable) {
  ASSERT_NO_FATAL_FAILURE(SaveSlotThenRestart({PlotData::intro, PlotData::firstSmallIsland}, {}));
  ASSERT_NO_FATAL_FAILURE(StartMenu());
  ASSERT_NO_FATAL_FAILURE(ChooseFirstSlot());
  ASSERT_TRUE(Running(LevelNames::map));
  ASSERT_NE(Map(), nullptr);

  struct Expect {
    LevelNames level;
    bool shown;
  };
  for (const Expect& e : {Expect{LevelNames::small_island, true}, Expect{LevelNames::big_island, false},
                          Expect{LevelNames::city, true}, Expect{LevelNames::caves, true},
                          Expect{LevelNames::forest, true}, Expect{LevelNames::ufo, true}}) {
    const IslandData* island = Island(e.level);
    ASSERT_NE(island, nullptr) << MainConsts::ToString(e.level);
    EXPECT_EQ(island->tr->activeSelf(), e.shown) << MainConsts::ToString(e.level);
    EXPECT_FALSE(island->options->indDone->activeSelf()) << MainConsts::ToString(e.level);
  }

  // The marker starts on small_island; "Right" passes the hidden big island
  // and stops on every other one in turn, on to the way back to the menu.
  std::vector<LevelNames> visited;
  for (int i = 0; i < 5; ++i) {
    Tap("Right");
    visited.push_back(Map()->islandsData[static_cast<size_t>(Map()->indexCurrent)].levelName);
  }
  EXPECT_EQ(visited, (std::vector<LevelNames>{LevelNames::city, LevelNames::caves, LevelNames::forest,
                                              LevelNames::ufo, LevelNames::menu}));

  // Back past ufo to forest, the far end of the list, which loads at once.
  Tap("Left");
  Tap("Left");
  Tap("Jump");
  EXPECT_TRUE(Running(LevelNames::forest));
  ASSERT_TRUE(WaitForSwitch(900));
  EXPECT_NE(eng::Find("obj_common"), nullptr) << "forest runs";
}

TEST_F(StoryOrderTest, ASlotThatWonCityShowsCityDone) {
  ASSERT_NO_FATAL_FAILURE(
      SaveSlotThenRestart({PlotData::intro, PlotData::firstSmallIsland}, {LevelNames::city}));
  ASSERT_NO_FATAL_FAILURE(StartMenu());
  ASSERT_NO_FATAL_FAILURE(ChooseFirstSlot());
  ASSERT_TRUE(Running(LevelNames::map));
  ASSERT_NE(Map(), nullptr);
  EXPECT_TRUE(Island(LevelNames::city)->options->indDone->activeSelf());
  for (LevelNames level : {LevelNames::small_island, LevelNames::caves, LevelNames::forest, LevelNames::ufo})
    EXPECT_FALSE(Island(level)->options->indDone->activeSelf()) << MainConsts::ToString(level);
}

}  // namespace
