// The shipped hero templates: how each form is put together, and how the
// standard form plays in a small level with a floor, a one-way platform and
// a hook.
#include <algorithm>
#include <string>

#include "engine/animation/animator_controller.h"
#include "engine/core/world.h"
#include "player_test_support.h"
#include "services/common/object_names.h"

namespace player_test {
namespace {

using eng::GameObject;

// Variant order of the level: the four forms in Abilitys order, then the
// car_ufo ride and the grix form.
const char* const kHeroTemplates[] = {
    "obj_player_standart", "obj_player_arrow",   "obj_player_tank",
    "obj_player_cane",     "obj_player_cat_ufo", "obj_player_grix",
};
// Index of obj_player_cat_ufo in kHeroTemplates; it has to change with the order of that array.
constexpr int kRideIndex = 4;
// The shipped forms are tuned for a view 2 units high: a body box of
// 0.21 x 0.33, a run of about 2.2 units a second, a jump just under a unit.
constexpr float kFormHalfHeight = 0.165f;

class PlayerTemplatesTest : public PlayerTest {
 protected:
  // Height of the body's lower edge, taking the body box as centred on the object. A form at rest
  // gives the top of whatever it stands on, so tests can compare it with kFloorTop or a platform's
  // top.
  float Feet(PlayerController& pc) { return pc.transform().position().y - kFormHalfHeight; }
};

TEST_F(PlayerTemplatesTest, EveryFormIsCompleteAndOnlyTheRideIsAPlayerCat) {
  // Three units between the forms put them at x = 0 to 15, clear of each other and still over the
  // floor, which ends at 20.
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(kHeroTemplates[i]);
    PlayerController* pc = Spawn(kHeroTemplates[i], {i * 3.0f, 1});
    ASSERT_NE(pc, nullptr);
    GameObject* hero = pc->gameObject();
    const bool isRide = i == kRideIndex;
    EXPECT_EQ(hero->tag(), "player");
    // Comparing the search result with isRide checks both directions: the ride must carry the mark
    // and no other form may. The grix check below works the same way.
    EXPECT_EQ(hero->name().find(ObjectNames::kCatRideMark) != std::string::npos, isRide);
    EXPECT_EQ(hero->name().find("obj_player_grix") != std::string::npos, i == 5);

    GameObject* flip = hero->transform().Find(ObjectNames::kPlayerFlip);
    ASSERT_NE(flip, nullptr);
    EXPECT_EQ(flip->parent(), hero);
    EXPECT_EQ(pc->trFlip.get(), flip);
    ASSERT_TRUE(pc->ownRB);
    EXPECT_EQ(pc->ownRB->gameObject(), hero);
    ASSERT_TRUE(pc->checkGround);
    ASSERT_TRUE(pc->animatorPlayerTrunk);
    EXPECT_TRUE(pc->animatorPlayerTrunk->HasParameter(PlayerController::kFlagShot));
    ASSERT_TRUE(pc->animatorPlayerHead);
    EXPECT_TRUE(pc->animatorPlayerHead->HasParameter(PlayerController::kFlagSurprise));
    EXPECT_TRUE(pc->animatorPlayerHead->HasParameter(PlayerController::kFlagDamage));
    // The template stores the gravity twice, on the body and as the hero's default, and the two
    // must agree.
    EXPECT_FLOAT_EQ(pc->ownRB->gravityScale(), pc->defaultGravity);
    EXPECT_FLOAT_EQ(pc->ownRB->mass(), 1);

    // The ride is held to vertical speed, no hook sensor and no gravity. Legs and hands are
    // required of the other forms only, so a missing legs animator is no failure for it.
    if (isRide) {
      EXPECT_GT(pc->playerVerMaxSpeed, 0) << "the ride flies and cannot jump";
      EXPECT_FALSE(pc->objHook);
      EXPECT_FLOAT_EQ(pc->defaultGravity, 0);
    } else {
      EXPECT_EQ(pc->playerVerMaxSpeed, PlayerController::kNoVerticalControl);
      EXPECT_TRUE(pc->objHook);
      ASSERT_TRUE(pc->animatorPlayerLegs);
      EXPECT_TRUE(pc->animatorPlayerLegs->HasParameter(PlayerController::kFlagWalk));
      EXPECT_TRUE(pc->animatorPlayerLegs->HasParameter(PlayerController::kFlagJumpState));
      EXPECT_TRUE(pc->animatorPlayerLegs->HasParameter(PlayerController::kFlagHungState));
      EXPECT_TRUE(pc->objHand2);
      EXPECT_TRUE(pc->objHand2Hung);
      EXPECT_GT(pc->jumpForceCurrent, 0);
    }
  }
  // The start steps run in these frames, so a form that logs an error while looking for its parts
  // is caught here.
  Steps(3);
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
}

TEST_F(PlayerTemplatesTest, StandardFormRunsAndJumpsAboutAUnitHighInUnderASecond) {
  // Placed 0.01 above its resting height, the form does not start inside the floor; the ten steps
  // let it settle before anything is measured.
  PlayerController* pc = Spawn("obj_player_standart", {0, kFormHalfHeight + 0.01f});
  ASSERT_NE(pc, nullptr);
  Steps(10);
  ASSERT_TRUE(pc->checkGround->IsGrounded());
  EXPECT_NEAR(Feet(*pc), kFloorTop, 0.03f);

  pc->SetDirectionMove(1, false);
  // The distance covered in one second is the average speed in units a second, so it can be
  // compared with playerMaxSpeed directly. The tolerance of 0.1 has to cover the time taken to
  // reach full speed.
  const float x0 = pc->transform().position().x;
  Seconds(1);
  const float runSpeed = pc->transform().position().x - x0;
  EXPECT_NEAR(runSpeed, pc->playerMaxSpeed, 0.1f);
  EXPECT_GT(runSpeed, 2.0f) << "crosses the 2.67 unit wide view in just over a second";
  EXPECT_LT(runSpeed, 2.5f);
  EXPECT_TRUE(LegsFlag(*pc, PlayerController::kFlagWalk));
  // With true as the second argument the call ends the run; the direction does not send the hero
  // left.
  pc->SetDirectionMove(-1, true);

  Steps(2);
  // Taken after the hero has stopped, as the base from which the jump height is measured.
  const float standY = pc->transform().position().y;
  pc->PlayerJump();
  float apex = standY;
  int airSteps = 0;
  for (int i = 0; i < 200; ++i) {
    Steps(1);
    apex = std::max(apex, pc->transform().position().y);
    ++airSteps;
    // The ground sensor may still touch the floor in the first frames of the jump. Without the i >
    // 5 condition the loop could end at once, with hardly any height. The 200 frames only limit a
    // jump that never lands.
    if (i > 5 && pc->checkGround->IsGrounded()) break;
  }
  // Both values are centre heights, so half the body's height cancels out and the difference is
  // the rise of the feet.
  const float height = apex - standY;
  EXPECT_GT(height, 0.8f) << "clears a platform more than twice its own height up";
  EXPECT_LT(height, 1.0f) << "stays inside the 2 unit high view";
  // With steps of 0.02 s the two bounds allow 31 to 39 frames in the air.
  EXPECT_GT(airSteps * kStep, 0.6f);
  EXPECT_LT(airSteps * kStep, 0.8f) << "a snappy jump, well under a second in the air";
}

TEST_F(PlayerTemplatesTest, StandardFormJumpsUpThroughAPlatformAndLandsOnIt) {
  GameObject* platform = OneWayPlatform("platform", {2, 0.55f}, 3);  // top at 0.6
  (void)platform;
  // The platform spans x = 0.5 to 3.5, so the hero starts below its left edge and the run carries
  // it further under.
  PlayerController* pc = Spawn("obj_player_standart", {0.5f, kFormHalfHeight + 0.01f});
  ASSERT_NE(pc, nullptr);
  Steps(10);
  pc->SetDirectionMove(1, false);
  Steps(3);
  pc->PlayerJump();
  // Three steps before the jump and twelve after it, at about 2.2 units a second, are some 0.66
  // units. The hero is then near x = 1.2, well over the platform, when it stops steering.
  Steps(12);
  pc->SetDirectionMove(-1, true);  // stop over the platform
  Seconds(1.5f);
  EXPECT_TRUE(pc->checkGround->IsGrounded());
  EXPECT_NEAR(Feet(*pc), 0.6f, 0.03f) << "stands on the platform";

  // And walks off it back down to the floor.
  pc->SetDirectionMove(1, false);
  // About 3.3 units of running take the hero from near x = 1.2 past the right edge at 3.5, with
  // time left to fall.
  Seconds(1.5f);
  pc->SetDirectionMove(-1, true);
  Seconds(0.5f);
  EXPECT_NEAR(Feet(*pc), kFloorTop, 0.05f);
}

TEST_F(PlayerTemplatesTest, StandardFormCatchesAHookAboveItAndDropsToTheFloor) {
  GameObject* hook = Hook("hook_1", {0, 1.2f});  // as high as the level's hooks
  PlayerController* pc = Spawn("obj_player_standart", {0, kFormHalfHeight + 0.01f});
  ASSERT_NE(pc, nullptr);
  Steps(10);
  pc->PlayerJump();
  Seconds(1);
  ASSERT_TRUE(pc->GetHungState()) << "caught on the way down";
  // The test level's SetObjHook makes the hook the hero's parent, so this shows that the hero told
  // the level about the catch.
  EXPECT_EQ(pc->gameObject()->parent(), hook);

  Seconds(0.2f);
  // With the vertical direction at -1 the jump call lets go and drops. The legs test makes the
  // same call without it and jumps off instead. The direction is set back to 0 so that it does not
  // stay held.
  pc->SetDirectionVertical(-1);
  pc->PlayerJump();
  pc->SetDirectionVertical(0);
  Seconds(1);
  EXPECT_FALSE(pc->GetHungState()) << "the drop clears the hook before the block ends";
  EXPECT_NEAR(Feet(*pc), kFloorTop, 0.05f);
}

TEST_F(PlayerTemplatesTest, RideFliesWithoutGravityAndIgnoresHangRequests) {
  PlayerController* pc = Spawn("obj_player_cat_ufo", {0, 3});
  ASSERT_NE(pc, nullptr);
  Steps(10);
  EXPECT_NEAR(pc->transform().position().y, 3, 1e-3f) << "it hovers";
  pc->SetDirectionVertical(1);
  pc->SetDirectionMove(1, false);
  Seconds(0.5f);
  // Half a second at full speed from y = 3 and x = 0; the tolerance covers the start-up and the
  // rounding to whole frames.
  EXPECT_NEAR(pc->transform().position().y, 3 + 0.5f * pc->playerVerMaxSpeed, 0.1f);
  EXPECT_NEAR(pc->transform().position().x, 0.5f * pc->playerMaxSpeed, 0.1f);
  EXPECT_GT(pc->playerMaxSpeed, 2.0f) << "the ride keeps pace with the walking forms";
  EXPECT_LT(pc->playerMaxSpeed, 2.6f);
  pc->SetHungState(true);
  EXPECT_FALSE(pc->GetHungState());
  // Only SetObjHook adds to calls, so an empty list proves that the refused request never reached
  // the level.
  EXPECT_TRUE(level->calls.empty());
}

}  // namespace
}  // namespace player_test

