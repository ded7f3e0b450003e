// The whole game played headless as one player, from an empty data folder:
// the logo, the menu and slot 0, the intro skipped frame by frame, then
// every island by its scripted player (tests/runs), each chosen on the map
// with the map's own keys in story order: small_island finds the map, city,
// caves, forest and ufo give the forms, small_island's big key box and its
// console open the way to big_island, whose last fight leads to the outro and
// its credits, and those end on the map. The save file then holds the whole
// story: the six levels won, the four forms, every story flag and the spawns
// taken in each level.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/input/key_codes.h"
#include "runs/big_island_run.h"
#include "runs/caves_run.h"
#include "runs/city_run.h"
#include "runs/forest_run.h"
#include "runs/small_island_run.h"
#include "runs/ufo_run.h"
#include "services/common/main_consts.h"
#include "services/save/json_parser.h"
#include "services/save/save_records.h"
#include "support/game_driver.h"
#include "ui/cutscenes/big_cat_scene_common.h"
#include "ui/dialogs/dlg_credits.h"
#include "ui/map/map_selector.h"
#include "support/saved_slot.h"

namespace {

using MainConsts::Abilitys;
using MainConsts::LevelNames;
using MainConsts::PlotData;

// One island's part of the story: the level the map opens and the scripted
// player's part there, which ends as the level asks for the next scene.
struct WholeGameVisit {
  LevelNames level;
  const char* what;
  std::function<std::vector<std::string>(level_runs::LevelDriver&)> play;
};

template <class Run, void (Run::*Part)()>
std::vector<std::string> WholeGamePlay(level_runs::LevelDriver& driver) {
  Run run(driver);
  (run.*Part)();
  return run.faults();
}

class WholeGamePlaythroughTest : public game_test::GameDriverTest {
 protected:
  WholeGamePlaythroughTest() : GameDriverTest("cat_whole_game") {}

  static std::string ActiveScene() {
    eng::Scene* scene = eng::GetActiveScene();
    return scene ? scene->name() : "";
  }
  static MapSelector* Map() {
    eng::GameObject* map = eng::Find("obj_map");
    return map ? map->GetComponent<MapSelector>() : nullptr;
  }
  // The frame cut scene playing (the intro's or the outro's frames), or null.
  static BigCatSceneCommon* CutScene() {
    eng::GameObject* frames = eng::Find("frames");
    return frames ? frames->GetComponent<BigCatSceneCommon>() : nullptr;
  }
  // Return, down in one frame and up in the next, whenever the cut scene
  // takes a key, until doneWith holds; false when it did not within
  // maxFrames.
  bool KeysThroughCutScene(const std::function<bool()>& doneWith, int maxFrames) {
    auto& input = engine().GetSystem<eng::InputSystem>();
    for (int i = 0; i < maxFrames; ++i) {
      if (doneWith()) return true;
      BigCatSceneCommon* scene = CutScene();
      if (scene && scene->inputActive) {
        input.InjectKey(eng::Key::Return, true);
        Frame();
        input.InjectKey(eng::Key::Return, false);
      }
      Frame();
    }
    return doneWith();
  }
  // The logo, then the menu that replaces it; "Play", then slot 0.
  void FromTheLogoToTheFirstSlot() {
    ASSERT_NE(eng::LoadScene("logo"), nullptr);
    ASSERT_TRUE(FramesUntil([] { return ActiveScene() == "menu"; }, 60 * 20)) << "the logo stays";
    for (int i = 0; i < 20; ++i) Frame();
    Tap("Jump");
    Tap("Jump");
    ASSERT_TRUE(WaitForSwitch(900)) << "the slot's scene was loaded";
    ASSERT_EQ(ActiveScene(), "intro") << "a new slot starts with the intro";
  }
  // On the map: the marker moved with "Right" onto the island of level,
  // and "Jump" loads it.
  void ChooseOnTheMap(LevelNames level) {
    ASSERT_TRUE(FramesUntil([] { return Map() != nullptr; }, 300)) << "no map";
    const auto marked = [] { return Map()->islandsData[static_cast<size_t>(Map()->indexCurrent)].levelName; };
    for (size_t i = 0; i <= Map()->islandsData.size() && marked() != level; ++i) Tap("Right");
    ASSERT_EQ(marked(), level) << "the marker does not reach " << MainConsts::ToString(level);
    Tap("Jump");
    ASSERT_TRUE(WaitForSwitch(900)) << MainConsts::ToString(level) << " did not load";
    ASSERT_EQ(ActiveScene(), MainConsts::ToString(level));
  }
  // The level as it was loaded, left to settle as its own run does; then
  // its scripted player until the level asks for the next scene, and that
  // switch to its end.
  void PlayTheVisit(const WholeGameVisit& visit) {
    SCOPED_TRACE(visit.what);
    for (int i = 0; i < 30; ++i) Frame();
    const long long firstFrame = eng::Time::frameCount();
    const std::vector<std::string> faults = visit.play(*this);
    ASSERT_FALSE(HasFatalFailure()) << visit.what << " stopped";
    EXPECT_THAT(faults, testing::IsEmpty()) << visit.what;
    std::printf("%s: %.1f s of game time\n", visit.what,
                static_cast<double>(eng::Time::frameCount() - firstFrame) / 60.0);
    ASSERT_TRUE(WaitForSwitch(900)) << "after " << visit.what;
  }

