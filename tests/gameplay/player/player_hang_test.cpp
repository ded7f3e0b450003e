// Hanging on hooks: catching a hook while falling, letting go, the drop that
// blocks re-hanging, and the form that never changes its hanging state.
#include "engine/core/world.h"
#include "player_test_support.h"

namespace player_test {
namespace {

using eng::GameObject;

// A catch needs several things at once: a hook inside the sensor box, a downward velocity, no
// ground under the ground sensor and no running drop lock. SetHungState then asks the level to
// carry the hero, which makes him a child of the hook, switches off gravity and swaps the hands;
// leaving undoes all this and puts him back under the plane. The tests remove one condition at a
// time or leave the hook in different ways. The level's calls list records what it was asked for,
// "null" meaning no hook.
class PlayerHangTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    AddServicesWithAudio();
    hook = Hook("hook_1", {0, 4});
  }
  // A hero falling onto the hook from just above it; hangs after one frame.
  PlayerController* HangingHero(const HeroSpec& spec = {}) {
    PlayerController* pc = MakeHero({0, 0}, spec);
    PlaceSensorAboveHook(*pc, *hook);
    // The velocity has to point down, since overlapping the hook is not enough for a catch.
    pc->ownRB->setVelocity({0, -3});
    Steps(2);
    return pc;
  }
  GameObject* hook = nullptr;
};

// One entry in the level's list shows that the hook is requested on the catch and not again on the
// next step, although the sensor still overlaps it.
TEST_F(PlayerHangTest, FallingOntoAHookCatchesIt) {
  PlayerController* pc = HangingHero();
  ASSERT_TRUE(pc->GetHungState());
  EXPECT_EQ(pc->objCurHook.get(), hook);
  EXPECT_EQ(pc->gameObject()->parent(), hook) << "the level carried the hero to the hook";
  EXPECT_EQ(level->calls, std::vector<std::string>{"hook_1"});
  EXPECT_FLOAT_EQ(pc->ownRB->gravityScale(), 0);
  EXPECT_EQ(pc->ownRB->velocity(), (eng::Vec2{0, 0}));
  EXPECT_TRUE(LegsFlag(*pc, PlayerController::kFlagHungState));
  EXPECT_TRUE(pc->objHand2Hung->activeSelf());
  EXPECT_FALSE(pc->objHand2->activeSelf());

  const float y = pc->transform().position().y;
  Steps(30);
  EXPECT_NEAR(pc->transform().position().y, y, 1e-4f) << "no gravity while hanging";
}

TEST_F(PlayerHangTest, HangingHeroFollowsAMovingHook) {
  PlayerController* pc = HangingHero();
  ASSERT_TRUE(pc->GetHungState());
  const eng::Vec3 before = pc->transform().position();
  // The hook goes from (0, 4) to (2, 5), and the hero, being its child, must shift by the same 2
  // and 1.
  hook->transform().setPosition({2, 5});
  Steps(3);
  EXPECT_NEAR(pc->transform().position().x, before.x + 2, 1e-3f);
  EXPECT_NEAR(pc->transform().position().y, before.y + 1, 1e-3f);
}

TEST_F(PlayerHangTest, RisingThroughAHookDoesNotCatchIt) {
  PlayerController* pc = MakeHero({0, 0});
  PlaceSensorAboveHook(*pc, *hook, -0.12f);  // sensor box already overlapping the hook from below
  pc->ownRB->setGravityScale(0);
  // defaultGravity is what leaving a hook writes back to the body. With both at 0 the upward speed
  // stays constant during the rise.
  pc->defaultGravity = 0;
  pc->ownRB->setVelocity({0, 2});
  Steps(1);
  // Without a hook in the sensor box the refusals below would prove nothing, so this is asserted
  // first.
  ASSERT_TRUE(pc->objHook->AllowHung(pc->objCurHook)) << "the hook is inside the sensor box";
  for (int i = 0; i < 10; ++i) {
    Steps(1);
    EXPECT_FALSE(pc->GetHungState());
  }
  pc->ownRB->setVelocity({0, 0});
  Steps(3);
  EXPECT_FALSE(pc->GetHungState()) << "standing still is not falling";
}

