// Every level scene can be crossed: its checkpoints are found again by a
// unique name and restart the camera in the block that holds them, every gate
// joins two blocks it lies between, and the gates lead from the block of the
// begin checkpoint into every block and so to each of the level's ways out
// (its ability box, its level end, the final fight). The scenes are only
// built, never run, so the check stays fast.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/scene_loader.h"
#include "engine/engine.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/bosses/megadog_action.h"
#include "gameplay/camera/view_block_action.h"
#include "gameplay/camera/view_gate_action.h"
#include "gameplay/core/ability_box_action.h"
#include "gameplay/core/spawn_object.h"
#include "gameplay/level/check_point_action.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/level/spawn_level_end.h"
#include "services/common/object_names.h"
#include "support/engine_fixture.h"
#include "support/built_scene.h"

namespace {

// The world box of a level rectangle.
struct RouteBox {
  eng::Vec2 centre, half;
  bool Contains(eng::Vec2 p, float eps) const {
    return std::fabs(p.x - centre.x) <= half.x + eps && std::fabs(p.y - centre.y) <= half.y + eps;
  }
  bool Touches(const RouteBox& o, float eps) const {
    return std::fabs(centre.x - o.centre.x) <= half.x + o.half.x + eps &&
           std::fabs(centre.y - o.centre.y) <= half.y + o.half.y + eps;
  }
};

std::optional<RouteBox> RouteBoxOf(const eng::GameObject* o) {
  const auto* r = o ? o->GetComponent<eng::RectTransform>() : nullptr;
  if (!r) return std::nullopt;
  const eng::Vec2 s = o->transform().lossyScale();
  return RouteBox{o->transform().position().xy(),
                  {r->sizeDelta.x * std::fabs(s.x) / 2, r->sizeDelta.y * std::fabs(s.y) / 2}};
}

constexpr float kRouteEps = 1e-3f;

class LevelRouteTest : public eng::test::EngineTest,
                       public built_scene::BuiltScene,
                       public ::testing::WithParamInterface<std::string> {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    Build(GetParam());
    ForEach([&](eng::GameObject& o) {
      if (auto* block = o.GetComponent<ViewBlockAction>()) blocks.push_back(block);
      if (auto* gate = o.GetComponent<ViewGateAction>()) gates.push_back(gate);
    });
  }
  // The block whose content holds o, else the one whose rectangle holds its
  // position (pieces of the level root that no block hides), else null.
  const ViewBlockAction* BlockOf(const eng::GameObject& o) const {
    for (const ViewBlockAction* block : blocks)
      if (block->objRealBlock && o.IsSelfOrBeneath(block->objRealBlock.get())) return block;
    for (const ViewBlockAction* block : blocks) {
      const auto box = RouteBoxOf(block->gameObject());
      if (box && box->Contains(o.transform().position().xy(), kRouteEps)) return block;
    }
    return nullptr;
  }
  // The blocks the camera can pass into from `from`, gate by gate, each gate
  // only the way it lets the camera through.
  std::set<const ViewBlockAction*> ReachableFrom(const ViewBlockAction* from) const {
    std::set<const ViewBlockAction*> reached{from};
    std::vector<const ViewBlockAction*> open{from};
    while (!open.empty()) {
      const ViewBlockAction* here = open.back();
      open.pop_back();
      for (const ViewGateAction* gate : gates) {
        const ViewBlockAction* next = nullptr;
        if (gate->leftOrDown.get() == here && gate->allowDirection != MainConsts::AllowGate::OnlyLeftOrDown)
          next = gate->rightOrUp.get();
        if (gate->rightOrUp.get() == here && gate->allowDirection != MainConsts::AllowGate::OnlyRightOrUp)
          next = gate->leftOrDown.get();
        if (next && reached.insert(next).second) open.push_back(next);
      }
    }
    return reached;
  }
  static std::string NameOf(const ViewBlockAction* block) { return block ? block->gameObject()->name() : "no block"; }

  std::vector<const ViewBlockAction*> blocks;
  std::vector<const ViewGateAction*> gates;
};