  // Warnings and errors the game logged, but the icon table's stand-in
  // sprites.
  std::vector<std::string> Warnings() const {
    std::vector<std::string> out;
    for (const auto& line : log.lines())
      if (line.level != eng::LogLevel::Info && line.text.find("sprite table") == std::string::npos)
        out.push_back(line.text);
    return out;
  }
};

TEST_F(WholeGamePlaythroughTest, FromTheLogoThroughEveryIslandToTheCreditsAndTheSaveFile) {
  ASSERT_EQ(SaveFileText(), "") << "an empty data folder";
  ASSERT_NO_FATAL_FAILURE(FromTheLogoToTheFirstSlot());
  ASSERT_TRUE(KeysThroughCutScene([] { return Manager()->GetNextScene() == LevelNames::small_island; }, 60 * 60))
      << "the intro";
  ASSERT_TRUE(WaitForSwitch(900));

  using level_runs::SmallIslandRun;
  const WholeGameVisit firstVisit{LevelNames::small_island, "small_island",
                                  WholeGamePlay<SmallIslandRun, &SmallIslandRun::Play>};
  ASSERT_NO_FATAL_FAILURE(PlayTheVisit(firstVisit));
  const WholeGameVisit onTheMap[] = {
      {LevelNames::city, "city", WholeGamePlay<level_runs::CityRun, &level_runs::CityRun::Play>},
      {LevelNames::caves, "caves", WholeGamePlay<level_runs::CavesRun, &level_runs::CavesRun::Play>},
      {LevelNames::forest, "forest", WholeGamePlay<level_runs::ForestRun, &level_runs::ForestRun::Play>},
      {LevelNames::ufo, "ufo", WholeGamePlay<level_runs::UfoRun, &level_runs::UfoRun::Play>},
      {LevelNames::small_island, "small_island's big key",
       WholeGamePlay<SmallIslandRun, &SmallIslandRun::TakeTheBigKey>},
      {LevelNames::small_island, "small_island's console", WholeGamePlay<SmallIslandRun, &SmallIslandRun::UseTheBigKey>},
      {LevelNames::big_island, "big_island", WholeGamePlay<level_runs::BigIslandRun, &level_runs::BigIslandRun::Play>},
  };
  for (const WholeGameVisit& visit : onTheMap) {
    ASSERT_EQ(ActiveScene(), "map") << "before " << visit.what;
    ASSERT_NO_FATAL_FAILURE(ChooseOnTheMap(visit.level)) << visit.what;
    ASSERT_NO_FATAL_FAILURE(PlayTheVisit(visit));
  }

  // The outro's frames, then its credits run once to their last frame,
  // which ends on the map.
  ASSERT_EQ(ActiveScene(), "outro");
  int creditsFrame = -1, creditsFrames = 0;
  const auto watchTheCredits = [&] {
    const DlgCredits* credits = eng::FindObjectOfType<DlgCredits>(false);
    if (credits && credits->isActive && credits->isDontClose) {
      creditsFrame = std::max(creditsFrame, credits->curFrameIndex);
      creditsFrames = static_cast<int>(credits->objFrameList.size());
    }
    return Manager()->GetNextScene() == LevelNames::map;
  };
  ASSERT_TRUE(KeysThroughCutScene(watchTheCredits, 60 * 300)) << "the outro and its credits";
  EXPECT_GT(creditsFrames, 1);
  EXPECT_EQ(creditsFrame, creditsFrames - 1) << "the credits ran to their last frame";
  ASSERT_TRUE(WaitForSwitch(900));
  EXPECT_NE(Map(), nullptr) << "the credits end on the map";

  const SaveRecords::SlotConfig saved = saved_slot::Read();
  ASSERT_TRUE(saved.levelsList && saved.abilityList && saved.plotDoneList && saved.spawnTable) << SaveFileText();
  EXPECT_THAT(*saved.levelsList,
              testing::UnorderedElementsAre(LevelNames::small_island, LevelNames::city, LevelNames::caves,
                                            LevelNames::forest, LevelNames::ufo, LevelNames::big_island));
  std::vector<Abilitys> forms;
  for (const SaveRecords::AbilitySaveData& form : *saved.abilityList) forms.push_back(form.type);
  EXPECT_THAT(forms, testing::UnorderedElementsAre(Abilitys::standart, Abilitys::arrow, Abilitys::tank, Abilitys::cane));
  EXPECT_THAT(*saved.plotDoneList, testing::UnorderedElementsAre(PlotData::intro, PlotData::firstSmallIsland,
                                                                 PlotData::getBigKey, PlotData::useBigKey,
                                                                 PlotData::outro));
  // Each level's taken spawns: what its way takes for certain, its boss
  // among them.
  const struct {
    LevelNames level;
    std::vector<std::string> taken;
  } spawns[] = {
      {LevelNames::small_island, {"c_plot_box_1", "d_coins_spawn_invis_1"}},
      {LevelNames::city, {"b_boss_cowduck", "e_life_up_1", "e_coins_spawn_invis_1"}},
      {LevelNames::caves, {"b_boss_toad", "n_life_up_1", "m_coins_spawn_invis_1"}},
      {LevelNames::forest, {"b_boss_oldduck", "c1_life_up_1", "c1_coins_spawn_invis_3"}},
      {LevelNames::ufo, {"u_life_up_1", "s_coins_spawn_invis_1"}},
      {LevelNames::big_island, {"a_toad_escape_1", "k_life_up_1"}},
  };
  for (const auto& level : spawns)
    EXPECT_THAT(saved_slot::TakenIn(saved, level.level), testing::IsSupersetOf(level.taken))
        << MainConsts::ToString(level.level);
  EXPECT_THAT(Warnings(), testing::IsEmpty());
}

}  // namespace
