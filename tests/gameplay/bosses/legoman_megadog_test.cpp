// Legoman's bricks and turn, the Megadog's heights, legs and death, and the
// facing an art's x scale gives.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "boss_fixture.h"
#include "engine/render/sprite.h"
#include "gameplay/bosses/legoman_action.h"
#include "gameplay/bosses/legoman_flip.h"
#include "gameplay/bosses/megadog_action.h"
#include "gameplay/bosses/megadog_flip.h"

namespace boss_test {
namespace {

// --- Legoman ---------------------------------------------------------------------

class LegomanBossTest : public BossTest {
 protected:
  LegomanAction* MakeLegoman() {
    object = MakeInArena("legoman", LegomanText(), 100);
    // The step lets the boss start before a test uses it or its relay.
    Steps(1);
    relay = object->transform().Find("flip")->GetComponent<LegomanFlip>();
    return object->GetComponent<LegomanAction>();
  }
  // The bricks' names in drawing (sibling) order.
  std::vector<std::string> Order() const {
    // The names are read from the live children on each call, so the result follows every move the
    // relay has made so far.
    std::vector<std::string> names;
    eng::GameObject* bricks = object->transform().Find("bricks");
    for (int i = 0; i < bricks->transform().childCount(); ++i)
      names.push_back(bricks->transform().GetChild(i)->name());
    return names;
  }

  eng::GameObject* object = nullptr;
  LegomanFlip* relay = nullptr;
};

TEST_F(LegomanBossTest, ItsActionStartsTheFigureAndItsClipTurnsIt) {
  LegomanAction* boss = MakeLegoman();
  boss->SetActive(true);
  Steps(1);
  EXPECT_TRUE(AnimatorAt(*object, "flip")->GetBool("start"));
  // The first turn from the starting side gives -1, and the art is mirrored through the x scale of
  // the flip child, not of the boss itself.
  relay->Flip();
  EXPECT_EQ(boss->FaceDirection(), -1);
  EXPECT_FLOAT_EQ(object->transform().Find("flip")->transform().localScale().x, -1);
}

TEST_F(LegomanBossTest, ABrickComesToTheFrontAndGoesBackToItsOwnPlace) {
  MakeLegoman();
  using Names = std::vector<std::string>;
  // The argument is the brick's fixed index in its list, not its present place among the siblings.
  // That is why SibUp(1) below still moves brick1, although brick1 stands first by then.
  relay->SibUp(0);
  EXPECT_EQ(Order(), (Names{"brick1", "brick2", "brick0"}));
  relay->SibUp(1);
  EXPECT_EQ(Order(), (Names{"brick2", "brick0", "brick1"}));
  // Going back puts a brick at the sibling place equal to its index: brick0 moves from the middle
  // to place 0 and pushes brick2 to place 1. Only after brick1 has gone back too is the first
  // order restored.
  relay->SibDefault(0);
  EXPECT_EQ(Order(), (Names{"brick0", "brick2", "brick1"}));
  relay->SibDefault(1);
  EXPECT_EQ(Order(), (Names{"brick0", "brick1", "brick2"}));
}

TEST_F(LegomanBossTest, AnIndexOutsideItsBricksWarnsOnceAndIsSkipped) {
  MakeLegoman();
  // With three bricks, 3 is the first index past the end and -1 the first below the start. Both
  // methods meet each bad index, yet they share one warning for it.
  for (int index : {3, -1}) {
    relay->SibUp(index);
    relay->SibDefault(index);
  }
  EXPECT_EQ(Warnings("no brick 3 in allBrick"), 1);
  EXPECT_EQ(Warnings("no brick -1 in allBrick"), 1);
  EXPECT_EQ(Order(), (std::vector<std::string>{"brick0", "brick1", "brick2"}));
}

// --- The Megadog -------------------------------------------------------------------

class MegadogBossTest : public BossTest {
 protected:
  MegadogAction* MakeMegadog() {
    object = MakeInArena("megadog", MegadogText(), 100, 20);
    Steps(1);
    relay = object->transform().Find("flip")->GetComponent<MegadogFlip>();
    return object->GetComponent<MegadogAction>();
  }
  // Gives an empty string when the renderer has no sprite, so a comparison fails with a readable
  // value instead of crashing.
  std::string Legs() const {
    const auto& sprite = object->transform().Find("legs")->GetComponent<eng::SpriteRenderer>()->sprite;
    return sprite ? sprite->id() : "";
  }
  float Y() const { return object->transform().localPosition().y; }