// A restart finds its checkpoint by name, so a second checkpoint of one name
// would restart the hero at the first; the camera restarts in the checkpoint's
// viewBlock, which must be the block the hero stands in.
TEST_P(LevelRouteTest, CheckpointsHaveUniqueNamesAndRestartInTheBlockThatHoldsThem) {
  std::map<std::string, int> names;
  ForEach([&](eng::GameObject& o) {
    auto* checkpoint = o.GetComponent<CheckPointAction>();
    if (!checkpoint) return;
    ++names[o.name()];
    ASSERT_TRUE(checkpoint->viewBlock) << GetParam() << ": " << o.name() << " names no viewBlock";
    const auto* block = checkpoint->viewBlock->GetComponent<ViewBlockAction>();
    ASSERT_NE(block, nullptr) << GetParam() << ": " << o.name() << "'s viewBlock "
                              << checkpoint->viewBlock->name() << " is no view block";
    const auto box = RouteBoxOf(checkpoint->viewBlock.get());
    ASSERT_TRUE(box) << GetParam() << ": " << checkpoint->viewBlock->name();
    EXPECT_TRUE(box->Contains(o.transform().position().xy(), kRouteEps))
        << GetParam() << ": " << o.name() << " lies outside its viewBlock " << checkpoint->viewBlock->name();
  });
  for (const auto& [name, count] : names) EXPECT_EQ(count, 1) << GetParam() << ": " << count << " checkpoints named " << name;
}

// A gate lies between the two blocks it joins: on the left (below) block's
// far side, touching both rectangles.
TEST_P(LevelRouteTest, EveryGateJoinsTwoBlocksItLiesBetween) {
  for (const ViewGateAction* gate : gates) {
    const std::string where = GetParam() + ": " + gate->gameObject()->name();
    ASSERT_TRUE(gate->leftOrDown && gate->rightOrUp) << where << " lacks a block";
    EXPECT_NE(gate->leftOrDown.get(), gate->rightOrUp.get()) << where << " joins a block to itself";
    const auto self = RouteBoxOf(gate->gameObject());
    const auto low = RouteBoxOf(gate->leftOrDown->gameObject());
    const auto high = RouteBoxOf(gate->rightOrUp->gameObject());
    ASSERT_TRUE(self && low && high) << where;
    EXPECT_TRUE(self->Touches(*low, kRouteEps)) << where << " lies away from " << NameOf(gate->leftOrDown.get());
    EXPECT_TRUE(self->Touches(*high, kRouteEps)) << where << " lies away from " << NameOf(gate->rightOrUp.get());
    if (gate->orientation == MainConsts::OrientationGate::Horizontal) {
      EXPECT_LT(low->centre.x, high->centre.x) << where << ": leftOrDown lies right of rightOrUp";
    } else {
      EXPECT_LT(low->centre.y, high->centre.y) << where << ": leftOrDown lies above rightOrUp";
    }
  }
}

// From the begin checkpoint's block the gates lead into every block (a block
// no gate leads into is never seen) and so to every way out of the level.
TEST_P(LevelRouteTest, TheGatesLeadFromTheBeginIntoEveryBlockAndToEveryWayOut) {
  ASSERT_FALSE(blocks.empty()) << GetParam();
  const auto* level = Named(ObjectNames::kLevelCommon)->GetComponent<LevelController>();
  ASSERT_TRUE(level && level->beginCheckpoint) << GetParam() << ": no beginCheckpoint";
  const auto* checkpoint = level->beginCheckpoint->GetComponent<CheckPointAction>();
  ASSERT_TRUE(checkpoint && checkpoint->viewBlock) << GetParam() << ": " << level->beginCheckpoint->name();
  const ViewBlockAction* start = checkpoint->viewBlock->GetComponent<ViewBlockAction>();
  ASSERT_NE(start, nullptr) << GetParam();
  const std::set<const ViewBlockAction*> reached = ReachableFrom(start);
  for (const ViewBlockAction* block : blocks)
    EXPECT_TRUE(reached.count(block)) << GetParam() << ": no gate leads from " << NameOf(start) << " into "
                                      << NameOf(block);

  int waysOut = 0;
  ForEach([&](eng::GameObject& o) {
    const auto* end = o.GetComponent<SpawnLevelEnd>();
    const bool levelEnd = end && end->sampleSpawnObj && end->sampleSpawnObj->tag() == ObjectTags::kLevelEnd;
    if (!levelEnd && !o.GetComponent<AbilityBoxAction>() && !o.GetComponent<MegadogAction>()) return;
    ++waysOut;
    const ViewBlockAction* block = BlockOf(o);
    EXPECT_NE(block, nullptr) << GetParam() << ": the way out " << o.name() << " lies in no block";
    EXPECT_TRUE(!block || reached.count(block)) << GetParam() << ": the way out " << o.name() << " in "
                                                << NameOf(block) << " cannot be reached from " << NameOf(start);
  });
  EXPECT_GE(waysOut, 1) << GetParam() << " has no way out";
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelRouteTest, ::testing::ValuesIn(built_scene::LevelSceneNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
