// Rigidbody2D: forces, impulses, mass, body types, transform sync.
#include <gtest/gtest.h>

#include "engine/core/type_builder.h"
#include "physics_probe.h"

namespace eng::test {
namespace {

// Expected values use this step length: a body at speed v covers v * kDt per step, so 2 units per
// second over 10 steps is 0.4 units.
constexpr float kDt = 0.02f;

class BodiesTest : public PhysicsTest {};

// Expected change is force * kDt / mass: {20, 100} on mass 1 gives {0.4, 2.0}, and on mass 2 half
// of that.
struct ForceCase {
  const char* name;
  Vec2 force;
  float mass;
  Vec2 colliderSize;  // mass must not depend on it
  Vec2 expectedDv;
};

class OneStepForceTest : public BodiesTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(OneStepForceTest, ForceActsForExactlyOneStep) {
  const ForceCase& c = GetParam();
  GameObject* o = Box("hero", {0, 0}, c.colliderSize);
  Rigidbody2D* rb = Body(o);
  rb->setGravityScale(0);
  // Cases of mass 1 leave the mass unset, so they check the default. If mass came from the
  // collider's area, the 10 by 4 box would gain far less speed than the 1 by 1 box.
  if (c.mass != 1) rb->setMass(c.mass);
  Steps(1);
  rb->AddForce(c.force);
  EXPECT_EQ(rb->velocity(), Vec2(0, 0)) << "a force waits for the step";
  Steps(1);
  EXPECT_NEAR(rb->velocity().x, c.expectedDv.x, 1e-4f);
  EXPECT_NEAR(rb->velocity().y, c.expectedDv.y, 1e-4f);
  // With gravity off nothing else changes the velocity. A force that stayed on would act three
  // more times and take 0.4 to 1.6.
  Steps(3);
  EXPECT_NEAR(rb->velocity().x, c.expectedDv.x, 1e-4f) << "the force was cleared after its step";
  EXPECT_NEAR(rb->velocity().y, c.expectedDv.y, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, OneStepForceTest,
                         ::testing::Values(ForceCase{"knockBack", {20, 100}, 1, {1, 1}, {0.4f, 2.0f}},
                                           ForceCase{"largeColliderStillMassOne", {20, 100}, 1, {10, 4}, {0.4f, 2.0f}},
                                           ForceCase{"heavier", {20, 100}, 2, {1, 1}, {0.2f, 1.0f}},
                                           ForceCase{"lighterLeft", {-50, 0}, 0.5f, {0.2f, 0.2f}, {-2.0f, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The velocity is read with no step after AddForce, so the change must come from the call itself:
// {2, -8} on mass 4 gives {0.5, -2}. The second impulse adds to the first, hence twice dv.
TEST_F(BodiesTest, ImpulseChangesVelocityAtOnceByForceOverMass) {
  struct Case {
    float mass;
    Vec2 impulse;
    Vec2 dv;
  } cases[] = {{1, {3, 4}, {3, 4}}, {4, {2, -8}, {0.5f, -2}}};
  float x = 0;
  for (const Case& c : cases) {
    // Each case's box sits 10 units further along (10, then 20), because bodies of earlier cases
    // stay in the world and must not touch the new one.
    Rigidbody2D* rb = Body(Box("b", {x += 10, 0}));
    rb->setGravityScale(0);
    rb->setMass(c.mass);
    Steps(1);
    rb->AddForce(c.impulse, ForceMode2D::Impulse);
    EXPECT_NEAR(rb->velocity().x, c.dv.x, 1e-5f);
    EXPECT_NEAR(rb->velocity().y, c.dv.y, 1e-5f);
    rb->AddForce(c.impulse, true);  // the bool spelling means the same
    EXPECT_NEAR(rb->velocity().x, 2 * c.dv.x, 1e-5f);
  }
}

// After one step the full body has -9.81 * 0.02 = -0.1962 and the half-scaled one -0.0981. The
// boxes stand 5 units apart, so no contact disturbs the values.
TEST_F(BodiesTest, GravityPullsDynamicBodiesOnlyScaledByGravityScale) {
  Rigidbody2D* full = Body(Box("full", {0, 0}));
  Rigidbody2D* half = Body(Box("half", {5, 0}));
  half->setGravityScale(0.5f);
  Rigidbody2D* kinematic = Body(Box("kin", {10, 0}), RigidbodyType2D::Kinematic);
  Steps(1);
  EXPECT_NEAR(full->velocity().y, -9.81f * kDt, 1e-4f);
  EXPECT_NEAR(half->velocity().y, -9.81f * kDt * 0.5f, 1e-4f);
  EXPECT_EQ(kinematic->velocity(), Vec2(0, 0));
  EXPECT_EQ(Physics2D::gravity(), Vec2(0, -9.81f));
}

TEST_F(BodiesTest, MassSurvivesBodyTypeSwitches) {
  // The 3 by 3 collider makes a lost mass show up: a mass worked out from its area at density 1
  // would be 9, and the impulse of 2 would give about 0.22 instead of 1.0.
  Rigidbody2D* rb = Body(Box("b", {0, 0}, {3, 3}));
  rb->setGravityScale(0);
  rb->setMass(2);
  Steps(1);
  rb->setBodyType(RigidbodyType2D::Kinematic);
  Steps(1);
  rb->setBodyType(RigidbodyType2D::Dynamic);
  // No step runs between the switch back to Dynamic and the impulse, so the mass of 2 has to be in
  // force as soon as the type changes.
  rb->AddForce({2, 0}, ForceMode2D::Impulse);
  EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-5f);
  EXPECT_FLOAT_EQ(rb->mass(), 2);
}

// Zero and negative values are both refused, each with its own warning, and the mass stays at the
// default of 1.
TEST_F(BodiesTest, BadMassIsRefusedWithAWarning) {
  Rigidbody2D* rb = Body(Box("b", {0, 0}));
  rb->setMass(0);
  rb->setMass(-1);
  EXPECT_FLOAT_EQ(rb->mass(), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

TEST_F(BodiesTest, WrittenTransformMovesTheBodyAndKeepsItsVelocity) {
  GameObject* o = Box("b", {0, 0});
  Rigidbody2D* rb = Body(o);
  rb->setGravityScale(0);
  rb->setVelocity({1, 0});
  Steps(1);
  // The write lands between two steps. The next step must start from it and still apply the
  // velocity, ending at 5 + 1 * 0.02 = 5.02; a body that ignored the write would end near 0.04.
  o->transform().setPosition({5, 5, 0});
  Steps(1);
  EXPECT_NEAR(o->transform().position().x, 5 + kDt, 1e-4f);
  EXPECT_NEAR(o->transform().position().y, 5, 1e-4f);
  EXPECT_NEAR(rb->velocity().x, 1, 1e-5f);
}

// A mover writing its object's position every fixed update, as game code
// moves platforms and hooks.
class BodiesMover : public Component {
  ENG_COMPONENT(BodiesMover)
 public:
  Vec2 perStep{0.1f, 0};
  // The body is moved only through its transform, with no velocity set: ten fixed updates of 0.1
  // bring the platform to x = 1.0.
  void FixedUpdate() override { transform().setPosition(transform().position() + Vec3(perStep)); }
};
ENG_REGISTER_COMPONENT(BodiesMover);

TEST_F(BodiesTest, ChildBodiesFollowAParentMovedByCodeOrByVelocity) {
  // A rider parented to a platform moved by code.
  GameObject* platform = Box("platform", {0, 0}, {4, 0.5f});
  Body(platform, RigidbodyType2D::Kinematic);
  platform->AddComponent<BodiesMover>();
  GameObject* rider = Box("rider", {0, 1}, {1, 1}, platform);
  rider->transform().setLocalPosition({0, 1, 0});
  // Gravity is off so that the rider keeps its height without support, and the only motion left to
  // see is what it takes from its parent.
  Body(rider)->setGravityScale(0);
  // A hero hanging under a hook that moves by its own kinematic velocity.
  GameObject* hook = Box("hook", {10, 5}, {0.2f, 0.2f});
  Body(hook, RigidbodyType2D::Kinematic)->setVelocity({2, 0});
  GameObject* hero = Box("hero", {0, 0}, {1, 1}, hook);
  // Box writes a world position, so the local offset has to be set after it. This puts the hero
  // one unit below the hook, at (10, 4), whatever position Box was given.
  hero->transform().setLocalPosition({0, -1, 0});
  Body(hero)->setGravityScale(0);

  Steps(10);
  EXPECT_NEAR(rider->transform().position().x, platform->transform().position().x, 1e-3f);
  EXPECT_NEAR(platform->transform().position().x, 1.0f, 1e-3f);
  EXPECT_NEAR(rider->transform().position().y, 1, 1e-3f);
  // Ten steps at 2 units per second add 0.4, so the hook ends at 10.4 and the hero must share that
  // x.
  EXPECT_NEAR(hook->transform().position().x, 10 + 2 * 10 * kDt, 1e-3f);
  EXPECT_NEAR(hero->transform().position().x, hook->transform().position().x, 1e-3f);
  EXPECT_NEAR(hero->transform().localPosition().y, -1, 1e-3f);
}

TEST_F(BodiesTest, AKinematicBodyAtRestHoldsWhatLandsOnItAndMovesOnceGivenAVelocity) {
  GameObject* platform = Box("platform", {0, 0}, {4, 0.5f});
  Probe(platform, "platform");
  Rigidbody2D* lift = Body(platform, RigidbodyType2D::Kinematic);
  GameObject* crate = Box("crate", {0, 1}, {1, 1});
  Body(crate);
  Steps(50);
  // The resting height is half the platform plus half the crate: 0.25 + 0.5 = 0.75. The wider
  // tolerance leaves room for the solver to settle.
  EXPECT_NEAR(crate->transform().position().y, 0.75f, 0.02f) << "it rests on the platform";
  EXPECT_NEAR(platform->transform().position().y, 0, 1e-6f);
  // Clearing drops the Enter and Stay lines of the first 50 steps, so the count below covers the
  // next three steps alone. Only the platform has a probe, so each step adds one line.
  PhysicsJournal().clear();
  Steps(3);
  EXPECT_EQ(Count("platform: collision stay crate"), 3) << "a resting pair keeps its Stay calls";

  lift->setVelocity({0, 1});
  Steps(10);
  EXPECT_NEAR(platform->transform().position().y, 10 * kDt, 1e-4f);
  EXPECT_NEAR(crate->transform().position().y, 0.75f + 10 * kDt, 0.03f) << "the crate rides up with it";
  // Angular velocity is in degrees per second: 90 for five steps of 0.02 turns the platform by 9
  // degrees. Zeroing the linear velocity with it keeps the height at 0.2 for the last check.
  lift->setAngularVelocity(90);
  lift->setVelocity({0, 0});
  Steps(5);
  EXPECT_NEAR(platform->transform().rotation(), 90 * 5 * kDt, 1e-2f);
  lift->setAngularVelocity(0);
  // The angle is stored before the extra steps, so that the check catches any turning left after
  // the angular velocity is zero.
  float turned = platform->transform().rotation();
  Steps(5);
  EXPECT_NEAR(platform->transform().rotation(), turned, 1e-4f);
  EXPECT_NEAR(platform->transform().position().y, 10 * kDt, 1e-4f);
}

TEST_F(BodiesTest, SettingsMadeWhileInactiveApplyOnActivation) {
  GameObject* o = Box("b", {0, 0});
  o->SetActive(false);
  Rigidbody2D* rb = Body(o);
  rb->setGravityScale(0);
  rb->setVelocity({3, 0});
  // The body has a velocity but its object is inactive, so these steps must not move it.
  Steps(2);
  EXPECT_EQ(o->transform().position(), Vec3(0, 0, 0));
  o->SetActive(true);
  // One active step covers 3 * 0.02 = 0.06. Time spent inactive is not made up: three steps' worth
  // would be 0.18.
  Steps(1);
  EXPECT_NEAR(o->transform().position().x, 3 * kDt, 1e-4f);
  o->SetActive(false);
  Steps(1);
  o->SetActive(true);
  // Read straight after activation with no step between, so the velocity must be back as soon as
  // SetActive returns.
  EXPECT_NEAR(rb->velocity().x, 3, 1e-5f) << "velocity kept across deactivation";
}

TEST_F(BodiesTest, BodyAddedAtRunTimeTakesOverAStaticCollider) {
  GameObject* o = Box("crate", {0, 5});
  Steps(3);
  EXPECT_EQ(o->transform().position(), Vec3(0, 5, 0)) << "no body: static";
  Body(o);
  Steps(5);
  // Free fall over five steps (0.1 s) is about 9.81 * 0.1 * 0.1 / 2 = 0.05 units, well past the
  // 0.01 margin.
  EXPECT_LT(o->transform().position().y, 5 - 0.01f);
  EXPECT_EQ(Physics2D::OverlapBoxAll({-1, 6}, {1, 7}).size(), 0u) << "no static copy left behind";
}

TEST_F(BodiesTest, ReparentingMovesAColliderBetweenStaticAndABody) {
  GameObject* crate = CreateObject("crate");
  crate->transform().setPosition({0, 10, 0});
  // The crate has a body but no collider of its own, so the plank becomes the body's only shape
  // once it is parented. Gravity then has no lever to turn it, and its x stays at 3.
  Rigidbody2D* rb = Body(crate);
  GameObject* plank = Box("plank", {3, 10}, {2, 0.2f});
  auto* plankCollider = plank->GetComponent<Collider2D>();
  Steps(1);
  EXPECT_EQ(plankCollider->attachedRigidbody(), nullptr);
  plank->transform().SetParent(crate);
  // Ten steps are 0.2 s, a fall of about 0.2 units, which takes the plank from 10 to below 9.9.
  Steps(10);
  EXPECT_EQ(plankCollider->attachedRigidbody(), rb);
  EXPECT_LT(plank->transform().position().y, 9.9f) << "falls with the crate";
  EXPECT_NEAR(plank->transform().position().x, 3, 1e-3f);
  plank->transform().SetParent(nullptr);
  // Taken after detaching and before stepping: a plank still tied to the crate's body would keep
  // falling from this height.
  float y = plank->transform().position().y;
  Steps(5);
  EXPECT_EQ(plankCollider->attachedRigidbody(), nullptr);
  EXPECT_FLOAT_EQ(plank->transform().position().y, y) << "static again";
  // A box of zero size tests the single point at the plank's center. Exactly one hit shows the
  // collider is back in the world and was not added twice.
  EXPECT_EQ(Physics2D::OverlapBoxAll({3, y}, {3, y}).size(), 1u);
}

TEST_F(BodiesTest, FrozenRotationStaysPut) {
  struct Case {
    bool freeze;
    // A free body turns 90 * 10 * 0.02 = 18 degrees; a frozen one stays at 0 although it is given
    // the same angular velocity.
    float expectedDegrees;
  } cases[] = {{false, 90 * 10 * kDt}, {true, 0}};
  for (const Case& c : cases) {
    GameObject* o = Box("spinner", {0, 0});
    Rigidbody2D* rb = Body(o);
    rb->setGravityScale(0);
    rb->setFreezeRotation(c.freeze);
    rb->setAngularVelocity(90);
    Steps(10);
    EXPECT_NEAR(o->transform().rotation(), c.expectedDegrees, 0.05f) << "freeze " << c.freeze;
    // Both cases use the origin, so the first spinner has to go before the second is made, or the
    // two would overlap and push each other.
    Destroy(o);
  }
}

TEST_F(BodiesTest, DisabledOrUnsimulatedBodiesAndTheirCollidersTakePartInNothing) {
  GameObject* o = Box("b", {0, 0});
  GameObject* child = Box("child", {0, 2}, {1, 1}, o);
  Rigidbody2D* rb = Body(o);
  rb->setGravityScale(0);
  rb->setVelocity({1, 0});
  Steps(1);
  ASSERT_EQ(Physics2D::OverlapBoxAll({-5, -5}, {5, 5}).size(), 2u);

  rb->setSimulated(false);
  // Position must hold at the 0.02 reached in the first step, however many steps pass while the
  // body is not simulated.
  Steps(5);
  EXPECT_TRUE(Physics2D::OverlapBoxAll({-5, -5}, {5, 5}).empty());
  EXPECT_NEAR(o->transform().position().x, kDt, 1e-4f);
  rb->setSimulated(true);
  rb->setEnabled(false);
  Steps(1);
  EXPECT_TRUE(Physics2D::OverlapBoxAll({-5, -5}, {5, 5}).empty()) << "the child does not fall back to static";
  rb->setEnabled(true);
  Steps(1);
  EXPECT_EQ(Physics2D::OverlapBoxAll({-5, -5}, {5, 5}).size(), 2u);
  // Of the eight steps run so far only the first and the last moved the body, so it stands at 2 *
  // 0.02 = 0.04. The velocity outlived both pauses, and the child moved along.
  EXPECT_NEAR(o->transform().position().x, 2 * kDt, 1e-4f);
  EXPECT_NEAR(child->transform().position().x, 2 * kDt, 1e-4f);
}

TEST_F(BodiesTest, DestroyingABodyHandsItsCollidersToTheNextBodyUp) {
  GameObject* root = Box("root", {0, 0});
  Rigidbody2D* outer = Body(root, RigidbodyType2D::Kinematic);
  outer->setVelocity({1, 0});
  GameObject* mid = CreateObject("mid", root);
  // A static body sits between the leaf and the moving root. A collider belongs to the nearest
  // body above it, so the leaf is attached to this one first and to the root's body once it is
  // destroyed.
  Rigidbody2D* inner = Body(mid, RigidbodyType2D::Static);
  GameObject* leaf = Box("leaf", {0, 3}, {1, 1}, mid);
  Steps(1);
  EXPECT_EQ(leaf->GetComponent<BoxCollider2D>()->attachedRigidbody(), inner);
  Destroy(inner);
  Steps(1);
  EXPECT_EQ(leaf->GetComponent<BoxCollider2D>()->attachedRigidbody(), outer);
  // The query covers the leaf around y = 3 and misses the root's box at the origin. Two steps move
  // the leaf by at most 0.04, so it stays inside, and one hit means nothing of the old attachment
  // remains.
  auto hits = Physics2D::OverlapBoxAll({-1, 2.5f}, {1, 3.5f});
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0]->gameObject(), leaf);
}

}  // namespace
}  // namespace eng::test
