// Solid contacts: Enter/Stay/Exit with the other collider, contact points,
// ignored pairs and one-way platforms.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/platform_effector2d.h"
#include "physics_probe.h"

namespace eng::test {
namespace {

class CollisionsTest : public PhysicsTest {};

TEST_F(CollisionsTest, LandingReportsTheOtherColliderWithPointsAndNormalsPerSide) {
  GameObject* floor = Box("floor", {0, -0.5f}, {10, 1});
  floor->setTag("ground");
  PhysicsProbe* floorProbe = Probe(floor, "floor");
  GameObject* crate = Box("crate", {0, 1});
  Rigidbody2D* rb = Body(crate);
  PhysicsProbe* crateProbe = Probe(crate, "crate");
  // The crate's underside starts 0.5 above the floor's top at y = 0 and lands after about 0.32 s,
  // or 16 steps. The other 24 or so leave ample room for more than ten Stay calls.
  Steps(40);
  EXPECT_EQ(Count("crate: collision enter floor"), 1);
  EXPECT_EQ(Count("floor: collision enter crate"), 1);
  EXPECT_GT(Count("crate: collision stay floor"), 10);
  // Without a label in front, the fragment matches exit lines from either probe.
  EXPECT_EQ(Count("collision exit"), 0);

  ASSERT_EQ(crateProbe->collisionEnters.size(), 1u);
  // As the crate receives it, collider, gameObject and rigidbody describe the floor, while the
  // fields starting with other describe the crate itself. The floor has no body, so rigidbody is
  // null.
  const Collision2D& c = crateProbe->collisionEnters[0];
  EXPECT_EQ(c.gameObject, floor);
  EXPECT_EQ(c.collider->tag(), "ground");
  EXPECT_EQ(c.otherCollider->gameObject(), crate);
  EXPECT_EQ(c.rigidbody, nullptr);
  EXPECT_EQ(c.otherRigidbody, rb);
  ASSERT_EQ(c.contactCount(), 2);
  EXPECT_NEAR(c.contacts[0].normal.y, 1, 1e-4f) << "points from the floor to the crate";
  EXPECT_NEAR(c.contacts[0].point.y, 0, 0.05f);
  // This is the floor's velocity minus the crate's: 0 - (-3) is about +3 on landing. The floor's
  // own report has the sign reversed, as its normal does.
  EXPECT_GT(c.relativeVelocity.y, 1.0f) << "the floor approaches the falling crate";
  ASSERT_EQ(floorProbe->collisionEnters.size(), 1u);
  EXPECT_NEAR(floorProbe->collisionEnters[0].contacts[0].normal.y, -1, 1e-4f);
  EXPECT_LT(floorProbe->collisionEnters[0].relativeVelocity.y, -1.0f);

  // Writing the transform lifts the crate clear of the floor, and one step is enough for both
  // sides to get their Exit.
  crate->transform().setPosition({0, 5, 0});
  Steps(1);
  EXPECT_EQ(Count("crate: collision exit floor"), 1);
  EXPECT_EQ(Count("floor: collision exit crate"), 1);
}

// The hero has the body and the feet have the only collider. Each carries a probe, and each must
// be called once for the same contact.
TEST_F(CollisionsTest, CallsReachTheBodyObjectOfAChildCollider) {
  Box("floor", {0, -0.5f}, {10, 1});
  GameObject* hero = CreateObject("hero");
  hero->transform().setPosition({0, 1, 0});
  Body(hero);
  Probe(hero, "hero");
  GameObject* feet = Box("feet", {0, 0}, {0.5f, 0.5f}, hero);
  feet->transform().setLocalPosition({0, -0.25f, 0});
  Probe(feet, "feet");
  Steps(40);
  EXPECT_EQ(Count("hero: collision enter floor"), 1);
  EXPECT_EQ(Count("feet: collision enter floor"), 1);
  // The feet's center is 0.25 below the hero and their half height is 0.25, so their underside is
  // 0.5 below the hero, which comes to rest at y = 0.5.
  EXPECT_NEAR(hero->transform().position().y, 0.5f, 0.03f);
}

TEST_F(CollisionsTest, TypeSwitchesAndShapeRebuildsKeepTheContact) {
  Box("floor", {0, -0.5f}, {10, 1});
  Probe(CreateObject("spy"), "spy");
  GameObject* crate = Box("crate", {0, 0.5f});
  Rigidbody2D* rb = Body(crate);
  Probe(crate, "crate");
  Steps(20);
  ASSERT_EQ(Count("crate: collision enter floor"), 1);
  // Both type switches and the resize happen before the step, so any contact lost on the way would
  // show as an Exit and a second Enter. The width goes through 1.00, 1.01 and 1.02.
  for (int i = 0; i < 3; ++i) {
    rb->setBodyType(RigidbodyType2D::Kinematic);
    rb->setBodyType(RigidbodyType2D::Dynamic);
    crate->GetComponent<BoxCollider2D>()->setSize({1.0f + 0.01f * i, 1});
    Steps(1);
  }
  EXPECT_EQ(Count("crate: collision enter floor"), 1);
  EXPECT_EQ(Count("collision exit"), 0);
}

TEST_F(CollisionsTest, IgnoredPairsFallThroughEachOther) {
  GameObject* floor = Box("floor", {0, -0.5f}, {10, 1});
  Probe(floor, "floor");
  GameObject* ghost = Box("ghost", {0, 1});
  Body(ghost);
  // Set before the first step, so the pair never gets to touch. The crate beside the ghost shows
  // that only this pair is ignored and the floor stays solid for others.
  Physics2D::IgnoreCollision(floor->GetComponent<Collider2D>(), ghost->GetComponent<Collider2D>());
  GameObject* crate = Box("crate", {3, 1});
  Body(crate);
  Steps(50);
  // One second of free fall is about 4.9 units, from 1 to near -3.9.
  EXPECT_LT(ghost->transform().position().y, -2.0f);
  EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.03f);
  EXPECT_EQ(Count("floor: collision enter ghost"), 0);
  EXPECT_EQ(Count("floor: collision enter crate"), 1);
}

TEST_F(CollisionsTest, IgnoringATouchingPairEndsItsContactAtOnce) {
  GameObject* floor = Box("floor", {0, -0.5f}, {10, 1});
  Probe(floor, "floor");
  GameObject* crate = Box("crate", {0, 0.5f});
  Body(crate);
  Steps(10);
  ASSERT_EQ(Count("floor: collision enter crate"), 1);
  // The pair is already in contact here, so ignoring it has to end that contact with an Exit and
  // let the crate drop through: 30 steps of fall are about 1.8 units from 0.5.
  Physics2D::IgnoreCollision(floor->GetComponent<Collider2D>(), crate->GetComponent<Collider2D>());
  Steps(1);
  EXPECT_EQ(Count("floor: collision exit crate"), 1);
  Steps(30);
  EXPECT_LT(crate->transform().position().y, 0);
}

// The platform is one-way only with both parts in place: the collider flagged for effector use and
// an enabled effector on the same object. Its top is at y = 0.25 and its underside at -0.25.
class OneWayTest : public CollisionsTest {
 protected:
  void SetUp() override {
    CollisionsTest::SetUp();
    platform = Box("platform", {0, 0}, {4, 0.5f});
    platform->GetComponent<Collider2D>()->setUsedByEffector(true);
    effector = platform->AddComponent<PlatformEffector2D>();
  }
  GameObject* Jumper(Vec2 at, Vec2 velocity) {
    GameObject* o = Box("jumper", at, {0.5f, 0.5f});
    Body(o)->setVelocity(velocity);
    return o;
  }
  GameObject* platform = nullptr;
  PlatformEffector2D* effector = nullptr;
};

TEST_F(OneWayTest, SolidFromAbove) {
  GameObject* j = Jumper({0, 2}, {0, 0});
  Steps(60);
  EXPECT_NEAR(j->transform().position().y, 0.25f + 0.25f, 0.03f);
}

TEST_F(OneWayTest, PassableFromBelowThenSolidOnceAbove) {
  GameObject* j = Jumper({0, -1.5f}, {0, 9});  // rises about 4 units, lands on the top
  // Three seconds cover the whole flight: about 0.92 s up to y = 2.6, then 0.65 s down to the top,
  // where the jumper rests at 0.25 + 0.25.
  Steps(150);
  EXPECT_NEAR(j->transform().position().y, 0.5f, 0.03f);
}

TEST_F(OneWayTest, PassableFromTheSide) {
  GameObject* j = Jumper({-4, 0}, {8, 0});
  // Without gravity the jumper stays level with the platform's middle and meets its side at x =
  // -2. Unhindered it travels 8 * 1.2 = 9.6 units, to 5.6.
  j->GetComponent<Rigidbody2D>()->setGravityScale(0);
  Steps(60);
  EXPECT_GT(j->transform().position().x, 3.0f);
}

TEST_F(OneWayTest, DisabledEffectorOrUnflaggedColliderIsSolidFromBelow) {
  effector->setEnabled(false);
  GameObject* j = Jumper({0, -1.5f}, {0, 9});
  Steps(40);
  // A jumper stopped by the underside cannot rise above -0.25 - 0.25 = -0.5. One that passed
  // through would be near y = 2.5 after these 40 steps.
  EXPECT_LT(j->transform().position().y, -0.4f);
  effector->setEnabled(true);
  // Now the effector is on and the flag off, so each of the two conditions is tested alone. The
  // second jumper starts at x = 1.5, clear of the first.
  platform->GetComponent<Collider2D>()->setUsedByEffector(false);
  GameObject* k = Jumper({1.5f, -1.5f}, {0, 9});
  Steps(40);
  EXPECT_LT(k->transform().position().y, -0.4f);
}

}  // namespace
}  // namespace eng::test
