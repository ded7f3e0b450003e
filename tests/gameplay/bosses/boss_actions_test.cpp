// The four arena bosses: their start steps and actions, the spot steps of
// the toad and the cowduck, the toad's car draw and the two swings.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "boss_fixture.h"
#include "engine/core/random.h"
#include "gameplay/bosses/boss_toad_action.h"
#include "gameplay/bosses/cowduck_action.h"
#include "gameplay/bosses/old_duck_action.h"
#include "gameplay/bosses/white_cat_action.h"

namespace boss_test {
namespace {

// --- Start steps and actions ---------------------------------------------------

struct StartCase {
  // Names both the boss object and the test case.
  std::string label;
  std::string text;
  int face;        // after the start step
  float flipScale; // as the scene set it, untouched by the start step
  // Per action index: the child whose animator it triggers and the trigger.
  std::vector<std::pair<std::string, std::string>> actions;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StartCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const StartCase& c, std::ostream* os) { *os << c.label; }

class BossStart : public BossTest, public ::testing::WithParamInterface<StartCase> {};

// The first step is the start step, checked while the boss is not yet activated. After SetActive
// each further step has to play the next action, so the order of c.actions is the order of the
// boss's action indices.
TEST_P(BossStart, EachActionSetsItsTrigger) {
  const StartCase& c = GetParam();
  eng::GameObject* object = MakeInArena(c.label, c.text, 0);
  Steps(1);
  auto* boss = object->GetComponent<BossCommon>();
  EXPECT_EQ(boss->FaceDirection(), c.face);
  EXPECT_FLOAT_EQ(object->transform().Find("flip")->transform().localScale().x, c.flipScale);
  // 99 lies on the kick side of the split that ToadCar checks, where draws of 0 and 49 start the
  // car and 50 and 99 do not.
  eng::Random::ForceValues({99});  // the toad's kick stays a kick
  boss->SetActive(true);
  for (const auto& [child, trigger] : c.actions) {
    Steps(1);
    eng::Animator* animator = AnimatorAt(*object, child);
    EXPECT_TRUE(animator->GetBool(trigger)) << child << " " << trigger;
    // Cleared once checked, so that a trigger seen later has been set anew.
    animator->ResetTrigger(trigger);
  }
  // Forced values belong to Random, not to the fixture, so leftovers could reach a later test. The
  // checks above are EXPECT and not ASSERT, so a failed one still gets here.
  eng::Random::ClearForced();
}

// The labels become part of the test names, so within a suite they must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Bosses, BossStart,
    ::testing::Values(StartCase{"toad", ToadText(), -1, -1, {{"flip", "hit"}, {"flip", "kick"}}},
                      StartCase{"cowduck", CowduckText(), 1, 1, {{"flip", "jump"}, {"flip", "shot"}}},
                      StartCase{"oldduck", OldDuckText(), 1, 1,
                                {{"hands", "hit"}, {"hands", "throw_hat"}, {"flip", "move"}}},
                      StartCase{"whitecat", WhiteCatText(), -1, -1,
                                {{"flip", "gun_shot"}, {"flip", "tros_up"}, {"flip", "tank_go"}}}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return info.param.label; });

// --- Spot steps ------------------------------------------------------------------------

struct SpotCase {
  std::string label;
  bool toad;  // else the cowduck
  int fromSpot;
  int fromFace;
  // Counted in the direction the boss looks: the new index is fromSpot + delta * fromFace. From
  // spot 3 looking left (-1), a delta of 2 gives 3 - 2 = 1; from spot 1 looking right, a delta of
  // -1 gives 0.
  int delta;
  float heroX;  // arena x
  int spot;
  float x;
  // On an end spot the boss turns round wherever the hero is. On an inner spot it turns to the
  // hero; a hero level with a boss looking right makes it turn left.
  int face;
};

void PrintTo(const SpotCase& c, std::ostream* os) { *os << c.label; }

class SpotStep : public BossTest, public ::testing::WithParamInterface<SpotCase> {};

// The hero and the face are set before SetNewPos, since the step's direction and the turn depend
// on them. Only the index is set to fromSpot, not the position, so the x check shows that the boss
// is placed by its spot and not moved by a distance.
TEST_P(SpotStep, TheBossLandsOnItsSpotAndTurnsByTheRule) {
  const SpotCase& c = GetParam();
  eng::GameObject* object = MakeInArena("boss", c.toad ? ToadText() : CowduckText(), 0);
  Steps(1);
  HeroAtArenaX(c.heroX);
  auto* boss = object->GetComponent<BossCommon>();
  boss->SetFlip(c.fromFace);
  // The component found tells the two bosses apart; indexPos and SetNewPos are reached through the
  // concrete type.
  if (auto* toad = object->GetComponent<BossToadAction>()) {
    toad->indexPos = c.fromSpot;
    toad->SetNewPos(c.delta);
    EXPECT_EQ(toad->indexPos, c.spot);
  } else {
    auto* cowduck = object->GetComponent<CowduckAction>();
    cowduck->indexPos = c.fromSpot;
    cowduck->SetNewPos(c.delta);
    EXPECT_EQ(cowduck->indexPos, c.spot);
  }
  EXPECT_FLOAT_EQ(object->transform().localPosition().x, c.x);
  EXPECT_FLOAT_EQ(object->transform().localPosition().y, 7);
  EXPECT_EQ(boss->FaceDirection(), c.face);
  EXPECT_FLOAT_EQ(object->transform().Find("flip")->transform().localScale().x, static_cast<float>(c.face));
  // A step past the table also ends on an end spot, so the missing warning proves that this one
  // stayed inside.
  EXPECT_EQ(Warnings("leaves the spots"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Spots, SpotStep,
    ::testing::Values(
        // Toad spots 0, 114, 228.
        SpotCase{"toad_2_to_1_hero_right_turns", true, 2, -1, 1, 300, 1, 114, 1},
        SpotCase{"toad_2_to_1_hero_left_keeps", true, 2, -1, 1, 50, 1, 114, -1},
        SpotCase{"toad_1_to_0_turns_at_the_end", true, 1, -1, 1, 300, 0, 0, 1},
        SpotCase{"toad_1_to_0_turns_with_hero_left", true, 1, -1, 1, -100, 0, 0, 1},
        SpotCase{"toad_hero_level_looking_right_turns", true, 0, 1, 1, 114, 1, 114, -1},
        SpotCase{"toad_backward_onto_an_end_turns_outward", true, 1, 1, -1, 300, 0, 0, -1},
        // Cowduck spots 16, 96, 176, 256.
        SpotCase{"cowduck_0_to_3_turns_at_the_end", false, 0, 1, 3, 500, 3, 256, -1},
        SpotCase{"cowduck_0_to_1_hero_right_keeps", false, 0, 1, 1, 500, 1, 96, 1},
        SpotCase{"cowduck_3_to_1_hero_right_turns", false, 3, -1, 2, 500, 1, 96, 1}),
    [](const ::testing::TestParamInfo<SpotCase>& info) { return info.param.label; });

// Covers both the stop at the end spot and the warning being given once for two bad steps.
TEST_F(BossTest, AStepOutOfTheSpotsStopsAtTheEndSpotWithOneWarning) {
  eng::GameObject* object = MakeInArena("toad", ToadText(), 0);
  Steps(1);
  HeroAtArenaX(300);
  auto* toad = object->GetComponent<BossToadAction>();
  // Stepped backward onto spot 0, the toad now looks left, out of the table.
  toad->indexPos = 1;
  toad->SetFlip(1);
  toad->SetNewPos(-1);
  // An ASSERT, because the next step leaves the table only if the toad looks left: 0 + 1 * -1 =
  // -1. Looking right it would land on spot 1.
  ASSERT_EQ(toad->FaceDirection(), -1);
  toad->SetNewPos(1);
  EXPECT_EQ(toad->indexPos, 0);
  EXPECT_FLOAT_EQ(object->transform().localPosition().x, 0);
  EXPECT_EQ(toad->FaceDirection(), 1);
  // The stop at the end turned the toad inward, so it is turned outward again for a second bad
  // step, to 0 - 2 = -2.
  toad->SetFlip(-1);
  toad->SetNewPos(2);
  EXPECT_EQ(toad->indexPos, 0);
  EXPECT_EQ(Warnings("\"toad\": a spot step to -1 leaves the spots 0 to 2"), 1);
  // The line above matches the step to -1 alone; this wider count shows that the step to -2 added
  // no warning.
  EXPECT_EQ(Warnings("leaves the spots"), 1);
}

TEST_F(BossTest, WithoutAHeroTheBossTurnsOnlyAtTheEnds) {
  // Cleared before the boss is made, so no step ever sees a hero.
  level->player = nullptr;
  eng::GameObject* object = MakeInArena("toad", ToadText(), 0);
  Steps(1);
  auto* toad = object->GetComponent<BossToadAction>();
  // The expected faces fit a start on spot 2 looking left: the step to spot 1 keeps the face, and
  // the step to spot 0 turns it.
  toad->SetNewPos(1);
  EXPECT_EQ(toad->FaceDirection(), -1);
  toad->SetNewPos(1);
  EXPECT_EQ(toad->FaceDirection(), 1);
  EXPECT_EQ(Warnings("\"toad\": no current hero"), 1);
}

// --- The toad's car ----------------------------------------------------------------------

struct CarCase {
  int spot;
  double draw;
  bool car;
};

class ToadCar : public BossTest, public ::testing::WithParamInterface<CarCase> {};

TEST_P(ToadCar, AtAnEndSpotHalfTheDrawsStartTheCar) {
  const CarCase& c = GetParam();
  eng::GameObject* object = MakeInArena("toad", ToadText(), 0);
  Steps(1);
  auto* toad = object->GetComponent<BossToadAction>();
  toad->indexPos = c.spot;
  // The 7 marks whether StartKick drew: if it used up the first value, the next Range gives 7,
  // otherwise it gives c.draw. Draws for the inner spot must therefore not be 7.
  eng::Random::ForceValues({c.draw, 7});
  toad->StartKick();
  eng::Animator* flip = AnimatorAt(*object, "flip");
  EXPECT_EQ(flip->GetBool("car"), c.car);
  EXPECT_EQ(flip->GetBool("kick"), !c.car);
  // An inner spot draws nothing: the forced draw is still there.
  EXPECT_EQ(eng::Random::Range(0, 100), c.spot == 1 ? static_cast<int>(c.draw) : 7);
  eng::Random::ClearForced();
}

// 49 and 50 pin the split from both sides. Spot 1 gets 0 and 99 to show that neither starts the
// car there.
INSTANTIATE_TEST_SUITE_P(Draws, ToadCar,
                         ::testing::Values(CarCase{0, 0, true}, CarCase{0, 49, true}, CarCase{0, 50, false},
                                           CarCase{2, 49, true}, CarCase{2, 99, false}, CarCase{1, 0, false},
                                           CarCase{1, 99, false}));

// --- Swings --------------------------------------------------------------------------------

TEST_F(BossTest, TheOldDuckSwingsBetweenItsStartAnd224ToTheRight) {
  // Starting at 40 and not 0 shows that the 224 is added to the start: 40 + 224 = 264, and the
  // second swing returns to 40.
  eng::GameObject* object = MakeInArena("oldduck", OldDuckText(), 40);
  Steps(1);
  auto* duck = object->GetComponent<OldDuckAction>();
  duck->GoFlip();
  EXPECT_FLOAT_EQ(object->transform().localPosition().x, 264);
  EXPECT_EQ(duck->FaceDirection(), -1);
  duck->GoFlip();
  EXPECT_FLOAT_EQ(object->transform().localPosition().x, 40);
  EXPECT_EQ(duck->FaceDirection(), 1);
  EXPECT_FLOAT_EQ(object->transform().localPosition().y, 7);
}

TEST_F(BossTest, TheWhiteCatJumpsToTheSideItLooksAt) {
  eng::GameObject* object = MakeInArena("whitecat", WhiteCatText(), 120);
  Steps(1);
  auto* cat = object->GetComponent<WhiteCatAction>();
  // The cat starts out looking left, so it lands on 4 first. Landing turns it round, which sends
  // the second jump to 228.
  cat->GoFlip();
  EXPECT_FLOAT_EQ(object->transform().localPosition().x, 4);
  EXPECT_EQ(cat->FaceDirection(), 1);
  cat->GoFlip();
  EXPECT_FLOAT_EQ(object->transform().localPosition().x, 228);
  EXPECT_EQ(cat->FaceDirection(), -1);
}

// --- Short lists ---------------------------------------------------------------------------

TEST_F(BossTest, AListShorterThanTheBossNeedsWarnsOnceAndTheBossPlaysOn) {
  // The old duck has three actions, indices 0 to 2, so a list of two lacks entry 2. The warning is
  // due after the start step, before the boss is active.
  eng::GameObject* object = MakeInArena("oldduck", OldDuckText(2), 0);
  Steps(1);
  EXPECT_EQ(Warnings("\"oldduck\": no entry 2 in actionList (2 entries)"), 1);
  object->GetComponent<BossCommon>()->SetActive(true);
  Steps(1);
  // Action 0 is still in the short list and has to play as usual.
  EXPECT_TRUE(AnimatorAt(*object, "hands")->GetBool("hit"));
}

}  // namespace
}  // namespace boss_test
