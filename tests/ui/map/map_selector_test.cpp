// The island map on a small scene of its own: four islands by default
// (0 "menu", 1 small_island, 2 big_island hidden, 3 city), a marker and the
// services, with the slot prepared before the map starts.
#include <string>
#include <vector>

#include "../dialogs/dialog_fixture.h"
#include "engine/core/scene_loader.h"
#include "engine/core/type_builder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "services/models/model_slots.h"
#include "ui/map/map_selector.h"

namespace dialog_test {
namespace {
using MainConsts::LevelNames;

// Slot 0 with the big key used and/or city won, before the map starts.
class MapSlotPrep : public eng::Component {
  ENG_COMPONENT(MapSlotPrep)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    // These names are the keys that LoadMap writes into the scene text, so the two have to change
    // together.
    t.field("bigKey", &T::bigKey);
    t.field("wonCity", &T::wonCity);
    // Puts this Start ahead of the map's, which reads the slot to choose its first island and to
    // set the done marks.
    t.executionOrder(-90);
  }
  void Start() override {
    ModelSlots* slots = ModelSlots::FindOnServices("MapSlotPrep");
    if (!slots) return;
    // The slot is chosen first because the two calls below name none and write to the current one.
    slots->ChangeCurrentSlot(0);
    if (bigKey) slots->SetPlotDone(MainConsts::PlotData::useBigKey);
    if (wonCity) slots->AddLevelsInWinList(LevelNames::city);
  }
  bool bigKey = false;
  bool wonCity = false;
};
// Registration is what lets the scene text name this type among an object's components.
ENG_REGISTER_COMPONENT(MapSlotPrep);

// One record feeds both the island's scene object and its entry in the map's data. The name
// becomes the path "canvas/<name>", the level becomes the scene to load and part of the text id,
// and x is the marker position the tests expect.
struct Island {
  std::string name;
  std::string level;
  bool active;
  float x;
};

std::string IslandText(const Island& i) {
  const std::string rect = R"({"type": "RectTransform", "anchoredPosition": [)" + std::to_string(i.x) +
                           R"(, 0], "sizeDelta": [100, 100]})";
  // The menu entry gets no IslandOptions, only a "txt" child, which LoadMap hands to the map as
  // goMenuText.
  if (i.name == "menu")
    return R"({"name": "menu", "components": [)" + rect + R"(], "children": [
      {"name": "txt", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})";
  const std::string path = "canvas/" + i.name;
  // The label's id is built from the level, so small_island asks for "int_isl_small_island". The
  // done mark starts inactive, so if it shows, the map has switched it on.
  return R"({"name": ")" + i.name + R"(", "components": [)" + rect + R"(, {"type": "IslandOptions",
      "indDone": {"ref": ")" + path + R"(/done"}, "txtName": {"ref": ")" + path + R"(/name"},
      "nameId": "int_isl_)" + i.level + R"("}], "children": [
      {"name": "img", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
      {"name": "name", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
      {"name": "done", "active": false, "components": [{"type": "RectTransform"}, {"type": "Image"}]}]})";
}

// Leaves out "options" for the menu, which has no such component to refer to. For the city the
// entry refers to "canvas/isl_city" twice, as tr and as options, with level "city" and isActive
// true.
std::string DataText(const Island& i) {
  return R"({"tr": {"ref": "canvas/)" + i.name + R"("}, )" +
         (i.name == "menu" ? "" : R"("options": {"ref": "canvas/)" + i.name + R"("}, )") + R"("levelName": ")" +
         i.level + R"(", "isActive": )" + (i.active ? "true" : "false") + "}";
}

// The order gives the indices used throughout the tests. The small and the big island share x =
// -100: they are two states of one place, and at most one of them is meant to be shown.
const std::vector<Island> kIslands{{"menu", "menu", true, -300},
                                   {"isl_small", "small_island", true, -100},
                                   {"isl_big", "big_island", false, -100},
                                   {"isl_city", "city", true, 200}};