// This isolates the ground condition: hook in reach and falling are both asserted on each pass, so
// contact with the floor is what remains to refuse the catch.
TEST_F(PlayerHangTest, FallingPastAHookWhileTheGroundSensorTouchesGroundDoesNotCatchIt) {
  // Feet 0.028 above the floor, sinking slowly: the ground sensor (0.03 deep)
  // already touches the floor while the body, not yet in contact (the
  // boxes' skins meet at 0.02), still falls past a hook.
  const float heroY = kFloorTop + kHeroHalfHeight + 0.028f;
  // The hook is centred on the height of the hero's hook sensor, and x = 5 keeps it away from
  // hook_1 at x = 0.
  GameObject* lowHook = Hook("low_hook", {5, heroY + kHookSensorY});
  PlayerController* pc = MakeHero({5, heroY});
  pc->ownRB->setGravityScale(0);
  pc->defaultGravity = 0;
  pc->ownRB->setVelocity({0, -0.1f});
  // At 0.1 per second a 0.02 s step sinks 0.002, so three steps bring the gap from 0.028 to 0.022.
  // That is still above the 0.02 at which the skins meet and the fall would end.
  for (int i = 0; i < 3; ++i) {
    Steps(1);
    ASSERT_LT(pc->ownRB->velocity().y, 0) << "still falling";
    ASSERT_TRUE(pc->checkGround->IsGrounded());
    ASSERT_TRUE(pc->objHook->AllowHung(pc->objCurHook));
    EXPECT_EQ(pc->objCurHook.get(), lowHook);
    EXPECT_FALSE(pc->GetHungState());
  }
}

// The input still reaches the facing while hanging, but no velocity may come of it; the position
// is therefore compared exactly.
TEST_F(PlayerHangTest, HangingHeroTurnsWithTheInputButDoesNotMove) {
  PlayerController* pc = HangingHero();
  ASSERT_TRUE(pc->GetHungState());
  const eng::Vec3 at = pc->transform().position();
  pc->SetDirectionMove(-1, false);
  Steps(10);
  EXPECT_FALSE(pc->GetFaceRight());
  EXPECT_EQ(pc->transform().position(), at);
  pc->SetDirectionMove(1, true);  // released: 0 keeps the facing
  Steps(2);
  EXPECT_FALSE(pc->GetFaceRight());
  pc->SetDirectionMove(1, false);
  Steps(2);
  EXPECT_TRUE(pc->GetFaceRight());
}

// Down decides what the jump does on a hook: with it held, the hero is released without push or
// sound, and hanging is locked. Without the lock he would be caught again at once, since he falls
// with the hook still in his sensor.
TEST_F(PlayerHangTest, JumpWithDownHeldOnlyDropsAndBlocksRehangingFor015s) {
  PlayerController* pc = HangingHero();
  ASSERT_TRUE(pc->GetHungState());
  const float hungY = pc->transform().position().y;
  pc->SetDirectionVertical(-1);  // Down held
  pc->PlayerJump();
  EXPECT_FALSE(pc->GetHungState());
  EXPECT_EQ(pc->gameObject()->parent(), plane) << "back under 50_plane";
  EXPECT_FLOAT_EQ(pc->ownRB->gravityScale(), pc->defaultGravity);
  EXPECT_FALSE(pc->isAllowedHung);
  EXPECT_FLOAT_EQ(pc->ownRB->pendingForce().y, 0) << "a drop, not a jump";
  EXPECT_EQ(SoundRequests("jump"), 0);
  EXPECT_TRUE(pc->objHand2->activeSelf());
  EXPECT_FALSE(LegsFlag(*pc, PlayerController::kFlagHungState));

  // Still over the hook while it falls, but the lock keeps it from hanging.
  Seconds(0.1f);
  // The hook is still in reach and he is falling, so the lock alone explains why he is not
  // hanging.
  EXPECT_TRUE(pc->objHook->AllowHung(pc->objCurHook));
  EXPECT_FALSE(pc->GetHungState());
  EXPECT_LT(pc->transform().position().y, hungY);
  // 0.1 + 0.06 = 0.16 s, just past the lock of 0.15 s.
  Seconds(0.06f);
  EXPECT_TRUE(pc->isAllowedHung);
}

TEST_F(PlayerHangTest, RehangsOnceTheDropLockEndsWhileStillOverTheHook) {
  // The box is 3 high, so the sensor is still over the hook after the whole lock. An ordinary hook
  // could be passed by then.
  GameObject* tall = Hook("tall_hook", {6, 4}, {0.2f, 3});
  PlayerController* pc = MakeHero({0, 0});
  PlaceSensorAboveHook(*pc, *tall);
  pc->ownRB->setVelocity({0, -3});
  Steps(2);
  ASSERT_EQ(pc->objCurHook.get(), tall);
  pc->SetDirectionVertical(-1);
  pc->PlayerJump();
  // 0.14 s is inside the lock and 0.14 + 0.04 = 0.18 s is outside it. Down is still held at that
  // point, so the key does not prevent a catch; it matters when jump is pressed.
  Seconds(0.14f);
  EXPECT_FALSE(pc->GetHungState());
  Seconds(0.04f);
  EXPECT_TRUE(pc->GetHungState()) << "the block lasts 0.15 s only";
}

