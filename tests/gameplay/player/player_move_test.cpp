// Running, turning, input accumulation and the flying forms' vertical
// control.
#include <cmath>

#include "player_test_support.h"

namespace player_test {
namespace {

// Horizontal key presses and releases are summed in dirMove; on a step the sum is limited to -1 to
// 1 and handed to PlayerMove, which sets the body's speed, the facing and the walk flag. Vertical
// input is a single replaced value and drives the body in forms with a vertical speed. Most tests
// feed the input and then step, because nothing moves until a step applies it; a few call
// PlayerMove directly to see its effect at once.
class PlayerMoveTest : public PlayerTest {
 protected:
  // The facing shows as the sign of the pivot's x scale: 1 is right, -1 is left.
  float FlipScaleX(PlayerController& pc) { return pc.trFlip->transform().localScale().x; }
  float VelX(PlayerController& pc) { return pc.ownRB->velocity().x; }
};

// The second argument of SetDirectionMove marks a release, which is passed as the opposite of the
// key's direction: Left adds -1 when pressed and 1 when released, so the sum returns to 0.
TEST_F(PlayerMoveTest, RunsAtFullSpeedTurnsToTheInputAndWalksOnlyOnGround) {
  PlayerController* pc = StandingHero();
  pc->SetDirectionMove(-1, false);  // Left pressed
  Steps(10);
  EXPECT_FLOAT_EQ(VelX(*pc), -2.2f);
  EXPECT_FALSE(pc->GetFaceRight());
  EXPECT_FLOAT_EQ(FlipScaleX(*pc), -1);
  EXPECT_TRUE(LegsFlag(*pc, PlayerController::kFlagWalk));
  // Ten steps at 2.2 cover about 0.44, which leaves room for the bound of 0.3.
  EXPECT_LT(pc->transform().position().x, -0.3f) << "the body really moved";

  pc->SetDirectionMove(1, true);  // Left released
  Steps(2);
  EXPECT_FLOAT_EQ(VelX(*pc), 0);
  EXPECT_FALSE(LegsFlag(*pc, PlayerController::kFlagWalk));
  EXPECT_FALSE(pc->GetFaceRight()) << "stopping keeps the facing";

  pc->SetDirectionMove(1, false);  // Right pressed
  Steps(1);
  EXPECT_TRUE(pc->GetFaceRight());
  EXPECT_FLOAT_EQ(FlipScaleX(*pc), 1);

  // In the air the legs do not walk, though the hero still moves.
  pc->gameObject()->transform().setPosition({0, 5});
  Steps(1);
  EXPECT_FLOAT_EQ(VelX(*pc), 2.2f);
  EXPECT_FALSE(LegsFlag(*pc, PlayerController::kFlagWalk));
  EXPECT_TRUE(LegsFlag(*pc, PlayerController::kFlagJumpState));
}

// The sum runs -1, 0, 1. Opposite keys cancel out, and letting one go leaves the other in effect
// without a new press.
TEST_F(PlayerMoveTest, HorizontalInputAccumulatesPressesAndReleases) {
  PlayerController* pc = StandingHero();
  pc->SetDirectionMove(-1, false);  // Left held
  pc->SetDirectionMove(1, false);   // Right pressed too
  Steps(2);
  EXPECT_EQ(pc->dirMove, 0);
  EXPECT_FLOAT_EQ(VelX(*pc), 0);
  pc->SetDirectionMove(1, true);  // Left released: walks right
  Steps(2);
  EXPECT_EQ(pc->dirMove, 1);
  EXPECT_FLOAT_EQ(VelX(*pc), 2.2f);
}

// After a reset the sum is 0, so the late release of Left would add 1 and start a walk with no key
// down. SetDirReset makes such a release ignored until the next press.
TEST_F(PlayerMoveTest, ReleaseOfAKeyHeldThroughADirectionResetIsDropped) {
  PlayerController* pc = StandingHero();
  pc->SetDirectionMove(-1, false);  // Left held
  pc->ResetDirectionMove();         // the level resets the hero...
  pc->SetDirReset(true);            // ...and its direction
  pc->SetDirectionMove(1, true);    // Left released afterwards
  Steps(2);
  EXPECT_EQ(pc->dirMove, 0) << "must not start a walk to the right";
  EXPECT_FLOAT_EQ(VelX(*pc), 0);

  // Left held through the reset, Right pressed, then Left released: 2, used as 1.
  pc->SetDirectionMove(-1, false);
  pc->ResetDirectionMove();
  pc->SetDirReset(true);
  pc->SetDirectionMove(1, false);  // Right pressed: accepted, ends the reset
  EXPECT_FALSE(pc->isDirReset);
  pc->SetDirectionMove(1, true);  // Left released
  // The sum is kept unlimited here: 0 after the reset, 1 for the press, 2 for the release of a
  // press that the reset had forgotten.
  EXPECT_EQ(pc->dirMove, 2);
  Steps(2);
  EXPECT_FLOAT_EQ(VelX(*pc), 2.2f) << "clamped where it is used";
  EXPECT_TRUE(LegsFlag(*pc, PlayerController::kFlagWalk));
}

TEST_F(PlayerMoveTest, StoppingMoveKeepsFacingAndClearsWalk) {
  PlayerController* pc = StandingHero();
  pc->SetDirectionMove(-1, false);
  Steps(3);
  pc->ResetDirectionMove();
  // Called directly so that the stop takes effect without a step. Zero has no direction, so the
  // facing is left as it was.
  pc->PlayerMove(0);
  EXPECT_FLOAT_EQ(VelX(*pc), 0);
  EXPECT_FALSE(LegsFlag(*pc, PlayerController::kFlagWalk));
  EXPECT_FALSE(pc->GetFaceRight());
}

// Speed scales with the input, 0.5 * 2.2 = 1.1, but the walk flag asks for the full value of 1.
TEST_F(PlayerMoveTest, WalkNeedsFullInputExactly) {
  PlayerController* pc = StandingHero();
  pc->SetHeadSurprise(true);
  pc->PlayerMove(0.5f);
  EXPECT_FLOAT_EQ(VelX(*pc), 1.1f);
  EXPECT_FALSE(LegsFlag(*pc, PlayerController::kFlagWalk));
  EXPECT_TRUE(pc->isHeadSurprise) << "only walking clears the surprise";
  pc->PlayerMove(1);
  EXPECT_TRUE(LegsFlag(*pc, PlayerController::kFlagWalk));
  EXPECT_FALSE(pc->isHeadSurprise);
  EXPECT_FALSE(pc->animatorPlayerHead->GetBool(PlayerController::kFlagSurprise));
}

// The facing lives on the flip pivot. Without one, GetFaceRight has to stay true through movement,
// SetFaceRight and Flip, while the speed still follows the input.
TEST_F(PlayerMoveTest, FormWithoutFlipPivotNeverTurns) {
  HeroSpec spec;
  spec.withFlip = false;
  PlayerController* pc = StandingHero(0, spec);
  pc->SetDirectionMove(-1, false);
  Steps(2);
  EXPECT_FLOAT_EQ(VelX(*pc), -2.2f);
  EXPECT_TRUE(pc->GetFaceRight());
  pc->SetFaceRight(false);
  pc->Flip();
  EXPECT_TRUE(pc->GetFaceRight()) << "keeps its facing even when asked";
}

TEST_F(PlayerMoveTest, SetFaceRightWritesExactUnitScaleAndKeepsTheOtherAxes) {
  PlayerController* pc = StandingHero();
  // The unusual y and z would be lost if the whole scale were overwritten instead of x alone.
  pc->trFlip->transform().setLocalScale({1, 0.8f, 0});
  pc->SetFaceRight(false);
  EXPECT_EQ(pc->trFlip->transform().localScale(), (eng::Vec3{-1, 0.8f, 0}));
  pc->SetFaceRight(false);  // already facing left: nothing
  EXPECT_EQ(pc->trFlip->transform().localScale(), (eng::Vec3{-1, 0.8f, 0}));
  pc->Flip();
  EXPECT_TRUE(pc->GetFaceRight());
  EXPECT_EQ(pc->trFlip->transform().localScale(), (eng::Vec3{1, 0.8f, 0}));
}

// With the reaction off the movement code does not run at all, so the speed is neither updated nor
// set to zero. The 2.2 from before the block survives, and the new Left input does not turn the
// hero.
TEST_F(PlayerMoveTest, NoInputReactionMeansNoMovementButPhysicsGoesOn) {
  PlayerController* pc = StandingHero();
  pc->SetDirectionMove(1, false);
  Steps(2);
  pc->SetInputReaction(false);
  // Lifted off the floor so that gravity has room to show.
  pc->gameObject()->transform().setPosition({0, 3});
  const float before = pc->transform().position().y;
  pc->SetDirectionMove(-1, false);
  Steps(5);
  EXPECT_FLOAT_EQ(VelX(*pc), 2.2f) << "the body keeps its velocity";
  EXPECT_LT(pc->transform().position().y, before) << "gravity still acts";
  EXPECT_TRUE(pc->GetFaceRight());
}

// A flying form: vertical speed follows the vertical input.
class FlyingFormTest : public PlayerMoveTest {
 protected:
  // Zero gravity and a start at height 3, off the floor, leave the input as the one thing that
  // changes the vertical speed, so exact values can be compared.
  PlayerController* Flyer() {
    HeroSpec spec;
    spec.name = "obj_player_flyer";
    spec.verMaxSpeed = 5;
    spec.gravity = 0;
    spec.withHook = false;
    return MakeHero({0, 3}, spec);
  }
};

// The speed is the input times verMaxSpeed, and an input of 0 brakes to 0 instead of letting the
// body drift.
TEST_F(FlyingFormTest, VerticalInputDrivesTheVerticalSpeed) {
  PlayerController* pc = Flyer();
  pc->SetDirectionVertical(1);
  Steps(3);
  EXPECT_FLOAT_EQ(pc->ownRB->velocity().y, 5);
  pc->SetDirectionVertical(-1);
  Steps(3);
  EXPECT_FLOAT_EQ(pc->ownRB->velocity().y, -5);
  pc->SetDirectionVertical(0);
  Steps(3);
  EXPECT_FLOAT_EQ(pc->ownRB->velocity().y, 0);
}

// SetDirectionVertical replaces the value, unlike the horizontal sum, so a release cannot be
// undone by adding. It needs to know which keys are still down.
TEST_F(FlyingFormTest, ReleasingOneVerticalKeyKeepsTheOtherHeldKeyInCharge) {
  PlayerController* pc = Flyer();
  const float startY = pc->transform().position().y;
  pc->SetDirectionVertical(1);   // Up pressed
  pc->SetDirectionVertical(-1);  // Down pressed while Up is held
  pc->ReleaseDirectionVertical(/*upHeld=*/true, /*downHeld=*/false);  // Down released
  Steps(10);
  EXPECT_EQ(pc->dirVer, 1);
  EXPECT_FLOAT_EQ(pc->ownRB->velocity().y, 5) << "Up is still held: keep rising";
  // Ten steps at 5 rise about 1.0, twice the bound.
  EXPECT_GT(pc->transform().position().y, startY + 0.5f);

  struct Case {
    bool upHeld, downHeld;
    float before, after;
  };
  // With no key held the result is 0, with one held it is that key's direction, and with both held
  // the earlier value stays.
  const Case cases[] = {
      {false, false, 1, 0}, {false, false, -1, 0}, {true, false, -1, 1},
      {false, true, 1, -1}, {true, true, -1, -1},  {true, true, 1, 1},
  };
  for (const Case& c : cases) {
    pc->dirVer = c.before;
    pc->ReleaseDirectionVertical(c.upHeld, c.downHeld);
    EXPECT_EQ(pc->dirVer, c.after) << "up " << c.upHeld << " down " << c.downHeld << " from " << c.before;
  }
}

// The default form has no vertical control, so its vertical speed is left to gravity and Up cannot
// hold it in the air.
TEST_F(FlyingFormTest, WalkingFormIgnoresVerticalInput) {
  PlayerController* pc = StandingHero();
  pc->gameObject()->transform().setPosition({0, 4});
  pc->SetDirectionVertical(1);
  Steps(5);
  EXPECT_LT(pc->ownRB->velocity().y, -1) << "it falls as before";
}

TEST_F(PlayerMoveTest, MissingBodyAndGroundSensorAreReportedOnceAndSkipped) {
  PlayerController* pc = MakeHero({0, 2});
  // The references are taken away after the hero is built, so the steps, the jump and both hang
  // calls all meet the missing parts.
  pc->ownRB = nullptr;
  pc->checkGround = nullptr;
  pc->SetDirectionMove(1, false);
  Steps(5);
  pc->PlayerJump();
  pc->SetHungState(true);
  pc->SetHungState(false);
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
  int bodyWarnings = 0, sensorWarnings = 0;
  for (const auto& l : log.lines()) {
    if (l.text.find("has no body (ownRB)") != std::string::npos) ++bodyWarnings;
    if (l.text.find("has no ground sensor (checkGround)") != std::string::npos) ++sensorWarnings;
  }
  // Several calls run into the same gap, yet one warning per part is expected; a warning on each
  // step would flood the log.
  EXPECT_EQ(bodyWarnings, 1);
  EXPECT_EQ(sensorWarnings, 1);
}

}  // namespace
}  // namespace player_test
