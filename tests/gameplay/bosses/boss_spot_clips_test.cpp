// The shipped clips of the two bosses that step between spots (the toad and
// the cowduck): whatever side the hero stands on, no SetNewPos step of their
// flip animator's clips, from any spot and facing the boss can reach from
// its start, leaves the spot table. The spot rule turns a boss round at an
// end spot and, at an inner spot, toward the hero; a clip with a step that
// walks off the table (a forward step of two from the spot before last) is
// a content fault the code only clamps.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "gameplay/bosses/boss_toad_action.h"
#include "gameplay/bosses/cowduck_action.h"
#include "support/engine_fixture.h"

namespace {

struct SpotBossCase {
  std::string controller;
  int spots;
  int startSpot;
  int startFace;  // after the boss's start step
  // States the boss's code starts only on an end spot (the toad's car).
  std::set<std::string> endSpotOnly;
};

void PrintTo(const SpotBossCase& c, std::ostream* os) { *os << c.controller; }

// The SetNewPos deltas (of the clips that run anywhere, and of those that
// run on end spots only) and the SetFlip facings of the controller's clips.
struct ClipSteps {
  std::set<int> deltas;
  std::set<int> endDeltas;
  std::set<int> flips;
};

ClipSteps StepsOf(const eng::AnimatorController& controller, const std::set<std::string>& endSpotOnly) {
  ClipSteps steps;
  for (const eng::AnimatorState& state : controller.states())
    for (const eng::ClipEvent& event : state.clip->events()) {
      if (event.method == "SetNewPos")
        (endSpotOnly.count(state.name) ? steps.endDeltas : steps.deltas).insert(event.arg.intValue);
      if (event.method == "SetFlip") steps.flips.insert(event.arg.intValue > 0 ? 1 : -1);
    }
  return steps;
}

class SpotBossClips : public eng::test::EngineTest, public ::testing::WithParamInterface<SpotBossCase> {};

TEST_P(SpotBossClips, NoStepLeavesTheSpotsWhereverTheHeroStands) {
  const SpotBossCase& c = GetParam();
  std::shared_ptr<eng::AnimatorController> controller = eng::AnimatorController::Load(c.controller);
  ASSERT_NE(controller, nullptr);
  const ClipSteps steps = StepsOf(*controller, c.endSpotOnly);
  EXPECT_FALSE(steps.deltas.empty()) << "its clips never move it";

  // Every (spot, facing) the boss can reach, explored from its start.
  std::set<std::pair<int, int>> seen{{c.startSpot, c.startFace}};
  std::vector<std::pair<int, int>> open{{c.startSpot, c.startFace}};
  auto reach = [&](int spot, int face) {
    if (seen.insert({spot, face}).second) open.push_back({spot, face});
  };
  while (!open.empty()) {
    const auto [spot, face] = open.back();
    open.pop_back();
    for (int flip : steps.flips) reach(spot, flip);
    std::set<int> deltas = steps.deltas;
    if (spot == 0 || spot == c.spots - 1) deltas.insert(steps.endDeltas.begin(), steps.endDeltas.end());
    for (int delta : deltas) {
      const int next = spot + delta * face;
      ASSERT_TRUE(next >= 0 && next < c.spots)
          << "SetNewPos(" << delta << ") on spot " << spot << " looking " << face << " lands on " << next;
      if (next == 0 || next == c.spots - 1) {
        reach(next, -face);
      } else {
        reach(next, face);   // the hero ahead
        reach(next, -face);  // the hero behind
      }
    }
  }
  // Its steps carry it over the whole table.
  std::set<int> spots;
  for (const auto& [spot, face] : seen) spots.insert(spot);
  EXPECT_EQ(static_cast<int>(spots.size()), c.spots);
}

INSTANTIATE_TEST_SUITE_P(Shipped, SpotBossClips,
                         ::testing::Values(SpotBossCase{"boss_toad", static_cast<int>(BossToadAction().allPosX.size()),
                                                        BossToadAction().indexPos, -1, {"car"}},
                                           SpotBossCase{"boss_cowduck",
                                                        static_cast<int>(CowduckAction().allPosX.size()),
                                                        CowduckAction().indexPos, 1, {}}),
                         [](const ::testing::TestParamInfo<SpotBossCase>& info) { return info.param.controller; });

}  // namespace
