// The generic mover: its steps and turns on each axis, the turn notices, the
// mirrored figure and the frame animation.
#include <memory>

#include "engine/render/sprite_renderer.h"
#include "gameplay/platforms/platform_move_action.h"
#include "platform_fixture.h"

namespace platform_test {
namespace {

// Drives a mover whose larger rectangle bounds the travel of a smaller one, and checks place,
// directions, turn notices, figure flips and animation frames after a known number of physics
// steps. Mover sets everything before the first Steps, because the range and the starting state
// are worked out when the mover begins to run. The moved rectangle is a sibling of the mover, not
// its child, so its world position can be read directly against the range. The counter subscribed
// in Mover records the notices.
class PlatformMoveActionTest : public PlatformTest {
 protected:
  // A 400 x 400 mover at the origin moving a 100 x 100 rectangle placed at
  // `at`: the range's half is 1.5 on each axis.
  PlatformMoveAction* Mover(eng::Vec2 at, eng::Vec2 delta, int dirX, int dirY) {
    // Half the range is (400 - 100) / 2 = 150 rectangle units, which at world scale 0.01 gives
    // 1.5.
    eng::GameObject* own = Rect("mover", 400, 400, 0, 0);
    moved = Rect("moved", 100, 100, at.x, at.y);
    auto* mover = own->AddComponent<PlatformMoveAction>();
    mover->objActive = moved;
    mover->deltaPos = delta;
    mover->dirX = dirX;
    mover->dirY = dirY;
    mover->needMoveEnd = true;
    // The fixture object outlives the TearDown and SetUp pairs inside the table test, so the count
    // must be cleared for each new mover.
    notices = 0;
    mover->OnMoveEndHor.Subscribe("count", [this] { ++notices; });
    return mover;
  }
  eng::Vec3 MovedAt() const { return moved->transform().position(); }

