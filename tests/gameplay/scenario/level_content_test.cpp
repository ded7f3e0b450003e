// Every shipped level scene keeps the level content rules: every level
// rectangle (view blocks, gates, parallax boxes, platforms, sensor boxes) has
// world scale 0.01, checkpoints lie outside every view block's content so
// that a restart finds them by name, and the objects the level looks up by
// name are there. The full small_island and the one-block levels differ only
// in how much of each they hold.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/scene_loader.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/camera/paralax_box.h"
#include "gameplay/camera/view_block_action.h"
#include "gameplay/camera/view_gate_action.h"
#include "gameplay/level/ability_box_action.h"
#include "gameplay/level/check_point_action.h"
#include "gameplay/level/plot_item_box.h"
#include "gameplay/level/spawn_level_end.h"
#include "gameplay/level/spawn_object.h"
#include "gameplay/projectiles/element_value.h"
#include "services/common/object_names.h"
#include "support/engine_fixture.h"

namespace {

// What one level scene holds at least (exactly, for the view blocks, the plot
// boxes and the level ends).
struct LevelCase {
  std::string scene;
  int rectangles;
  std::size_t viewBlocks;
  int horizontalGates;
  int oneWayVerticalGates;
  int paralaxBoxes;
  int hooks;
  std::vector<std::string> tags;  // item tags the level must hold
  std::size_t spawnIds;
  int plotBoxes;
  int levelEnds;
};

void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.scene; }

const std::vector<LevelCase>& LevelCases() {
  static const std::vector<std::string> small = {"coin", "energy"};
  static const std::vector<LevelCase> cases = {
      {"small_island", 12, 3, 1, 1, 3, 1, {"coin", "life_up", "kid", "energy", "ground_damage", "die"}, 4, 1, 1},
      {"forest", 5, 1, 0, 0, 1, 0, small, 4, 0, 0},
      {"ufo", 5, 1, 0, 0, 1, 0, small, 4, 0, 0},
      {"big_island", 5, 1, 0, 0, 1, 0, small, 4, 0, 0},
  };
  return cases;
}

class LevelContentTest : public eng::test::EngineTest, public ::testing::WithParamInterface<LevelCase> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    roots = eng::SceneLoader::BuildScene(GetParam().scene);
    ASSERT_FALSE(roots.empty()) << GetParam().scene;
  }
  template <class Fn>
  void ForEach(Fn fn) {
    std::function<void(eng::GameObject&)> walk = [&](eng::GameObject& o) {
      fn(o);
      for (auto& child : o.children()) walk(*child);
    };
    for (auto& root : roots) walk(*root);
  }
  eng::GameObject* Named(const std::string& name) {
    eng::GameObject* found = nullptr;
    ForEach([&](eng::GameObject& o) {
      if (!found && o.name() == name) found = &o;
    });
    return found;
  }
  static bool InCanvas(const eng::GameObject& o) {
    return o.GetComponentInParent<eng::Canvas>() != nullptr;
  }
  static bool IsLevelRectangle(const eng::GameObject& o) {
    if (InCanvas(o)) return false;
    if (o.GetComponent<eng::RectTransform>()) return true;
    // Platforms and hooks: solid or trigger boxes of the level itself (the
    // heroes and the camera's borders come from their own templates).
    return o.GetComponent<eng::BoxCollider2D>() && (o.tag() == "ground_platform" || o.tag() == "hook");
  }
  static bool IsUnder(const eng::GameObject& o, const eng::GameObject* ancestor) {
    for (const eng::GameObject* p = &o; p; p = p->parent())
      if (p == ancestor) return true;
    return false;
  }

  std::vector<std::shared_ptr<eng::GameObject>> roots;
};

TEST_P(LevelContentTest, EveryLevelRectangleHasWorldScaleOneHundredth) {
  int rectangles = 0;
  ForEach([&](eng::GameObject& o) {
    if (!IsLevelRectangle(o)) return;
    ++rectangles;
    eng::Vec2 s = o.transform().lossyScale();
    EXPECT_NEAR(std::fabs(s.x), 0.01f, 1e-6f) << o.name();
    EXPECT_NEAR(std::fabs(s.y), 0.01f, 1e-6f) << o.name();
  });
  EXPECT_GE(rectangles, GetParam().rectangles);
}

TEST_P(LevelContentTest, CheckpointsLieOutsideEveryViewBlocksContent) {
  std::vector<eng::GameObject*> contents;
  ForEach([&](eng::GameObject& o) {
    if (auto* block = o.GetComponent<ViewBlockAction>()) contents.push_back(block->objRealBlock.get());
  });
  ASSERT_EQ(contents.size(), GetParam().viewBlocks);
  int checkpoints = 0;
  ForEach([&](eng::GameObject& o) {
    if (!o.GetComponent<CheckPointAction>()) return;
    ++checkpoints;
    for (eng::GameObject* content : contents) EXPECT_FALSE(IsUnder(o, content)) << o.name();
  });
  EXPECT_GE(checkpoints, 1);
}

