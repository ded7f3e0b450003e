// The trolley's ride: roll, fall, vanish, come back, re-arm its zone; and
// the hero hanging on an arrow stuck in it.
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/hazards/detect_manager.h"
#include "gameplay/hazards/trolley_detect_activator.h"
#include "gameplay/platforms/platform_move_action.h"
#include "gameplay/platforms/platform_translate.h"
#include "gameplay/projectiles/bullet_arrow.h"
#include "hazard_fixture.h"
#include "services/common/object_names.h"

namespace hazard_test {
namespace {

// Sends the hero through a zone to start a trolley, then steps and waits through the roll, the
// fall, the hidden time and the return. The zone tells the trolley of an entry, the trolley sets
// the mover going, and the end of the track makes it let go and later hide and come back. The
// tests follow this by the body type, the active flag and the level's recorded calls. Riders and
// the hero hang on the trolley as child objects, so they must be moved out before it hides or its
// arrows are destroyed.
class TrolleyTest : public HazardTest {
 protected:
  // A 400-wide track at (0, 0) whose 100-wide trolley starts at its left
  // end (-1.5, 0) and rolls 0.1 per step to the right end (1.5, 0), reached
  // in 30 steps; its zone is at (6, 0).
  void SetUp() override {
    HazardTest::SetUp();
    // Rect sizes count 1/100 of a world unit: the trolley's centre can travel (400 - 100) / 100 =
    // 3 units, from -1.5 to 1.5, which is 30 steps of 0.1.
    eng::GameObject* track = Rect("track", 400, 40, 0, 0);
    mover = track->AddComponent<PlatformMoveAction>();
    body = Rect("trolley", 100, 40, -1.5f, 0);
    body->setTag(ObjectTags::kGroundPlatform);
    rigidbody = body->AddComponent<eng::Rigidbody2D>();
    // Static while it rides; the change to Dynamic is the sign of release that RollToTheEnd waits
    // for.
    rigidbody->setBodyType(eng::RigidbodyType2D::Static);
    collider = body->AddComponent<eng::BoxCollider2D>();
    collider->setSize({100, 40});
    mover->objActive = body;
    mover->deltaPos = {0.1f, 0};
    mover->dirY = 0;
    mover->needMoveEnd = true;
    // The mover stands still until the zone starts the ride.
    mover->beginActive = false;

    // A child of the trolley, so it travels with it; riders become children of this strip.
    eng::GameObject* strip = eng::CreateObject("trolley_carrier", body);
    strip->AddComponent<eng::RectTransform>()->sizeDelta = {100, 40};
    strip->AddComponent<eng::BoxCollider2D>()->setIsTrigger(true);
    carrier = strip->AddComponent<PlatformTranslate>();
    carrier->trPlatform = strip;

    eng::GameObject* zoneObj = Rect("zone", 100, 100, 6, 0);
    zoneObj->AddComponent<eng::BoxCollider2D>()->setIsTrigger(true);
    zone = zoneObj->AddComponent<DetectManager>();

    trolley = eng::CreateObject("trolley_ride", plane)->AddComponent<TrolleyDetectActivator>();
    trolley->moveAction = mover;
    trolley->platformObj = body;
    trolley->translate = carrier;
    trolley->detectManager = zone;
    trolley->soundActiveId = "trolley_loop";
    trolley->soundEndId = "trolley_stop";
    // The link goes both ways: the zone needs the trolley to start a ride, the trolley needs the
    // zone to arm it again on its return.
    zone->activator = trolley;
    Steps(1);
  }
  void HeroTo(float x, float y) {
    hero->transform().setPosition({x, y, 0});
    Steps(2);
  }
  // Hero into the zone and out again: the ride starts.
  void StartRide() {
    HeroTo(6, 0);
    // The zone spans x 5.5 to 6.5, so -20 is well outside, and the hero is also clear of the
    // track.
    HeroTo(-20, 0);
  }
  // Steps until the trolley has let go of the track (at most 40).
  bool RollToTheEnd() {
    // The type is tested before each step, so the loop ends with the trolley just released; 40
    // leaves 10 steps to spare over the 30 of the track.
    for (int i = 0; i < 40; ++i) {
      if (rigidbody->bodyType() == eng::RigidbodyType2D::Dynamic) return true;
      Steps(1);
    }
    return false;
  }
  // An arrow stuck in the trolley, with the hero hanging on it.
  BulletArrow* HangOnArrow() {
    eng::GameObject* arrow = eng::CreateObject("arrow", plane);
    // The arrow gets its first step far from everything, so it touches nothing before it is put
    // into the trolley.
    arrow->transform().setPosition({30, 30, 0});
    auto* bullet = arrow->AddComponent<BulletArrow>();
    bullet->hitEffectSample = Sample("arrow_hit");
    Steps(1);
    arrow->transform().SetParent(body, true);
    arrow->transform().setPosition(body->transform().position());
    arrow->setTag(ObjectTags::kHook);
    // As a child of the arrow the hero would be destroyed together with it unless released first.
    hero->transform().SetParent(arrow, true);
    return bullet;
  }