  eng::GameObject* object = nullptr;
  MegadogFlip* relay = nullptr;
};

TEST_F(MegadogBossTest, EachActionSetsItsTrigger) {
  MegadogAction* boss = MakeMegadog();
  boss->SetActive(true);
  // Each name occurs once in the list, so the triggers need no reset between steps. The jump comes
  // last and leaves the legs stretched, which is checked after the loop.
  for (const char* trigger : {"move_up", "fire", "ice", "electro", "cut", "press", "bomb", "jump"}) {
    Steps(1);
    EXPECT_TRUE(AnimatorAt(*object, "flip")->GetBool(trigger)) << trigger;
  }
  EXPECT_EQ(Legs(), "megadog_legs_jump");
}

// One step of the Megadog's moves and turns, from its start height 20.
struct MegadogStep {
  std::string label;
  // Only these four words do something in the test; any other word would be passed over without a
  // failure.
  std::vector<std::string> before;  // "move", "end", "flip", "jump" in order
  std::string trigger;              // the last move's trigger ("" for none)
  float y;
  // 0 stands for the lower height, 20, and 1 for the upper, 84.
  int indexPos;
  std::string legs;
};

void PrintTo(const MegadogStep& c, std::ostream* os) { *os << c.label; }

class MegadogSteps : public MegadogBossTest, public ::testing::WithParamInterface<MegadogStep> {};

TEST_P(MegadogSteps, ItStandsAtOneOfItsTwoHeightsWithTheLegsOfThatHeight) {
  const MegadogStep& c = GetParam();
  MegadogAction* boss = MakeMegadog();
  eng::Animator* flip = AnimatorAt(*object, "flip");
  std::string lastMove;
  for (const std::string& step : c.before) {
    if (step == "move") {
      // Both triggers are cleared before each move, or the one left from an earlier move would be
      // read as the direction of this one.
      flip->ResetTrigger("move_up");
      flip->ResetTrigger("move_down");
      boss->StartMove();
      lastMove = flip->GetBool("move_up") ? "move_up" : flip->GetBool("move_down") ? "move_down" : "";
    } else if (step == "end") {
      // The height changes here and not in StartMove: after "move" the boss is still at 20, and
      // the end brings it to 20 + 64 = 84 and sets the index to 1.
      relay->MoveEnd();
    } else if (step == "flip") {
      relay->Flip();
    } else if (step == "jump") {
      boss->StartJump();
    }
  }
  EXPECT_EQ(lastMove, c.trigger);
  EXPECT_FLOAT_EQ(Y(), c.y);
  EXPECT_EQ(boss->IndexPos(), c.indexPos);
  EXPECT_EQ(Legs(), c.legs);
}

// The cases build on each other: up, down again, then ends with no move before them, which must
// not shift the boss a second time. A turn picks the legs anew from the height, so it undoes a
// jump's stretched legs at the bottom but keeps them at the top.
INSTANTIATE_TEST_SUITE_P(
    Heights, MegadogSteps,
    ::testing::Values(
        MegadogStep{"MovingUpStretchesTheLegsAtOnce", {"move"}, "move_up", 20, 0, "megadog_legs_jump"},
        MegadogStep{"UpAfterTheMove", {"move", "end"}, "move_up", 84, 1, "megadog_legs_jump"},
        MegadogStep{"TheNextMoveGoesDown", {"move", "end", "move"}, "move_down", 84, 1, "megadog_legs_jump"},
        MegadogStep{"BackDownWithStandingLegs", {"move", "end", "move", "end"}, "move_down", 20, 0,
                    "megadog_legs_static"},
        MegadogStep{"AnEndWithoutAMoveStaysAtTheTop", {"move", "end", "end"}, "move_up", 84, 1, "megadog_legs_jump"},
        MegadogStep{"AnEndWithoutAMoveStaysAtTheBottom", {"move", "end", "move", "end", "end"}, "move_down", 20, 0,
                    "megadog_legs_static"},
        MegadogStep{"ATurnUpKeepsTheStretchedLegs", {"move", "end", "flip"}, "move_up", 84, 1, "megadog_legs_jump"},
        MegadogStep{"ATurnDownAfterAJumpStands", {"jump", "flip"}, "", 20, 0, "megadog_legs_static"},
        MegadogStep{"AJumpsLegsStayUntilATurn", {"jump"}, "", 20, 0, "megadog_legs_jump"}),
    [](const ::testing::TestParamInfo<MegadogStep>& info) { return info.param.label; });

TEST_F(MegadogBossTest, ItsDeathStartsTheEndingOnce) {
  MakeMegadog();
  auto* enemy = object->GetComponent<EnemyActionCommon>();
  // The second call stands for a death reported twice; the level must still hear of the ending
  // only once.
  enemy->StopActiveAction();
  enemy->StopActiveAction();
  EXPECT_EQ(level->Count("game_over"), 1);
}

TEST_F(MegadogBossTest, WithoutItsEnemyOrLegsItWarnsOnceAndSkipsOnlyThoseSteps) {
  // The template text without its legs field and its EnemyActionCommon.
  std::string text = MegadogText();
  // Erases from the start of the first text up to and including the next place where the second
  // one occurs. The first text must be there: without it the start is npos and erase throws, so a
  // changed template fails loudly.
  const auto cut = [&text](const std::string& from, const std::string& through) {
    const size_t start = text.find(from);
    text.erase(start, text.find(through, start) + through.size() - start);
  };
  cut(R"("legsImg")", ", ");
  cut(R"({"type": "EnemyActionCommon")", "},");
  object = MakeInArena("megadog", text, 100, 20);
  Steps(1);
  auto* boss = object->GetComponent<MegadogAction>();
  // The boss has to be there even without its two partners, and nothing below can run without it.
  ASSERT_NE(boss, nullptr);
  // The move, its end and the turn all go through although parts are missing: the height still
  // reaches 84 and the facing still becomes -1, with a single warning for each absent part.
  boss->StartMove();
  boss->MoveEnd();
  boss->GoFlip();
  EXPECT_FLOAT_EQ(Y(), 84);
  EXPECT_EQ(boss->FaceDirection(), -1);
  EXPECT_EQ(Warnings("no legsImg"), 1);
  EXPECT_EQ(Warnings("no EnemyActionCommon"), 1);
}

// --- Facing from an art's scale --------------------------------------------------------

TEST(BossFacing, TheSignOfTheScaleWithZeroLookingRight) {
  // Negative zero compares equal to zero and so must look right; a test of the sign bit alone
  // would turn it left. The 0.3 cases show that the size of the scale does not matter.
  const std::vector<std::pair<float, int>> cases{{1, 1}, {-1, -1}, {0, 1}, {-0.0f, 1}, {0.3f, 1}, {-0.3f, -1}};
  for (const auto& [scale, face] : cases) EXPECT_EQ(BossCommon::FacingOfScale(scale), face) << scale;
}

}  // namespace
}  // namespace boss_test