TEST_P(LevelContentTest, GatesAreTwoSidedTriggersOfTheirOrientation) {
  int horizontal = 0, oneWayVertical = 0;
  ForEach([&](eng::GameObject& o) {
    auto* gate = o.GetComponent<ViewGateAction>();
    if (!gate) return;
    EXPECT_TRUE(gate->leftOrDown && gate->rightOrUp) << o.name();
    auto* box = o.GetComponent<eng::BoxCollider2D>();
    ASSERT_NE(box, nullptr) << o.name();
    EXPECT_TRUE(box->isTrigger()) << o.name();
    if (gate->orientation == MainConsts::OrientationGate::Horizontal) ++horizontal;
    if (gate->orientation == MainConsts::OrientationGate::Vertical &&
        gate->allowDirection != MainConsts::AllowGate::Default)
      ++oneWayVertical;
  });
  EXPECT_GE(horizontal, GetParam().horizontalGates);
  EXPECT_GE(oneWayVertical, GetParam().oneWayVerticalGates);
}

TEST_P(LevelContentTest, TheObjectsTheLevelLooksUpAreThere) {
  for (const char* name : {"global_manager", "obj_common", "model_ability", "model_lifes", "obj_camera",
                           "pnl_player_lifebar", "pnl_player_ability", "pnl_boss_lifebar", "pnl_coins", "50_plane",
                           "cat_scene_get_abi", "obj_border_left", "obj_border_right", "obj_checkpoint_begin"})
    EXPECT_NE(Named(name), nullptr) << name;
  int paralax = 0, hooks = 0;
  ForEach([&](eng::GameObject& o) {
    paralax += o.GetComponent<ParalaxBox>() ? 1 : 0;
    hooks += o.tag() == "hook" ? 1 : 0;
  });
  EXPECT_GE(paralax, GetParam().paralaxBoxes);
  EXPECT_GE(hooks, GetParam().hooks);
}

// Items the hero's pickups and hazards read a Count from.
bool NeedsElementValue(const std::string& tag) {
  for (const char* t : {"energy", "kid", "life_up", "coin", "die", "enemy_damage", "ground_damage", "enemy_bullet"})
    if (tag == t) return true;
  return false;
}

TEST_P(LevelContentTest, TaggedItemsCarryTheirElementValue) {
  // The scene's own objects and every item a spawn shows or makes.
  std::vector<eng::GameObject*> items;
  ForEach([&](eng::GameObject& o) {
    items.push_back(&o);
    if (auto* spawn = o.GetComponent<SpawnObject>())
      if (spawn->sampleSpawnObj) spawn->sampleSpawnObj->ForEachInSubtree([&](eng::GameObject& i) { items.push_back(&i); });
  });
  std::set<std::string> tags;
  for (eng::GameObject* o : items) {
    if (!NeedsElementValue(o->tag())) continue;
    tags.insert(o->tag());
    EXPECT_NE(o->GetComponent<ElementValue>(), nullptr) << o->name() << " (" << o->tag() << ")";
  }
  for (const std::string& tag : GetParam().tags)
    EXPECT_TRUE(tags.count(tag)) << "the level has no \"" << tag << "\"";
}

TEST_P(LevelContentTest, SpawnIdsAreUniqueAndAnchorsLieUnderTheLevelRoot) {
  const eng::GameObject* root = Named(ObjectNames::kLevelRoot);
  ASSERT_NE(root, nullptr);
  std::set<std::string> ids;
  int hidden = 0;
  ForEach([&](eng::GameObject& o) {
    auto* spawn = o.GetComponent<SpawnObject>();
    if (!spawn) return;
    const std::string id = spawn->GetFullName();
    EXPECT_TRUE(ids.insert(id).second) << "two anchors share " << id;
    EXPECT_TRUE(IsUnder(o, root)) << o.name() << " lies outside " << ObjectNames::kLevelRoot;
    hidden += id.find(ObjectNames::kHiddenCoinMark) != std::string::npos;
  });
  EXPECT_GE(ids.size(), GetParam().spawnIds);
  EXPECT_EQ(hidden, 1) << "one hidden coin";
}

TEST_P(LevelContentTest, CoinsAndLifeUpItemsAreSpawnsAndBoxesGiveSomething) {
  int plotBoxes = 0, levelEnds = 0;
  ForEach([&](eng::GameObject& o) {
    // A pre-placed coin or life-up item would come back on every visit.
    if (o.tag() == "coin" || o.tag() == "life_up") {
      auto* spawn = o.GetComponentInParent<SpawnObject>();
      EXPECT_TRUE(spawn && spawn->isActiveMode && spawn->sampleSpawnObj.get() == &o) << o.name();
    }
    if (auto* box = o.GetComponent<AbilityBoxAction>()) {
      EXPECT_NE(box->addAbility, MainConsts::Abilitys::none) << o.name();
    }
    if (auto* plot = o.GetComponent<PlotItemBox>()) {
      ++plotBoxes;
      EXPECT_EQ(o.tag(), "plot_box");
      EXPECT_TRUE(plot->objSpawn.empty() ? o.GetComponentInParent<SpawnObject>() != nullptr
                                         : Named(plot->objSpawn) != nullptr)
          << o.name();
    }
    if (auto* end = o.GetComponent<SpawnLevelEnd>()) {
      ++levelEnds;
      ASSERT_NE(end->sampleSpawnObj.get(), nullptr);
      EXPECT_EQ(end->sampleSpawnObj->tag(), "level_end");
    }
  });
  EXPECT_EQ(plotBoxes, GetParam().plotBoxes);
  EXPECT_EQ(levelEnds, GetParam().levelEnds);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelContentTest, ::testing::ValuesIn(LevelCases()),
                         [](const auto& info) { return info.param.scene; });

}  // namespace
