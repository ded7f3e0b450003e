// Jumping: when a jump is accepted, the 0.1 s lock, the push from rest, the
// sound, and the forms that cannot jump.
#include "engine/core/time.h"
#include "player_test_support.h"

namespace player_test {
namespace {

// PlayerJump does its work at once: it takes the lock, stops the body and queues a force that the
// next physics step uses up. The tests therefore read the pending force between the call and the
// step, and the resulting speed after it. A refused jump is told from an accepted one by the lock,
// the force and the count of sound requests.
class PlayerJumpTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    AddServicesWithAudio();
  }
  // This reads zero again after a physics step, so it has to be called before stepping.
  float PendingUp(PlayerController& pc) { return pc.ownRB->pendingForce().y; }
};

TEST_F(PlayerJumpTest, AcceptedJumpStartsFromRestPushesOnceAndPlaysTheSound) {
  PlayerController* pc = StandingHero();
  // Both parts are non-zero to show that the jump drops sideways speed as well as the fall.
  pc->ownRB->setVelocity({3, -2});
  pc->SetHeadSurprise(true);
  pc->PlayerJump();
  EXPECT_FALSE(pc->isAllowedJump);
  EXPECT_EQ(pc->ownRB->velocity(), (eng::Vec2{0, 0}));
  EXPECT_EQ(pc->ownRB->bodyType(), eng::RigidbodyType2D::Dynamic);
  EXPECT_FLOAT_EQ(PendingUp(*pc), 270);
  EXPECT_FALSE(pc->isHeadSurprise);
  EXPECT_EQ(SoundRequests("jump"), 1);

  Steps(1);
  EXPECT_FLOAT_EQ(PendingUp(*pc), 0) << "a force for one step, not a lasting push";
  EXPECT_GT(pc->ownRB->velocity().y, 5) << "270 over one 0.02 s step on mass 1, less one step of gravity";
  EXPECT_LT(pc->ownRB->velocity().y, 5.4f);
  Steps(10);
  EXPECT_GT(pc->transform().position().y, kHeroHalfHeight + 0.6f);
}

TEST_F(PlayerJumpTest, SecondJumpWithinTheLockIsRefused) {
  PlayerController* pc = StandingHero();
  pc->PlayerJump();
  // The opposite force brings the sum to 0. If the hero left the ground, the second jump would be
  // refused for being in the air and the lock would go untested.
  pc->ownRB->AddForce({0, -pc->jumpForceCurrent});  // cancel the push so the hero stays grounded
  Steps(1);
  ASSERT_TRUE(pc->checkGround->IsGrounded());
  pc->PlayerJump();
  EXPECT_FLOAT_EQ(PendingUp(*pc), 0) << "refused: the lock of 0.1 s holds";
  EXPECT_EQ(SoundRequests("jump"), 1);

  // Together with the step above this makes 0.12 s, past the lock of 0.1 s.
  Seconds(0.1f);
  EXPECT_TRUE(pc->isAllowedJump);
  ASSERT_TRUE(pc->checkGround->IsGrounded());
  pc->PlayerJump();
  EXPECT_FLOAT_EQ(PendingUp(*pc), pc->jumpForceCurrent);
  EXPECT_EQ(SoundRequests("jump"), 2);
}

TEST_F(PlayerJumpTest, JumpLockWaitsWhileTimeIsStopped) {
  PlayerController* pc = StandingHero();
  pc->PlayerJump();
  eng::Time::setTimeScale(0);
  // Thirty frames of 0.02 s are 0.6 s, six times the lock, so a timer on unscaled time would have
  // run out.
  for (int i = 0; i < 30; ++i) engine().RunFrame(kStep);
  EXPECT_FALSE(pc->isAllowedJump);
  eng::Time::setTimeScale(1);
  Seconds(0.1f);
  EXPECT_TRUE(pc->isAllowedJump);
}

// A refusal leaves isAllowedJump true, so an early press does not delay the next valid jump. The
// sound count at the end covers both heroes.
TEST_F(PlayerJumpTest, JumpIsRefusedInTheAirAndWithoutInputReaction) {
  PlayerController* pc = MakeHero({0, 5});
  Steps(2);
  pc->PlayerJump();
  EXPECT_TRUE(pc->isAllowedJump) << "refused jumps take no lock";
  EXPECT_FLOAT_EQ(PendingUp(*pc), 0);

  PlayerController* grounded = StandingHero(4);
  grounded->SetInputReaction(false);
  grounded->PlayerJump();
  EXPECT_TRUE(grounded->isAllowedJump);
  EXPECT_FLOAT_EQ(PendingUp(*grounded), 0);
  EXPECT_EQ(SoundRequests("jump"), 0);
}

TEST_F(PlayerJumpTest, FlyingFormTakesTheLockButNeitherPushNorSound) {
  HeroSpec spec;
  // A vertical speed makes this a flying form. Its jump is accepted, and so takes the lock, but
  // stops before the push and the sound.
  spec.verMaxSpeed = 5;
  spec.withHook = false;
  PlayerController* pc = StandingHero(0, spec);
  pc->PlayerJump();
  EXPECT_FALSE(pc->isAllowedJump);
  EXPECT_FLOAT_EQ(PendingUp(*pc), 0);
  EXPECT_EQ(SoundRequests("jump"), 0);
}

TEST_F(PlayerJumpTest, LegsJumpStateFollowsAirTimeAndTheClipEventEndsIt) {
  PlayerController* pc = StandingHero();
  EXPECT_FALSE(LegsFlag(*pc, PlayerController::kFlagJumpState));
  pc->PlayerJump();
  Steps(8);
  EXPECT_TRUE(LegsFlag(*pc, PlayerController::kFlagJumpState));
  // The hero is still in the air here, so the event clears the flag by itself, without waiting for
  // the landing.
  pc->EndStateJump();
  EXPECT_FALSE(LegsFlag(*pc, PlayerController::kFlagJumpState));
  Seconds(2);
  EXPECT_TRUE(pc->checkGround->IsGrounded());
  EXPECT_FALSE(LegsFlag(*pc, PlayerController::kFlagJumpState)) << "landed";
}

}  // namespace
}  // namespace player_test
