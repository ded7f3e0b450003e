// Trigger calls: our own overlap pass, whatever the body types.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/type_builder.h"
#include "physics_probe.h"

namespace eng::test {
namespace {

using ::testing::ElementsAre;

class TriggersTest : public PhysicsTest {};

// Moves its object by a fixed amount every fixed update (a body-less
// collider moved by code, or a body moved through its transform).
class TriggersMover : public Component {
  ENG_COMPONENT(TriggersMover)
 public:
  // 0.1 per step equals a velocity of 5 at the fixed step of 0.02 seconds, so movers of this type
  // keep pace with the ones driven by velocity.
  Vec2 perStep{0.1f, 0};
  void FixedUpdate() override { transform().setPosition(transform().position() + Vec3(perStep)); }
};
ENG_REGISTER_COMPONENT(TriggersMover);

// The ways to carry a collider through the zone. Since all of them cover the same distance per
// step, one set of expectations fits them all.
enum class Motion { KinematicVelocity, CodeMovedNoBody, CodeMovedKinematic, DynamicVelocity };

struct PassCase {
  // Becomes the end of the generated test name, so it has to be unique and made of letters and
  // digits.
  const char* name;
  Motion motion;
};

class TriggerPassTest : public TriggersTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(TriggerPassTest, StaticZoneSeesEnterEveryStayAndExitOfAPassingCollider) {
  GameObject* zone = Trigger("zone", {0, 0}, {1, 1});
  Probe(zone, "zone");
  // Half widths of 0.25 and 0.5 make the two overlap while the centres are at most 0.75 apart.
  GameObject* mover = Box("mover", {-2, 0}, {0.5f, 0.5f});
  Probe(mover, "mover");
  switch (GetParam().motion) {
    case Motion::KinematicVelocity: Body(mover, RigidbodyType2D::Kinematic)->setVelocity({5, 0}); break;
    case Motion::CodeMovedNoBody: mover->AddComponent<TriggersMover>(); break;
    case Motion::CodeMovedKinematic:
      Body(mover, RigidbodyType2D::Kinematic);
      mover->AddComponent<TriggersMover>();
      break;
    case Motion::DynamicVelocity: {
      Rigidbody2D* rb = Body(mover);
      // Without gravity the dynamic body stays on the zone's height and passes straight through.
      rb->setGravityScale(0);
      rb->setVelocity({5, 0});
      break;
    }
  }
  Steps(50);  // 0.1 per step: from x=-2 to x=+3, overlapping while |x| <= 0.75
  EXPECT_EQ(Count("zone: trigger enter mover"), 1);
  EXPECT_EQ(Count("mover: trigger enter zone"), 1);
  EXPECT_EQ(Count("zone: trigger exit mover"), 1);
  EXPECT_EQ(Count("mover: trigger exit zone"), 1);
  // In steps of 0.1, the positions within 0.75 of the centre run from -0.7 to 0.7, which is 15
  // steps. The check takes 15 to 17, leaving room for rounding at the two borders.
  EXPECT_NEAR(Count("zone: trigger stay mover"), 16, 1);
  EXPECT_EQ(Count("zone: trigger stay mover"), Count("mover: trigger stay zone"));
  // The entry step: Enter on both sides (lower collider id first), then Stay.
  auto& j = PhysicsJournal();
  // Stops here if the journal is too short, because the next check reads its first four entries
  // through iterators.
  ASSERT_GE(j.size(), 4u);
  EXPECT_THAT(std::vector<std::string>(j.begin(), j.begin() + 4),
              ElementsAre("zone: trigger enter mover", "mover: trigger enter zone", "zone: trigger stay mover",
                          "mover: trigger stay zone"));
  EXPECT_EQ(j.back(), "mover: trigger exit zone");
}

INSTANTIATE_TEST_SUITE_P(Motions, TriggerPassTest,
                         ::testing::Values(PassCase{"kinematicVelocity", Motion::KinematicVelocity},
                                           PassCase{"codeMovedNoBody", Motion::CodeMovedNoBody},
                                           PassCase{"codeMovedKinematic", Motion::CodeMovedKinematic},
                                           PassCase{"dynamicVelocity", Motion::DynamicVelocity}),
                         [](const auto& info) { return std::string(info.param.name); });

// None of these objects has a rigidbody, a combination for which Box2D itself makes no contacts;
// the overlap pass must report them all the same. With unit boxes, a covers x -0.5 to 0.5, b
// covers 0 to 1, and the wall ends at -0.5, just touching a.
TEST_F(TriggersTest, TriggersMeetTriggersAndStaticCollidersToo) {
  Probe(Trigger("a", {0, 0}), "a");
  Probe(Trigger("b", {0.5f, 0}), "b");      // trigger vs trigger, both static
  Probe(Box("wall", {-1, 0}), "wall");     // static solid vs static trigger, touching a
  Steps(1);
  EXPECT_EQ(Count("a: trigger enter b"), 1);
  EXPECT_EQ(Count("b: trigger enter a"), 1);
  EXPECT_EQ(Count("a: trigger enter wall"), 1);
  EXPECT_EQ(Count("wall: trigger enter a"), 1);
  EXPECT_EQ(Count("b: trigger enter wall"), 0) << "b and the wall are 0.5 apart";
}

// Declared ahead because the two types need each other: the case holds a function taking the
// fixture, and the fixture's base class is built on the case.
class TriggerPlacementTest;

// Where a shape stands against a 1 x 1 zone at the origin (edges at 0.5).
struct PlacementCase {
  const char* name;
  // The shape must be probed under the name "other", since the checks look for that name in the
  // journal.
  std::function<void(TriggerPlacementTest&)> place;  // makes one probed "other"
  bool meets;
};

// The using declarations below make inherited helpers public, because the lambdas in the cases
// call them from outside the class.
class TriggerPlacementTest : public TriggersTest, public ::testing::WithParamInterface<PlacementCase> {
 public:
  using TriggersTest::Box;
  using TriggersTest::Probe;
  GameObject* CreateCircle(const std::string& name, Vec2 at, float radius) {
    GameObject* o = CreateObject(name);
    o->transform().setPosition(at);
    o->AddComponent<CircleCollider2D>()->setRadius(radius);
    return o;
  }
};

TEST_P(TriggerPlacementTest, TheZoneMeetsExactlyTheShapesThatTouchIt) {
  Probe(Trigger("zone", {0, 0}), "zone");
  GetParam().place(*this);
  // Two steps rather than one, so a repeated Enter for the same pair would raise the count above
  // 1.
  Steps(2);
  EXPECT_EQ(Count("zone: trigger enter other"), GetParam().meets ? 1 : 0);
  EXPECT_EQ(Count("other: trigger enter zone"), GetParam().meets ? 1 : 0);
}

// Edges at exactly 0.5 meet, a gap of 0.00005 still counts and one of 0.01 does not. For the
// circles, the zone's corner (0.5, 0.5) lies about 0.424 from their centre (0.8, 0.8): a radius of
// 0.4 falls short of it and 0.45 reaches it.
INSTANTIATE_TEST_SUITE_P(
    Placements, TriggerPlacementTest,
    ::testing::Values(
        PlacementCase{"edgeToEdge", [](auto& t) { t.Probe(t.Box("other", {1, 0}), "other"); }, true},
        PlacementCase{"withinTheTouchTolerance", [](auto& t) { t.Probe(t.Box("other", {1.00005f, 0}), "other"); },
                      true},
        PlacementCase{"aHundredthApart", [](auto& t) { t.Probe(t.Box("other", {1.01f, 0}), "other"); }, false},
        PlacementCase{"besideInXOnly", [](auto& t) { t.Probe(t.Box("other", {0, 3}), "other"); }, false},
        // Boxes overlap at the corner, the circle stays clear of it.
        PlacementCase{"circleOffTheCorner",
                      [](auto& t) { t.Probe(t.CreateCircle("other", {0.8f, 0.8f}, 0.4f), "other"); },
                      false},
        PlacementCase{"circleOnTheCorner",
                      [](auto& t) { t.Probe(t.CreateCircle("other", {0.8f, 0.8f}, 0.45f), "other"); }, true},
        // A long wall that begins far to the left, with many shapes between
        // its start and the zone, still reaches the zone.
        PlacementCase{"longWallFromFarAway",
                      [](auto& t) {
                        // Centred on -50 and 100.2 wide, the wall runs from x -100.1 to 0.1 and so
                        // ends inside the zone.
                        t.Probe(t.Box("other", {-50, 0}, {100.2f, 0.2f}), "other");
                        // The posts stand at x -45 to -6, between the wall's start and the zone,
                        // but at y 2 they touch neither. A search ordered along x must keep the
                        // wall in play past all forty of them.
                        for (int i = 0; i < 40; ++i) t.Box("post", {-45.0f + static_cast<float>(i), 2}, {0.5f, 0.5f});
                      },
                      true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggersTest, ACrowdOfOverlappingTriggersPairsEachWithItsNeighboursOnly) {
  constexpr int kSide = 8;
  for (int x = 0; x < kSide; ++x)
    for (int y = 0; y < kSide; ++y)
      Probe(Trigger("t", {0.9f * static_cast<float>(x), 0.9f * static_cast<float>(y)}), "t");
  Steps(1);
  // Every pair of neighbours along a row, a column or a diagonal overlaps;
  // nothing two apart does. Each pair enters on both sides.
  int straight = 2 * kSide * (kSide - 1);
  // For a side of 8 this gives 2 * 8 * 7 = 112 straight pairs and 2 * 7 * 7 = 98 diagonal ones, so
  // 210 pairs and 420 Enter calls.
  int diagonal = 2 * (kSide - 1) * (kSide - 1);
  EXPECT_EQ(Count("trigger enter"), 2 * (straight + diagonal));
}

// Changing a body's type can make Box2D drop and rebuild its contacts. The trigger pairs must not
// depend on that, or each switch would show up as an Exit and a new Enter.
TEST_F(TriggersTest, VelocityResetsAndTypeSwitchesMakeNoExitOrEnter) {
  Probe(Trigger("zone", {0, 0}, {4, 4}), "zone");
  GameObject* hero = Box("hero", {0, 0});
  Rigidbody2D* rb = Body(hero);
  rb->setGravityScale(0);
  Steps(2);
  RigidbodyType2D types[] = {RigidbodyType2D::Kinematic, RigidbodyType2D::Static, RigidbodyType2D::Dynamic,
                             RigidbodyType2D::Kinematic, RigidbodyType2D::Dynamic};
  for (RigidbodyType2D t : types) {
    rb->setVelocity({0, 0});
    rb->setBodyType(t);
    Steps(1);
  }
  // The hero has no probe, so the journal holds the zone's side only and one Enter is the full
  // count.
  EXPECT_EQ(Count("trigger enter"), 1);
  EXPECT_EQ(Count("trigger exit"), 0);
  // Two steps before the switches and one after each of the five. The entry step counts too, as it
  // sends Stay right after Enter.
  EXPECT_EQ(Count("zone: trigger stay hero"), 7);
}

TEST_F(TriggersTest, ARestingBodyKeepsGettingStay) {
  Box("floor", {0, -0.5f}, {10, 1});
  // The zone covers y 0 to 1, exactly the space the crate fills while resting on the floor, whose
  // top is at 0.
  Probe(Trigger("zone", {0, 0.5f}, {4, 1}), "zone");
  GameObject* crate = Box("crate", {0, 0.5f});
  Body(crate);
  Steps(150);  // three seconds: Box2D would have put it to sleep after half a second
  EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.02f);
  EXPECT_EQ(Count("zone: trigger enter crate"), 1);
  // One Stay for each of the 150 steps, so a crate at rest is reported just like a moving one.
  EXPECT_EQ(Count("zone: trigger stay crate"), 150);
  EXPECT_EQ(Count("trigger exit"), 0);
}

// Ways for a collider to vanish while it overlaps. They must look the same to the zone, whether
// the collider, its object or a parent is the thing switched off or destroyed.
enum class Leave { DeactivateObject, DisableCollider, DestroyObject, DestroyCollider, DeactivateParent };

struct LeaveCase {
  const char* name;
  Leave how;
};

class TriggerLeaveTest : public TriggersTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(TriggerLeaveTest, TheSideStillThereGetsOneExitAndTheOtherNone) {
  Probe(Trigger("zone", {0, 0}, {2, 2}), "zone");
  // The holder has no part in the overlap; it is there so that one case can deactivate the visitor
  // through its parent.
  GameObject* holder = CreateObject("holder");
  GameObject* visitor = Box("visitor", {0, 0}, {1, 1}, holder);
  Probe(visitor, "visitor");
  Steps(3);
  ASSERT_EQ(Count("zone: trigger enter visitor"), 1);
  // Entry calls are removed here, so the exact comparison at the end sees only what the departure
  // causes.
  PhysicsJournal().clear();
  switch (GetParam().how) {
    case Leave::DeactivateObject: visitor->SetActive(false); break;
    case Leave::DisableCollider: visitor->GetComponent<BoxCollider2D>()->setEnabled(false); break;
    case Leave::DestroyObject: Destroy(visitor); break;
    case Leave::DestroyCollider: Destroy(visitor->GetComponent<BoxCollider2D>()); break;
    case Leave::DeactivateParent: holder->SetActive(false); break;
  }
  Steps(3);
  // Three steps give time for a repeated Exit or a late Stay to show. The visitor hears nothing,
  // even when only its collider was disabled and its object is still active.
  EXPECT_THAT(PhysicsJournal(), ElementsAre("zone: trigger exit visitor"));
}

INSTANTIATE_TEST_SUITE_P(Ways, TriggerLeaveTest,
                         ::testing::Values(LeaveCase{"deactivateObject", Leave::DeactivateObject},
                                           LeaveCase{"disableCollider", Leave::DisableCollider},
                                           LeaveCase{"destroyObject", Leave::DestroyObject},
                                           LeaveCase{"destroyCollider", Leave::DestroyCollider},
                                           LeaveCase{"deactivateParent", Leave::DeactivateParent}),
                         [](const auto& info) { return std::string(info.param.name); });

// The reverse of the cases above: the zone leaves, so the visitor is the side still there to be
// told.
TEST_F(TriggersTest, DisablingTheZoneItselfSendsTheExitToTheVisitor) {
  GameObject* zone = Trigger("zone", {0, 0}, {2, 2});
  Probe(zone, "zone");
  Probe(Box("visitor", {0, 0}), "visitor");
  Steps(2);
  PhysicsJournal().clear();
  zone->SetActive(false);
  Steps(2);
  EXPECT_THAT(PhysicsJournal(), ElementsAre("visitor: trigger exit zone"));
}

TEST_F(TriggersTest, AHandlerDestroyingItsReceiverDropsItsOtherCallsOfTheStep) {
  GameObject* zone1 = Trigger("zone1", {0, 0}, {2, 2});
  // Zone1 ends at x 1 and zone2 begins at 1.5, so a unit box centred on 1.25, from 0.75 to 1.75,
  // reaches into both by 0.25.
  GameObject* zone2 = Trigger("zone2", {2.5f, 0}, {2, 2});
  Probe(zone1, "zone1");
  Probe(zone2, "zone2");
  GameObject* hero = Box("hero", {1.25f, 5});
  PhysicsProbe* heroProbe = Probe(hero, "hero");
  heroProbe->onTriggerEnter = [hero](Collider2D*) { Destroy(hero); };
  // A step with the hero still above the zones, so that both overlaps begin together in the next
  // one.
  Steps(1);
  hero->transform().setPosition({1.25f, 0, 0});  // into both zones in one step
  Steps(1);
  // Zone1 is told first, then the hero, whose handler destroys it. Everything still queued for
  // that step with the hero on either side is dropped: the Stays with zone1 and all calls with
  // zone2.
  EXPECT_THAT(PhysicsJournal(), ElementsAre("zone1: trigger enter hero", "hero: trigger enter zone1"));
  PhysicsJournal().clear();
  Steps(2);
  // zone2's Enter was dropped, so it gets no Exit either.
  EXPECT_THAT(PhysicsJournal(), ElementsAre("zone1: trigger exit hero"));
}

TEST_F(TriggersTest, AHandlerDeactivatingTheOtherPartyDropsItsCallsAndKeepsEnterAndExitPaired) {
  GameObject* zone = Trigger("zone", {0, 0}, {4, 4});
  PhysicsProbe* zp = Probe(zone, "zone");
  GameObject* a = Box("a", {-1, 10});
  Probe(a, "a");
  GameObject* b = Box("b", {1, 10});
  Probe(b, "b");
  // The pair with a comes first, so b is switched off while its own Enter, found in the same step,
  // is still waiting.
  zp->onTriggerEnter = [b](Collider2D* who) {
    if (who->gameObject()->name() == "a") b->SetActive(false);
  };
  Steps(1);
  a->transform().setPosition({-1, 0, 0});
  b->transform().setPosition({1, 0, 0});
  Steps(1);
  EXPECT_EQ(Count("zone: trigger enter a"), 1);
  // Matches any call received by b, of whatever kind.
  EXPECT_EQ(Count("b:"), 0);
  EXPECT_EQ(Count("zone: trigger enter b"), 0) << "b was deactivated earlier in the step";
  EXPECT_EQ(Count("zone: trigger stay b"), 0);
  Steps(2);
  EXPECT_EQ(Count("zone: trigger exit b"), 0) << "no Exit without an Enter";
  // Broader than the check before it: a is still inside the zone, so no Exit at all is due.
  EXPECT_EQ(Count("zone: trigger exit"), 0);
}

TEST_F(TriggersTest, AHandlerUnloadingTheSceneEndsTheStepSafely) {
  SceneLoader::RegisterSceneText("physics_here", R"({"objects": []})");
  SceneLoader::RegisterSceneText("physics_elsewhere", R"({"objects": [{"name": "nothing"}]})");
  ASSERT_NE(LoadScene("physics_here"), nullptr);  // objects made outside a scene would be kept
  GameObject* zone = Trigger("zone", {0, 0}, {4, 4});
  // The scene is replaced from inside the first Enter call, which takes away the zone and the
  // visitors while further calls for them are waiting.
  Probe(zone, "zone")->onTriggerEnter = [](Collider2D*) { LoadScene("physics_elsewhere"); };
  for (int i = 0; i < 3; ++i) Probe(Box("v" + std::to_string(i), {0, 0}), "v");
  Steps(3);
  // Three visitors overlap the zone, but after the first call the receiver is gone, so the other
  // two Enters are not delivered, nor is the first visitor's own.
  EXPECT_EQ(Count("zone: trigger enter"), 1);
  EXPECT_EQ(Count("v: trigger"), 0);
  EXPECT_NE(Find("nothing"), nullptr);
}

TEST_F(TriggersTest, TearingDownWithExitsStillPendingIsClean) {
  Probe(Trigger("zone", {0, 0}, {4, 4}), "zone");
  GameObject* v = Box("visitor", {0, 0});
  Probe(v, "v");
  Steps(2);
  Destroy(v);
  engine().RunFrame(0.001f);  // finalised at the frame's end, before any step
  // Tears the engine down while the zone's pair with the destroyed visitor is still on record. The
  // journal is read afterwards, so it has to outlive the engine.
  engine_.reset();            // its Exit never comes: nothing may dangle
  EXPECT_EQ(Count("trigger exit"), 0);
}

TEST_F(TriggersTest, IgnoredPairsGetNoTriggerCallsUntilTheIgnoreIsLifted) {
  GameObject* zone = Trigger("zone", {0, 0}, {2, 2});
  Probe(zone, "zone");
  GameObject* ghost = Box("ghost", {0, 0});
  Probe(ghost, "ghost");
  auto* zc = zone->GetComponent<Collider2D>();
  auto* gc = ghost->GetComponent<Collider2D>();
  Physics2D::IgnoreCollision(zc, gc);
  // Asks with the two colliders swapped: an ignored pair has no order.
  EXPECT_TRUE(Physics2D::GetIgnoreCollision(gc, zc));
  Steps(3);
  EXPECT_TRUE(PhysicsJournal().empty());
  // Kept while one side is disabled.
  gc->setEnabled(false);
  Steps(1);
  gc->setEnabled(true);
  Steps(1);
  EXPECT_TRUE(PhysicsJournal().empty());
  // The boxes have overlapped all along, so lifting the ignore makes the next step report a fresh
  // Enter.
  Physics2D::IgnoreCollision(zc, gc, false);
  Steps(1);
  EXPECT_EQ(Count("zone: trigger enter ghost"), 1);
  // Dropped when one side is destroyed.
  Physics2D::IgnoreCollision(zc, gc, true);
  // The ids are copied before the destruction because the collider cannot be asked for its id
  // afterwards; the world is then queried by id alone.
  std::uint64_t zoneId = zc->instanceId(), ghostId = gc->instanceId();
  Destroy(ghost);
  Steps(1);
  EXPECT_FALSE(PhysicsWorld::Live()->IgnoresCollision(zoneId, ghostId));
}

TEST_F(TriggersTest, TheTriggerFlagCanBeSwitchedAtRunTime) {
  GameObject* zone = Box("zone", {0, 0}, {2, 2});
  Probe(zone, "zone");
  GameObject* crate = Box("crate", {0, 3});
  Body(crate);
  // The zone's top is at 1, so the unit crate comes to rest with its centre at 1.5.
  Steps(40);
  EXPECT_EQ(Count("zone: collision enter crate"), 1);
  EXPECT_NEAR(crate->transform().position().y, 1.5f, 0.05f) << "rests on the solid zone";
  // The switch has to end the solid contact with a collision exit before the same pair can start
  // over as a trigger pair.
  zone->GetComponent<Collider2D>()->setIsTrigger(true);
  Steps(1);
  EXPECT_EQ(Count("zone: collision exit crate"), 1);
  Steps(5);  // resting shapes keep Box2D's skin apart: it takes a few steps to sink in
  EXPECT_EQ(Count("zone: trigger enter crate"), 1);
  Steps(20);
  // A centre below 1 is under the zone's top face, which a solid zone would not allow.
  EXPECT_LT(crate->transform().position().y, 1.0f) << "falls into the trigger";
}

TEST_F(TriggersTest, HandlersMayReshapeTheWorldMidStep) {
  GameObject* zone = Trigger("zone", {0, 0}, {2, 2});
  PhysicsProbe* zp = Probe(zone, "zone");
  GameObject* other = Box("other", {0, 0});
  Probe(other, "other");
  GameObject* far = Box("far", {20, 0});
  Probe(far, "far");
  zp->onTriggerEnter = [&](Collider2D* who) {
    // Every kind of change a handler may make, at once.
    zone->GetComponent<BoxCollider2D>()->setSize({50, 2});
    Body(zone, RigidbodyType2D::Kinematic);
    who->gameObject()->transform().SetParent(far);
    GameObject* spawned = Box("spawned", {-5, 0});
    Probe(spawned, "spawned");
    // The changes are visible to a query at once, within the handler. The resized zone spans x -25
    // to 25, and the four hits are the zone, other, far and spawned.
    EXPECT_EQ(Physics2D::OverlapBoxAll({-30, -1}, {30, 1}).size(), 4u);
    zp->onTriggerEnter = nullptr;
  };
  Steps(1);
  EXPECT_EQ(Count("zone: trigger enter other"), 1);
  EXPECT_EQ(Count("other: trigger enter zone"), 1) << "later calls of the step still run";
  // The enlarged zone now reaches far at x 20 and spawned at x -5, but their Enters only come with
  // this next step's overlap pass.
  Steps(1);
  EXPECT_EQ(Count("zone: trigger enter far"), 1);
  EXPECT_EQ(Count("zone: trigger enter spawned"), 1);
  EXPECT_EQ(Count("trigger exit"), 0);
}

TEST_F(TriggersTest, ExceptionsInHandlersAreLoggedAndTheRestStillRun) {
  GameObject* zone = Trigger("zone", {0, 0}, {2, 2});
  // The exception must stop at the call that threw it: it is logged with its text, and the
  // visitor's side of the same pair is still called.
  Probe(zone, "zone")->onTriggerEnter = [](Collider2D*) { throw std::runtime_error("boom"); };
  Probe(Box("visitor", {0, 0}), "visitor");
  Steps(1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
  EXPECT_EQ(Count("visitor: trigger enter zone"), 1);
}

}  // namespace
}  // namespace eng::test
