// Spawns: which items the level's start shows, the spawn id, a take that
// keeps the item away on every later load, and the look-up from an item to
// its spawn, also once the item has been carried away from its anchor.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/scene_loader.h"
#include "engine/core/world.h"
#include "gameplay/core/spawn_item_link.h"
#include "gameplay/core/spawn_object.h"
#include "gameplay/level/spawn_level_end.h"
#include "level_fixture.h"
#include "services/common/object_names.h"

namespace level_test {
namespace {

using MainConsts::LevelNames;

constexpr const char* kCoinTemplate = R"({"object": {"name": "coin", "tag": "coin", "scale": [0.5, 0.5, 1],
  "position": [3, 4, 0], "components": [{"type": "ElementValue"}]}})";

// An anchor at x; sample is the "sampleSpawnObj" value, children its objects.
std::string Anchor(const std::string& name, float x, const std::string& fields, const std::string& children = "") {
  return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) +
         R"(, 1, 0], "components": [{"type": "SpawnObject", )" + fields + R"(}], "children": [)" + children + "]}";
}

class SpawnTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    eng::SceneLoader::RegisterTemplateText("test_coin", kCoinTemplate);
  }
  // The slot's spawn list of the level.
  std::vector<std::string> Taken() const {
    auto list = Slots()->GetSpawnObjList(LevelNames::small_island);
    return list ? *list : std::vector<std::string>{};
  }
  static SpawnObject* SpawnOn(const std::string& name) {
    eng::GameObject* o = eng::Find(name);
    return o ? o->GetComponent<SpawnObject>() : nullptr;
  }
  static bool HasChildNamed(const std::string& parent, const std::string& child) {
    eng::GameObject* p = eng::Find(parent);
    if (!p) return false;
    return std::any_of(p->children().begin(), p->children().end(),
                       [&](const auto& c) { return c->name() == child && !c->destroyed(); });
  }
};

// Two template anchors (one taken before the start), two pre-placed items
// (one taken), and an anchor inside an inactive block.
std::string MixedAnchors() {
  return Anchor("anchor_a", -2, R"("block": "a", "nameObj": "coin", "number": "1", "sampleSpawnObj": {"template": "test_coin"})") +
         "," +
         Anchor("anchor_b", -1,
                R"("block": "a", "nameObj": "life", "number": "2", "isActiveMode": true,
                   "sampleSpawnObj": {"ref": "50_plane/anchor_b/item_b"})",
                R"({"name": "item_b", "tag": "life_up", "active": false})") +
         "," +
         Anchor("anchor_d", 0, R"("block": "a", "nameObj": "coin", "number": "4", "sampleSpawnObj": {"template": "test_coin"})") +
         "," +
         Anchor("anchor_e", 1,
                R"("block": "a", "nameObj": "life", "number": "5", "isActiveMode": true,
                   "sampleSpawnObj": {"ref": "50_plane/anchor_e/item_e"})",
                R"({"name": "item_e", "tag": "life_up"})") +
         R"(, {"name": "block_hidden", "active": false, "children": [)" +
         Anchor("anchor_c", 2, R"("block": "b", "number": "1", "sampleSpawnObj": {"template": "test_coin"})") + "]}";
}

TEST_F(SpawnTest, TheStartShowsWhatIsNotTakenAndHidesWhatIs) {
  planeChildren = MixedAnchors();
  LoadLevel("", [this] {
    ChooseSlot();
    Slots()->AddSpawnObjInList(LevelNames::small_island, "a_coin_4");
    Slots()->AddSpawnObjInList(LevelNames::small_island, "a_life_5");
  });

  // Template mode: one instance named with the spawn id at the anchor's own
  // place, the template's local scale kept.
  ASSERT_TRUE(HasChildNamed("anchor_a", "a_coin_1"));
  eng::GameObject* coin = eng::Find("a_coin_1");
  EXPECT_NEAR(coin->transform().position().x, -2, 1e-5f);
  EXPECT_NEAR(coin->transform().position().y, 1, 1e-5f);
  EXPECT_FLOAT_EQ(coin->transform().localScale().x, 0.5f);
  EXPECT_NE(SpawnOn("anchor_a")->takeAction, nullptr);

  // Active mode: the pre-placed item is shown.
  EXPECT_NE(eng::Find("item_b"), nullptr);

  // Taken: not made, or hidden, and no take action.
  EXPECT_FALSE(HasChildNamed("anchor_d", "a_coin_4"));
  EXPECT_EQ(SpawnOn("anchor_d")->takeAction, nullptr);
  EXPECT_EQ(eng::Find("item_e"), nullptr);

  // Inside an inactive block too; an empty nameObj is the anchor's own name.
  auto anchors = eng::FindObjectsOfType<SpawnObject>(true);
  auto c = std::find_if(anchors.begin(), anchors.end(), [](SpawnObject* s) { return s->name() == "anchor_c"; });
  ASSERT_NE(c, anchors.end());
  EXPECT_EQ((*c)->nameObj, "anchor_c");
  EXPECT_EQ((*c)->GetFullName(), "b_anchor_c_1");
  ASSERT_NE((*c)->GetSpawned(), nullptr);
  EXPECT_EQ((*c)->GetSpawned()->name(), "b_anchor_c_1");
}