namespace player_test {
namespace {

// Loads the controllers by name onto bare objects, so both extra heads are held to the same flags
// as player_head even if no template wears them at the start.
TEST_F(PlayerTemplatesTest, HeroAnimatorsCarryTheFlagsTheHeroSets) {
  struct Case {
    const char* controller;
    std::vector<const char*> flags;
  };
  const Case cases[] = {
      {"player_legs", {PlayerController::kFlagWalk, PlayerController::kFlagJumpState, PlayerController::kFlagHungState}},
      {"player_trunk", {PlayerController::kFlagShot}},
      {"player_trunk_ufo", {PlayerController::kFlagShot}},
      {"player_trunk_gun", {PlayerController::kFlagShot}},
      {"player_trunk_cane", {PlayerController::kFlagShot}},
      {"player_head", {PlayerController::kFlagSurprise, PlayerController::kFlagDamage}},
      {"player_head_extra_0", {PlayerController::kFlagSurprise, PlayerController::kFlagDamage}},
      {"player_head_extra_1", {PlayerController::kFlagSurprise, PlayerController::kFlagDamage}},
  };
  for (const Case& c : cases) {
    auto controller = eng::AnimatorController::Load(c.controller);
    // Checked before use, so a controller that cannot be loaded is reported by name.
    ASSERT_NE(controller, nullptr) << c.controller;
    GameObject* o = eng::CreateObject(c.controller);
    auto* animator = o->AddComponent<eng::Animator>();
    animator->setController(controller);
    for (const char* flag : c.flags) EXPECT_TRUE(animator->HasParameter(flag)) << c.controller << " " << flag;
  }
}

TEST_F(PlayerTemplatesTest, LegsPlayIdleWalkJumpAndHungAsTheHeroMoves) {
  // Three units to the side, the hook is out of reach during the idle and walk checks near x = 0.
  GameObject* hook = Hook("hook_1", {3, 1.2f});
  PlayerController* pc = Spawn("obj_player_standart", {0, kFormHalfHeight + 0.01f});
  ASSERT_NE(pc, nullptr);
  eng::Animator* legs = pc->animatorPlayerLegs.get();
  Steps(10);
  EXPECT_EQ(legs->currentStateName(), "idle");
  pc->SetDirectionMove(1, false);
  // The animator gets a few frames after each change of movement, since the state is read from the
  // running animation and not from the flag.
  Steps(5);
  EXPECT_EQ(legs->currentStateName(), "walk");
  pc->SetDirectionMove(-1, true);
  Steps(2);
  EXPECT_EQ(legs->currentStateName(), "idle");

  // Jump under the hook: in the air, then hanging.
  pc->gameObject()->transform().setPosition({3, kFormHalfHeight + 0.01f});
  // Lets the hero settle on the floor at its new place before it jumps.
  Steps(2);
  pc->PlayerJump();
  // Eight frames are 0.16 s of a jump that lasts over 0.6 s, so the hero is still clearly in the
  // air.
  Steps(8);
  EXPECT_EQ(legs->currentStateName(), "jump");
  Seconds(1);
  ASSERT_EQ(pc->objCurHook.get(), hook);
  ASSERT_TRUE(pc->GetHungState());
  Steps(2);
  EXPECT_EQ(legs->currentStateName(), "hung");
  pc->SetDirectionMove(1, false);  // hanging: only turns
  Steps(2);
  EXPECT_EQ(legs->currentStateName(), "hung");
  // The right direction set while hanging is still held, so the hero runs on after landing and the
  // legs end in "walk" until the direction is released.
  pc->PlayerJump();  // let go and jump off to the right
  Seconds(1.5f);
  EXPECT_FALSE(pc->GetHungState());
  EXPECT_EQ(legs->currentStateName(), "walk");
  pc->SetDirectionMove(-1, true);
  Steps(2);
  EXPECT_EQ(legs->currentStateName(), "idle");
}

}  // namespace
}  // namespace player_test