class MapTest : public DialogTest {
 protected:
  // Writes the scene as text, registers it as "map", loads it and runs one frame, so on return the
  // slot has been prepared and the map has started.
  void LoadMap(const std::vector<Island>& islands = kIslands, bool bigKey = false, bool wonCity = false) {
    std::string objects, data;
    for (const Island& i : islands) {
      objects += IslandText(i) + ",\n";
      // Entries are joined with commas only between them, since they fill an array alone. The
      // objects above can each end in a comma because the marker follows them.
      data += (data.empty() ? "" : ", ") + DataText(i);
    }
    const std::string text = R"({"objects": [
      {"name": "global_manager", "components": [
        {"type": "GlobalManager", "nextScene": "map"}, {"type": "JsonParser", "isCrypt": false},
        {"type": "ModelInput"}, {"type": "ModelSlots"}, {"type": "StringsManager", "asset": "strings"},
        {"type": "IconsManager", "asset": "icons"}, {"type": "ModelAudio"},
        {"type": "MapSlotPrep", "bigKey": )" + std::string(bigKey ? "true" : "false") +
                             R"(, "wonCity": )" + (wonCity ? "true" : "false") + R"(}]},
      {"name": "canvas", "components": [{"type": "Canvas"}], "children": [)" + objects +
                             R"({"name": "marker", "components": [{"type": "RectTransform"}]},
        {"name": "title", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
      {"name": "obj_map", "components": [{"type": "MapSelector", "objMarker": {"ref": "canvas/marker"},
        "goMenuText": {"ref": "canvas/menu/txt"}, "titleText": {"ref": "canvas/title"}, "islandsData": [)" + data + "]}]}]}";
    eng::SceneLoader::RegisterSceneText("map", text);
    ASSERT_NE(eng::LoadScene("map"), nullptr);
    Frame();
  }
  MapSelector* Map() const { return Dialog<MapSelector>("obj_map"); }
  float MarkerX() const {
    return eng::Find("marker")->GetComponent<eng::RectTransform>()->anchoredPosition.x;
  }
};

// One map per test: the services object outlives the scene, so a second
// map in the same test would keep the first one's slot and layers.
struct StartCase {
  // Also used as the test's name suffix, so it can hold only letters, digits and underscores.
  const char* what;
  bool bigKey;
  int start;
  bool smallShown, bigShown;
};

class MapStartTest : public MapTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(MapStartTest, StartFollowsTheBigKey) {
  const StartCase& c = GetParam();
  LoadMap(kIslands, c.bigKey);
  EXPECT_EQ(Map()->indexCurrent, c.start);
  // The position is the same in both cases, so only the index tells which of the two islands is
  // selected.
  EXPECT_FLOAT_EQ(MarkerX(), -100);
  EXPECT_EQ(Map()->islandsData[1].tr->activeSelf(), c.smallShown);
  // With the big key used the big island shows although its data says inactive, and the small one
  // is hidden although its data says active: the slot's progress overrides isActive.
  EXPECT_EQ(Map()->islandsData[2].tr->activeSelf(), c.bigShown);
  // The bottom layer plus the map's own. A map that builds nothing leaves it at 1.
  EXPECT_EQ(InputLayers(), 2);
  EXPECT_EQ(SoundCount("shot"), 0) << "the start places the marker silently";
  // Right goes to the city at 3, and Left comes back over the hidden island to the one that is
  // shown: 1 without the key, 2 with it.
  Tap("Right");
  Tap("Left");
  EXPECT_EQ(Map()->indexCurrent, c.start) << "the shown one of the two is reachable";
}

INSTANTIATE_TEST_SUITE_P(Map, MapStartTest,
                         ::testing::Values(StartCase{"NoBigKey", false, 1, true, false},
                                           StartCase{"BigKeyUsed", true, 2, false, true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(MapTest, MovesWrapAndSkipHiddenIslands) {
  LoadMap();
  struct Step {
    const char* button;
    int index;
  };
  // 1 -> 3 skips the hidden big island; 3 -> 0 wraps; 0 -> 3 wraps back.
  for (const Step& s : std::vector<Step>{{"Right", 3}, {"Down", 0}, {"Left", 3}, {"Up", 1}, {"Up", 0}}) {
    // Right and Down step forward through the list, Left and Up step back, so the last two Ups go
    // from 3 to 1 and from 1 to 0.
    Tap(s.button);
    EXPECT_EQ(Map()->indexCurrent, s.index) << s.button;
  }
  EXPECT_EQ(SoundCount("shot"), 5);
  EXPECT_EQ(eng::Find("menu")->transform().Find("txt")->GetComponent<eng::Text>()->text.empty(), false);
}

TEST_F(MapTest, DoneMarksOnlyOnWonLevels) {
  LoadMap(kIslands, false, true);
  EXPECT_TRUE(Map()->islandsData[3].options->indDone->activeSelf());
  EXPECT_FALSE(Map()->islandsData[1].options->indDone->activeSelf());
}

TEST_F(MapTest, JumpLoadsTheIslandsSceneAndANoneIslandDoesNothing) {
  std::vector<Island> islands = kIslands;
  islands[3].level = "none";
  LoadMap(islands);
  Tap("Right");
  ASSERT_EQ(Map()->indexCurrent, 3);
  // Taken after the move, so the comparisons below see only what the Jump taps add.
  const int sounds = SoundCount("get_xk");
  Tap("Jump");
  EXPECT_EQ(SoundCount("get_xk"), sounds);
  EXPECT_EQ(InputLayers(), 2) << "the layer stays";
  // From 3 back to 1, past the hidden big island. This Jump has a real level, so it plays its
  // sound, removes the map's layer and sets the next scene.
  Tap("Left");
  Tap("Jump");
  EXPECT_EQ(InputLayers(), 1);
  EXPECT_EQ(Manager()->GetNextScene(), LevelNames::small_island);
  EXPECT_EQ(SoundCount("get_xk"), sounds + 1);
}

TEST_F(MapTest, AClickMovesTheMarkerThenLoadsThroughTheOnScreenJump) {
  LoadMap();
  // The marker moves within the call, before any frame has run. The scene change comes one frame
  // later, when the Jump the click sent is handled.
  Map()->ClickIsland(0);
  EXPECT_EQ(Map()->indexCurrent, 0);
  EXPECT_FLOAT_EQ(MarkerX(), -300);
  EXPECT_EQ(SoundCount("shot"), 1);
  Frame();
  EXPECT_EQ(Manager()->GetNextScene(), LevelNames::menu);
  EXPECT_TRUE(Manager()->IsSwitching());
}

// The search for a shown island has to give up after going round once, or it would never end. The
// selection stays at 1, no move sound plays and a warning is logged.
TEST_F(MapTest, EveryIslandHiddenStopsAfterOneRound) {
  std::vector<Island> islands = kIslands;
  for (Island& i : islands) i.active = false;
  LoadMap(islands);
  Tap("Right");
  EXPECT_EQ(Map()->indexCurrent, 1);
  EXPECT_EQ(SoundCount("shot"), 0);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "no active island to move to"));
}

TEST_F(MapTest, TheTitleAndEachIslandsNameComeFromTheTextTable) {
  LoadMap();
  StringsManager* texts = Service<StringsManager>();
  struct Label {
    eng::Text* text;
    const char* id;
  };
  for (const Label& l : {Label{eng::Find("title")->GetComponent<eng::Text>(), "int_map_title"},
                         Label{Map()->islandsData[1].options->txtName.get(), "int_isl_small_island"},
                         Label{Map()->islandsData[3].options->txtName.get(), "int_isl_city"}}) {
    EXPECT_EQ(l.text->text, texts->GetText(l.id)) << l.id;
    // If an unknown id came back as its own text, the line above would pass without any table
    // entry, so the label must also differ from the id.
    EXPECT_NE(l.text->text, l.id) << "the id is in the table";
  }
}

// The map refuses the short list before it adds its input layer, so only the bottom one is there.
TEST_F(MapTest, FewerThanThreeIslandsBuildsNothing) {
  LoadMap({kIslands[0], kIslands[1]});
  EXPECT_EQ(InputLayers(), 1);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "fewer than 3 islands"));
}

}  // namespace
}  // namespace dialog_test