TEST_F(SpawnTest, ATakeIsSavedAndKeepsTheItemAwayAfterARestart) {
  planeChildren = MixedAnchors();
  LoadLevel("", [] { ChooseSlot(); });
  SpawnOn("anchor_a")->Take();
  SpawnOn("anchor_b")->Take();
  EXPECT_EQ(Taken(), (std::vector<std::string>{"a_coin_1", "a_life_2"}));
  EXPECT_NE(SaveFileText().find("a_coin_1"), std::string::npos) << "the take saves the file";
  EXPECT_NE(SaveFileText().find("a_life_2"), std::string::npos);

  level->RestartLevel();
  ASSERT_TRUE(FinishSwitch());
  ASSERT_NE(level, nullptr);
  EXPECT_FALSE(HasChildNamed("anchor_a", "a_coin_1"));
  EXPECT_EQ(eng::Find("item_b"), nullptr);
  EXPECT_NE(eng::Find("item_e"), nullptr) << "a spawn never taken shows again";
}

TEST_F(SpawnTest, AnItemFindsItsOwnSpawnWhereverItIsCarried) {
  planeChildren = MixedAnchors() + "," +
                  Anchor("anchor_plain", 3, R"("block": "p", "number": "1")", R"({"name": "loose_item"})") +
                  R"(, {"name": "carrier", "children": [{"name": "carrier_part"}]})";
  LoadLevel("", [] { ChooseSlot(); });
  eng::GameObject* coin = eng::Find("a_coin_1");
  eng::GameObject* life = eng::Find("item_b");
  ASSERT_TRUE(coin && life);
  EXPECT_EQ(SpawnObject::FindFor(coin), SpawnOn("anchor_a"));
  EXPECT_EQ(SpawnObject::FindFor(life), SpawnOn("anchor_b"));

  // Carried under another anchor, or out of every anchor: still its own.
  coin->transform().SetParent(eng::Find("anchor_d"));
  life->transform().SetParent(eng::Find("carrier_part"));
  EXPECT_EQ(SpawnObject::FindFor(coin), SpawnOn("anchor_a"));
  EXPECT_EQ(SpawnObject::FindFor(life), SpawnOn("anchor_b"));
  SpawnObject::FindFor(coin)->Take();
  EXPECT_EQ(Taken(), std::vector<std::string>{"a_coin_1"});

  // Without a link, the nearest anchor above; else none.
  EXPECT_EQ(SpawnObject::FindFor(eng::Find("loose_item")), SpawnOn("anchor_plain"));
  EXPECT_EQ(SpawnObject::FindFor(eng::Find("carrier")), nullptr);
}

TEST_F(SpawnTest, AnAnchorWithoutItsItemIsOneWarningAndStillRecordsItsTake) {
  planeChildren = Anchor("anchor_boss", 0, R"("block": "boss", "nameObj": "toad", "number": "1")");
  LoadLevel("", [] { ChooseSlot(); });
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "\"anchor_boss\" has no sampleSpawnObj"));
  SpawnOn("anchor_boss")->Take();
  EXPECT_EQ(Taken(), std::vector<std::string>{"boss_toad_1"});
}

TEST_F(SpawnTest, TheLevelEndShowsOnceItsLevelIsWon) {
  struct Case {
    const char* level;
    bool storyFlag;
    LevelNames won;
    bool shown;
  };
  const std::vector<Case> cases = {
      {"none", true, LevelNames::none, true},   // the first island's story box was taken
      {"none", false, LevelNames::small_island, false},
      {"city", false, LevelNames::city, true},
      {"city", true, LevelNames::caves, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.level) + (c.storyFlag ? " with the flag" : ""));
    planeChildren = std::string(R"({"name": "end_anchor", "position": [4, 0, 0], "components": [
      {"type": "SpawnLevelEnd", "level": ")") + c.level + R"(", "sampleSpawnObj": {"template": "test_coin"}}]})";
    LoadLevel("", [&] {
      ChooseSlot();
      if (c.storyFlag) Slots()->SetPlotDone(MainConsts::PlotData::firstSmallIsland);
      Slots()->AddLevelsInWinList(c.won);
    });
    EXPECT_EQ(HasChildNamed("end_anchor", "coin(Clone)"), c.shown);
    if (c.shown) {
      EXPECT_NEAR(eng::Find("coin(Clone)")->transform().position().x, 4, 1e-5f);
    }
  }
}

}  // namespace
}  // namespace level_test