  eng::GameObject* moved = nullptr;
  int notices = 0;
};

// One row: the start, the signed directions and step sizes, how many steps to run, and the state
// expected after the last of them. The notices are the total over all the steps.
struct MoveCase {
  const char* name;
  eng::Vec2 at;
  eng::Vec2 delta;
  int dirX, dirY;
  int steps;
  eng::Vec2 expected;
  int dirXAfter, dirYAfter;
  int notices;
};

TEST_F(PlatformMoveActionTest, StepsAndTurnsAsTheTableSays) {
  // From 1.2 a step of 0.5 would reach 1.7, so the place is held at 1.5 and dirX turns to -1 in
  // that same step; the next step gives 1.5 - 0.5 = 1.0. In the row where both axes turn, two
  // notices are expected although only OnMoveEndHor is subscribed, so a vertical turn raises that
  // event too. The delta of 5 on an axis with direction 0 would show at once if that axis moved.
  const MoveCase cases[] = {
      {"moves by deltaPos per step", {0, 0}, {0.1f, 0.2f}, 1, -1, 3, {0.3f, -0.6f}, 1, -1, 0},
      {"reaching the end exactly turns", {1, 0}, {0.5f, 0}, 1, 0, 1, {1.5f, 0}, -1, 0, 1},
      {"overshooting stops at the end", {1.2f, 0}, {0.5f, 0}, 1, 0, 1, {1.5f, 0}, -1, 0, 1},
      {"and moves back from the end next", {1.2f, 0}, {0.5f, 0}, 1, 0, 2, {1.0f, 0}, -1, 0, 1},
      {"the left end too", {-1.4f, 0}, {0.3f, 0}, -1, 0, 1, {-1.5f, 0}, 1, 0, 1},
      {"both axes turn in one step", {1.2f, -1.2f}, {0.5f, 0.5f}, 1, -1, 1, {1.5f, -1.5f}, -1, 1, 2},
      {"dirY 0 never moves or turns on y", {0, 1.4f}, {0.1f, 5}, 1, 0, 10, {1.0f, 1.4f}, 1, 0, 0},
      {"dirX 0 likewise on x", {1.4f, 0}, {5, 0.1f}, 0, 1, 3, {1.4f, 0.3f}, 0, 1, 0},
  };
  for (const MoveCase& c : cases) {
    // A fresh level for each case.
    TearDown();
    SetUp();
    PlatformMoveAction* mover = Mover(c.at, c.delta, c.dirX, c.dirY);
    Steps(c.steps);
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(MovedAt().x, c.expected.x, 1e-5f);
    EXPECT_NEAR(MovedAt().y, c.expected.y, 1e-5f);
    EXPECT_EQ(mover->dirX, c.dirXAfter);
    EXPECT_EQ(mover->dirY, c.dirYAfter);
    EXPECT_EQ(notices, c.notices);
  }
}

TEST_F(PlatformMoveActionTest, RangeIsHalfTheDifferenceOfTheRectanglesAndDepthBecomesZero) {
  PlatformMoveAction* mover = Mover({0, 0}, {0.1f, 0}, 1, 0);
  // Only z is changed here, to prove that a step writes depth 0 instead of keeping the 3.
  moved->transform().setPosition({0, 0, 3});
  Steps(1);
  EXPECT_FLOAT_EQ(mover->sizeDeltaX, 1.5f);
  EXPECT_FLOAT_EQ(mover->sizeDeltaY, 1.5f);
  EXPECT_FLOAT_EQ(MovedAt().z, 0);
}

TEST_F(PlatformMoveActionTest, TurnsRaiseNoNoticeWithoutNeedMoveEnd) {
  PlatformMoveAction* mover = Mover({1.2f, 1.2f}, {0.5f, 0.5f}, 1, 1);
  // The flag gates the notice alone; the direction must still turn.
  mover->needMoveEnd = false;
  Steps(1);
  EXPECT_EQ(mover->dirX, -1);
  EXPECT_EQ(notices, 0);
}

TEST_F(PlatformMoveActionTest, AHandlerStoppingTheMoverKeepsTheTurningStepsPlace) {
  PlatformMoveAction* mover = Mover({1.2f, 0}, {0.5f, 0}, 1, 0);
  // The handler runs inside the turning step. The place 1.5 must still be written after it
  // switches the mover off, or the object would stay at 1.2; the two later steps must then change
  // nothing.
  mover->OnMoveEndHor.Subscribe("stop", [mover] { mover->SetActive(false); });
  Steps(3);
  EXPECT_NEAR(MovedAt().x, 1.5f, 1e-5f);
  EXPECT_FALSE(mover->isActive);
}

TEST_F(PlatformMoveActionTest, StopsStartsAndResetsItsDirections) {
  PlatformMoveAction* mover = Mover({0, 0}, {0.1f, 0.1f}, 1, -1);
  // Has to be set before the first step, since it decides whether the mover starts out active.
  mover->beginActive = false;
  Steps(2);
  EXPECT_NEAR(MovedAt().x, 0, 1e-6f) << "beginActive false holds it at the start";
  mover->SetActive(true);
  Steps(1);
  EXPECT_NEAR(MovedAt().x, 0.1f, 1e-5f);
  // Both directions are overwritten by hand, so the reset has to bring back the 1 and -1 the mover
  // started with.
  mover->dirX = -1;
  mover->dirY = 1;
  mover->SetDefaultDir();
  EXPECT_EQ(mover->dirX, 1);
  EXPECT_EQ(mover->dirY, -1);
}

TEST_F(PlatformMoveActionTest, TheFigureFlipsInTheFirstStepToTheRightAndAtEachHorizontalTurn) {
  // Two steps of 0.25 lead from 1.0 to 1.25 and then to the end at 1.5, so the first flip and the
  // turn's flip fall in separate steps.
  PlatformMoveAction* mover = Mover({1.0f, 0}, {0.25f, 0}, 1, 0);
  eng::GameObject* figure = eng::CreateObject("figure", moved);
  mover->trFlipHor = figure;
  Steps(1);
  EXPECT_TRUE(mover->isFaceRight);
  EXPECT_FLOAT_EQ(figure->transform().localScale().x, -1) << "a mover starting right flips at once";
  Steps(1);  // reaches 1.5 and turns
  EXPECT_FALSE(mover->isFaceRight);
  EXPECT_FLOAT_EQ(figure->transform().localScale().x, 1);
  Steps(3);
  EXPECT_FLOAT_EQ(figure->transform().localScale().x, 1) << "no flip while the direction holds";
}

TEST_F(PlatformMoveActionTest, AMoverStartingLeftKeepsItsFigure) {
  // isFaceRight is false from the start, so a mover heading left already agrees with its figure
  // and needs no flip.
  PlatformMoveAction* mover = Mover({0, 0}, {0.1f, 0}, -1, 0);
  eng::GameObject* figure = eng::CreateObject("figure", moved);
  mover->trFlipHor = figure;
  Steps(2);
  EXPECT_FALSE(mover->isFaceRight);
  EXPECT_FLOAT_EQ(figure->transform().localScale().x, 1);
}

TEST_F(PlatformMoveActionTest, ShowsTheNextFrameOnEveryImageEverySpeedAnimSteps) {
  // Zero deltas keep the object at the centre, away from any turn, so only the animation advances.
  PlatformMoveAction* mover = Mover({0, 0}, {0, 0}, 1, 1);
  auto* a = eng::CreateObject("light_a", moved)->AddComponent<eng::SpriteRenderer>();
  auto* b = eng::CreateObject("light_b", moved)->AddComponent<eng::SpriteRenderer>();
  mover->isAnimActive = true;
  mover->speedAnim = 3;
  mover->imgChangeList = {a, b};
  mover->sprChange = {eng::Sprite::Load("coin"), eng::Sprite::Load("spike"), eng::Sprite::Load("bullet_cane_0")};
  // Frame shown after each step (-1: none yet).
  const int expected[] = {-1, -1, 0, 0, 0, 1, 1, 1, 2, 2, 2, 0};
  // With speedAnim 3 the first frame appears after step 3 and the next after 6 and 9; step 12
  // wraps from frame 2 back to 0.
  for (int step = 1; step <= 12; ++step) {
    Steps(1);
    const int frame = expected[step - 1];
    if (frame < 0) {
      // Until the first change the images keep the empty sprite they were created with.
      EXPECT_EQ(a->sprite, nullptr) << "after step " << step;
      continue;
    }
    EXPECT_EQ(a->sprite, mover->sprChange[static_cast<size_t>(frame)]) << "after step " << step;
    EXPECT_EQ(b->sprite, mover->sprChange[static_cast<size_t>(frame)]) << "after step " << step;
  }
}

TEST_F(PlatformMoveActionTest, SceneLimitsWarnOnceAndSkipOnlyTheirStep) {
  PlatformMoveAction* noFrames = Mover({0, 0}, {0.1f, 0}, 1, 0);
  noFrames->isAnimActive = true;
  // This mover gets no objActive, so it has nothing to measure a range against.
  eng::GameObject* noObject = Rect("mover_empty", 400, 100, 5, 0);
  noObject->AddComponent<PlatformMoveAction>()->deltaPos = {0.1f, 0};
  Steps(5);
  EXPECT_EQ(Warnings("PlatformMoveAction \"mover\": frame animation without frames"), 1);
  EXPECT_NEAR(MovedAt().x, 0.5f, 1e-5f) << "the mover still moves";
  EXPECT_EQ(Warnings("PlatformMoveAction \"mover_empty\": no range"), 1);
  // From here `moved` dangles and MovedAt must not be called; the mover is expected to notice the
  // loss by itself and warn once over three steps.
  eng::Destroy(moved);
  Steps(3);
  EXPECT_EQ(Warnings("PlatformMoveAction \"mover\": objActive is gone"), 1);
}

}  // namespace
}  // namespace platform_test