  PlatformMoveAction* mover = nullptr;
  eng::GameObject* body = nullptr;
  eng::Rigidbody2D* rigidbody = nullptr;
  eng::BoxCollider2D* collider = nullptr;
  PlatformTranslate* carrier = nullptr;
  DetectManager* zone = nullptr;
  TrolleyDetectActivator* trolley = nullptr;
};

TEST_F(TrolleyTest, TheWholeRideOnScaledTime) {
  EXPECT_EQ(trolley->begiPos, (eng::Vec3{-1.5f, 0, 0}));
  StartRide();
  EXPECT_TRUE(mover->isActive);
  EXPECT_EQ(level->calls, (std::vector<std::string>{"loop:trolley_loop"}));

  ASSERT_TRUE(RollToTheEnd());
  // The tolerance is half a step of 0.1.
  EXPECT_NEAR(body->transform().position().x, 1.5f, 0.05f);
  EXPECT_TRUE(collider->isTrigger()) << "it falls through everything";
  EXPECT_FALSE(mover->isActive);
  EXPECT_EQ(mover->OnMoveEndHor.Count(), 0) << "it listens for the first end only";
  EXPECT_EQ(level->Calls("loop"), (std::vector<std::string>{"loop:trolley_loop", "loop_stop"}));
  EXPECT_EQ(level->Count("sound:trolley_stop"), 1);

  // The waits start at the stop. Unpaused time so far is 0.4 s, short of the 0.5 s for hiding; the
  // 0.15 s after the pause brings it to 0.55 s.
  Seconds(0.4f);
  EXPECT_TRUE(body->activeSelf());
  EXPECT_LT(body->transform().position().y, 0) << "it falls";
  eng::Time::setTimeScale(0);
  // Longer than both waits together (0.5 + 2 s), so a wait on unscaled time would show here.
  Seconds(3);
  EXPECT_TRUE(body->activeSelf()) << "the waits stand still while paused";
  eng::Time::setTimeScale(1);
  Seconds(0.15f);
  EXPECT_FALSE(body->activeSelf()) << "hidden 0.5 s after the stop";

  // The return is due 0.5 + 2 = 2.5 s after the stop. This reaches 0.55 + 1.8 = 2.35 s, still
  // hidden; the next 0.25 s reaches 2.6 s.
  Seconds(1.8f);
  EXPECT_FALSE(body->activeSelf());
  EXPECT_TRUE(zone->isDetected);
  Seconds(0.25f);
  ASSERT_TRUE(body->activeSelf()) << "back 2 s later";
  EXPECT_EQ(body->transform().position(), trolley->begiPos);
  EXPECT_EQ(rigidbody->bodyType(), eng::RigidbodyType2D::Static);
  EXPECT_FALSE(collider->isTrigger());
  EXPECT_EQ(mover->dirX, 1);
  EXPECT_FALSE(mover->isActive) << "it waits for the next ride";
  EXPECT_FALSE(zone->isDetected) << "its zone is armed again";

  StartRide();
  EXPECT_EQ(level->Count("loop:trolley_loop"), 2) << "the next entry starts a new ride";
  EXPECT_TRUE(mover->isActive);
}

TEST_F(TrolleyTest, TheZoneDoesNotRestartARideUnderWay) {
  StartRide();
  Steps(5);
  // StartRide takes 2 + 2 steps, so at most 4 + 5 + 4 = 13 of the 30 steps have passed and the
  // trolley is still rolling.
  StartRide();
  EXPECT_EQ(level->Count("loop:trolley_loop"), 1);
}

TEST_F(TrolleyTest, RidersGoBackUnderThePlaneBeforeItHides) {
  StartRide();
  eng::GameObject* box = Body("box", ObjectTags::kBox, 30, 30);
  // Made a rider by hand, with its world position kept, so the test needs no contact with the
  // strip.
  box->transform().SetParent(carrier->gameObject(), true);
  ASSERT_TRUE(RollToTheEnd());
  Seconds(0.55f);
  EXPECT_EQ(box->parent(), plane);
  // A child of a hidden object is inactive too, so this fails if the box is still under the
  // trolley when it hides.
  EXPECT_TRUE(box->activeInHierarchy());
  EXPECT_EQ(carrier->transform().childCount(), 0);
}

TEST_F(TrolleyTest, AnArrowInTheTrolleyDiesAtTheStopAndLetsTheHeroGo) {
  StartRide();
  BulletArrow* arrow = HangOnArrow();
  // The reference turns null when the object is destroyed, which a plain pointer could not show.
  eng::Ref<eng::GameObject> arrowObj = arrow->gameObject();
  ASSERT_TRUE(RollToTheEnd());
  EXPECT_EQ(level->Count("hook:arrow"), 1) << "Dead() tells the level first";
  EXPECT_EQ(hero->parent(), plane);
  // The hero is already free before this step, in which the arrow's destruction is carried out.
  Steps(1);
  EXPECT_FALSE(arrowObj);
  EXPECT_TRUE(level->hero) << "the hero is not destroyed with it";
  EXPECT_EQ(CountNamed("arrow_hit(Clone)"), 1);
}

TEST_F(TrolleyTest, AHeroHangingOnAnArrowThatStuckDuringTheFallIsLetGo) {
  StartRide();
  ASSERT_TRUE(RollToTheEnd());
  // An arrow sticks in the falling trolley and the hero grabs it.
  eng::Ref<eng::GameObject> hook = eng::CreateObject("late_arrow", body);
  // It has the hook tag but no BulletArrow, so letting the hero go cannot rest on the arrow's
  // Dead().
  hook->setTag(ObjectTags::kHook);
  hero->transform().SetParent(hook.get(), true);

  Seconds(0.55f);
  ASSERT_FALSE(body->activeSelf());
  EXPECT_EQ(hero->parent(), plane) << "let go before the trolley hides";
  EXPECT_TRUE(hero->activeInHierarchy());

  // The hook is inside the hidden trolley, so the hero is inactive again; the return has to free
  // it before the hook is destroyed.
  hero->transform().SetParent(hook.get(), true);  // still holding on when it returns
  Seconds(2);
  ASSERT_TRUE(body->activeSelf());
  Steps(1);
  EXPECT_FALSE(hook) << "the stuck arrow goes at the return";
  EXPECT_TRUE(level->hero) << "the hero is not destroyed with it";
  EXPECT_EQ(hero->parent(), plane);
}

TEST_F(TrolleyTest, ATrolleyWithoutItsPiecesWarnsAndSkipsTheirSteps) {
  eng::Destroy(collider);
  trolley->translate = nullptr;
  Steps(1);
  StartRide();
  ASSERT_TRUE(mover->isActive);
  // RollToTheEnd would wait for a Dynamic body, but the release is skipped without a collider, so
  // the mover's own flag is watched.
  for (int i = 0; i < 40 && mover->isActive; ++i) Steps(1);
  EXPECT_FALSE(mover->isActive) << "the mover still stops";
  EXPECT_EQ(Warnings("the body has no physics body or box collider"), 1);
  Seconds(0.55f);
  EXPECT_EQ(Warnings("no translate"), 1);
  EXPECT_FALSE(body->activeSelf());
  Seconds(2);
  EXPECT_TRUE(body->activeSelf());
  EXPECT_FALSE(zone->isDetected);

  // The zone was armed again by the return above, so this entry does reach the trolley.
  trolley->moveAction = nullptr;
  StartRide();
  EXPECT_EQ(Warnings("no moveAction"), 1);
}

}  // namespace
}  // namespace hazard_test