// A hanging hero may jump although no ground is under him. This way out takes no drop lock: the
// upward speed alone keeps the hook from catching him again.
TEST_F(PlayerHangTest, JumpWithoutDownLeavesTheHookAndJumps) {
  PlayerController* pc = HangingHero();
  ASSERT_TRUE(pc->GetHungState());
  pc->PlayerJump();
  EXPECT_FALSE(pc->GetHungState());
  EXPECT_EQ(pc->gameObject()->parent(), plane);
  EXPECT_TRUE(pc->isAllowedHung);
  EXPECT_FLOAT_EQ(pc->ownRB->pendingForce().y, pc->jumpForceCurrent);
  EXPECT_EQ(SoundRequests("jump"), 1);
  Steps(3);
  EXPECT_GT(pc->ownRB->velocity().y, 0);
  EXPECT_FALSE(pc->GetHungState()) << "rising past the hook again does not catch it";
}

// The call is not skipped for a hero who is not hanging: the level is still told "null" and
// gravity is written back to defaultGravity.
TEST_F(PlayerHangTest, LeavingIsDoneTheSameWayWhenNotHanging) {
  PlayerController* pc = StandingHero();
  pc->ownRB->setGravityScale(1);
  pc->SetHungState(false);
  EXPECT_EQ(level->calls, std::vector<std::string>{"null"});
  EXPECT_FLOAT_EQ(pc->ownRB->gravityScale(), pc->defaultGravity);
}

TEST_F(PlayerHangTest, PlayerCatFormNeverChangesItsHangState) {
  HeroSpec spec;
  // The spec differs from the default in its name alone, so the name is what marks this form.
  spec.name = "obj_player_cat_ufo(Clone)";
  PlayerController* pc = StandingHero(3, spec);
  // A parent other than the plane makes an unwanted return to the plane visible.
  GameObject* carrier = eng::CreateObject("carrier", plane);
  pc->gameObject()->transform().SetParent(carrier, true);
  pc->ownRB->setVelocity({1, 0});
  const float gravity = pc->ownRB->gravityScale();

  // Both directions are tried, and hanging once more after the release, because either branch
  // could touch the parent, gravity, velocity or hands.
  for (bool hung : {true, false, true}) {
    pc->SetHungState(hung);
    EXPECT_FALSE(pc->GetHungState());
    EXPECT_EQ(pc->gameObject()->parent(), carrier) << "stays where the level put it";
    EXPECT_FLOAT_EQ(pc->ownRB->gravityScale(), gravity);
    EXPECT_EQ(pc->ownRB->velocity(), (eng::Vec2{1, 0}));
    EXPECT_FALSE(LegsFlag(*pc, PlayerController::kFlagHungState));
    EXPECT_TRUE(pc->objHand2->activeSelf());
    EXPECT_FALSE(pc->objHand2Hung->activeSelf());
  }
  EXPECT_TRUE(level->calls.empty());
}

TEST_F(PlayerHangTest, FormWithoutHookSensorNeverHangsByItself) {
  HeroSpec spec;
  spec.withHook = false;
  PlayerController* pc = MakeHero({0, 0}, spec);
  // There is no sensor to place, so the position is worked out by hand: the sensor would sit 0.05
  // above the hook's centre. At a speed of 2 or more, ten steps carry him at least 0.4 down, past
  // it.
  pc->gameObject()->transform().setPosition({0, 4 - kHookSensorY + 0.05f});
  pc->ownRB->setVelocity({0, -2});
  Steps(10);
  EXPECT_FALSE(pc->GetHungState());
}

TEST_F(PlayerHangTest, HookGoingAwayLetsTheHeroFallWhenTheLevelSaysSo) {
  PlayerController* pc = HangingHero();
  ASSERT_TRUE(pc->GetHungState());
  // The level's reaction to a vanished hook is SetHungState(false).
  pc->SetHungState(false);
  // The hero is a child of the hook until he lets go, so the release comes first and the hook is
  // destroyed without him under it.
  eng::Destroy(hook);
  Steps(10);
  EXPECT_FALSE(pc->GetHungState());
  EXPECT_EQ(pc->gameObject()->parent(), plane);
  EXPECT_LT(pc->ownRB->velocity().y, 0);
}

}  // namespace
}  // namespace player_test
