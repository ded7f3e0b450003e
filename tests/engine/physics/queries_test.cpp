// OverlapBoxAll and collider geometry: scale, mirroring, hierarchy.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "physics_probe.h"

namespace eng::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class QueriesTest : public PhysicsTest {};

// One object of each sort, a trigger, a solid, a collider with a rigidbody and a circle, is made
// in turn. Results follow that order whatever the sort, and each is checked as name/tag, with
// "Untagged" where no tag was set.
TEST_F(QueriesTest, OverlapBoxReturnsEveryKindInCreationOrderWithTags) {
  GameObject* coin = Trigger("coin", {2, 0});
  coin->setTag("pickup");
  GameObject* wall = Box("wall", {-2, 0});
  wall->setTag("solid");
  GameObject* hero = Box("hero", {0, 0});
  hero->setTag("player");
  Body(hero);
  GameObject* ball = CreateObject("ball");
  ball->AddComponent<CircleCollider2D>()->setRadius(0.5f);
  ball->transform().setPosition({0, 2, 0});
  // An ignored pair still shows up in queries.
  Physics2D::IgnoreCollision(hero->GetComponent<Collider2D>(), wall->GetComponent<Collider2D>());
  EXPECT_THAT(Names(Physics2D::OverlapBoxAll({-3, -1}, {3, 3})),
              ElementsAre("coin/pickup", "wall/solid", "hero/player", "ball/Untagged"));
  // The same box with its corners swapped: the query has to sort lo and hi itself, or this box
  // would be inside out and find nothing.
  EXPECT_THAT(Names(Physics2D::OverlapBoxAll({3, 3}, {-3, -1})),
              ElementsAre("coin/pickup", "wall/solid", "hero/player", "ball/Untagged"))
      << "corners in either order";
}

// The diamond tells exact shape tests from bounding box tests. Its AABB reaches 0.707 on both
// axes, but its sides follow |x| + |y| = 0.707, so the box starting at (0.45, 0.45), with sum 0.9,
// is outside, while the one starting at x 0.6 is over the corner.
TEST_F(QueriesTest, OverlapUsesExactShapesAndTouchingCounts) {
  GameObject* diamond = Box("diamond", {0, 0}, {1, 1});
  diamond->transform().setRotation(45);  // corners at distance 0.707 on the axes
  Box("cube", {5, 0}, {1, 1});            // spans x 4.5..5.5
  struct Case {
    Vec2 lo, hi;
    // Expected names in creation order; an empty list means the box must hit nothing.
    std::vector<std::string> hits;
  } cases[] = {
      {{0.45f, 0.45f}, {0.6f, 0.6f}, {}},                  // inside the AABB, outside the diamond
      {{0.6f, -0.05f}, {0.8f, 0.05f}, {"diamond/Untagged"}},  // over its right corner
      {{5.5f, -1}, {6, 1}, {"cube/Untagged"}},                // touching the right face
      {{5.51f, -1}, {6, 1}, {}},
      {{5, 0}, {5, 0}, {"cube/Untagged"}},                    // a point inside
      {{3, 0.5f}, {7, 0.5f}, {"cube/Untagged"}},              // a flat box along the top face
  };
  // No step runs between setup and these queries, so the shapes have to be current by the time a
  // query reads them. The 5.5 and 5.51 cases show that contact counts but a gap of a hundredth
  // does not.
  for (const Case& c : cases) {
    auto names = Names(Physics2D::OverlapBoxAll(c.lo, c.hi));
    EXPECT_EQ(names, c.hits) << "box " << c.lo.x << "," << c.lo.y << " .. " << c.hi.x << "," << c.hi.y;
  }
}

TEST_F(QueriesTest, InactiveAndDisabledCollidersAreNotFound) {
  // Both boxes cover the same spot, so only their active and enabled states can decide what is
  // found.
  GameObject* a = Box("a", {0, 0});
  GameObject* b = Box("b", {0, 0});
  a->SetActive(false);
  b->GetComponent<Collider2D>()->setEnabled(false);
  EXPECT_THAT(Physics2D::OverlapBoxAll({-1, -1}, {1, 1}), IsEmpty());
  // Only a comes back: b's object was active all along, but its collider is still disabled.
  a->SetActive(true);
  EXPECT_THAT(Names(Physics2D::OverlapBoxAll({-1, -1}, {1, 1})), ElementsAre("a/Untagged"));
  // Destruction is finalised at the end of a frame and none runs here, so the query must already
  // leave out objects that are merely marked.
  Destroy(a);
  EXPECT_THAT(Physics2D::OverlapBoxAll({-1, -1}, {1, 1}), IsEmpty()) << "marked for destruction";
}

TEST_F(QueriesTest, GeometryIsInLocalUnitsScaledByTheWorldTransform) {
  GameObject* root = CreateObject("root");
  root->transform().setLocalScale({0.01f, 0.01f, 1});
  GameObject* rect = Box("rect", {0, 0}, {100, 100}, root);  // one world unit
  // 100 local units at scale 0.01 give a box one unit wide with its right face at 0.5: a query
  // from 0.49 reaches it, one from 0.51 does not.
  EXPECT_THAT(Physics2D::OverlapBoxAll({0.49f, 0}, {0.6f, 0.1f}), ElementsAre(rect->GetComponent<Collider2D>()));
  EXPECT_THAT(Physics2D::OverlapBoxAll({0.51f, 0}, {0.6f, 0.1f}), IsEmpty());
  root->transform().setLocalScale({0.02f, 0.02f, 1});  // rebuilt at the new scale
  // At scale 0.02 the box is two units wide and its face is at 1, so 0.9 to 0.99 now hits. A shape
  // kept from the old scale would end at 0.5 and miss.
  EXPECT_THAT(Physics2D::OverlapBoxAll({0.9f, 0}, {0.99f, 0.1f}), ElementsAre(rect->GetComponent<Collider2D>()));
  rect->GetComponent<BoxCollider2D>()->setOffset({100, 0});  // two world units at this scale
  // The offset of 100 is scaled as well: the centre moves to x 2 and the box spans 1 to 3.
  EXPECT_THAT(Physics2D::OverlapBoxAll({2.9f, 0}, {2.95f, 0.1f}), ElementsAre(rect->GetComponent<Collider2D>()));
}

TEST_F(QueriesTest, MirroredConcavePolygonKeepsItsShape) {
  // An L: a long foot along +x and an upright at x 0..1. It has six corners
  // and is concave, so it is split into convex pieces.
  GameObject* l = CreateObject("l");
  l->AddComponent<PolygonCollider2D>()->setPoints({{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}});
  // A box with equal corners works as a point probe.
  auto hit = [&](Vec2 p) { return !Physics2D::OverlapBoxAll(p, p).empty(); };
  EXPECT_TRUE(hit({2.5f, 0.5f}));
  EXPECT_TRUE(hit({0.5f, 2.5f}));
  EXPECT_FALSE(hit({2, 2})) << "the notch of the L is empty";
  // A negative scale on one axis reverses the winding of the points, and the convex pieces must
  // survive that. The L now covers x -3 to 0, with its notch around (-2, 2).
  l->transform().setLocalScale({-1, 1, 1});
  EXPECT_TRUE(hit({-2.5f, 0.5f}));
  EXPECT_TRUE(hit({-0.5f, 2.5f}));
  EXPECT_FALSE(hit({-2, 2}));
  EXPECT_FALSE(hit({2.5f, 0.5f}));
  // Geometry that cannot be used is logged as a warning, so a count of zero shows that no part of
  // the outline was rejected.
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

// Box2D takes at most eight vertices in a polygon, so these twenty corners need several pieces
// although the outline is convex.
TEST_F(QueriesTest, LongConvexOutlinesAreSplitToo) {
  std::vector<Vec2> circleish;
  for (int i = 0; i < 20; ++i) {
    float a = i * 2 * 3.14159265f / 20;
    circleish.push_back({2 * std::cos(a), 2 * std::sin(a)});
  }
  GameObject* o = CreateObject("round");
  o->AddComponent<PolygonCollider2D>()->setPoints(circleish);
  EXPECT_FALSE(Physics2D::OverlapBoxAll({1.8f, 0}, {1.8f, 0}).empty());
  EXPECT_FALSE(Physics2D::OverlapBoxAll({-1.8f, 0.1f}, {-1.8f, 0.1f}).empty());
  // This point is about 2.12 from the centre, outside the radius of 2, though within the outline's
  // bounding box.
  EXPECT_TRUE(Physics2D::OverlapBoxAll({1.5f, 1.5f}, {1.5f, 1.5f}).empty());
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(QueriesTest, ChildColliderFollowsAParentMovedByCode) {
  GameObject* parent = CreateObject("parent");
  GameObject* child = Box("child", {0, 0}, {1, 1}, parent);
  child->transform().setLocalPosition({2, 0, 0});
  EXPECT_EQ(Physics2D::OverlapBoxAll({2, 0}, {2, 0}).size(), 1u);
  parent->transform().setPosition({10, 0, 0});
  // Turning the parent by 90 degrees carries the local offset (2, 0) to (0, 2), which lands on
  // (10, 2) once the parent's position is added.
  parent->transform().setRotation(90);  // the child now sits at (10, 2)
  EXPECT_TRUE(Physics2D::OverlapBoxAll({2, 0}, {2, 0}).empty());
  EXPECT_EQ(Physics2D::OverlapBoxAll({10, 2}, {10, 2}).size(), 1u);
  // The step must not pull the collider back to where it was before the parent moved.
  Steps(1);
  EXPECT_EQ(Physics2D::OverlapBoxAll({10, 2}, {10, 2}).size(), 1u);
}

TEST_F(QueriesTest, ChildColliderOfAFallingBodyFallsWithIt) {
  GameObject* body = CreateObject("body");
  body->transform().setPosition({0, 10, 0});
  Body(body);
  // The arm has no rigidbody of its own, so its collider has to move with the one on its parent.
  GameObject* arm = Box("arm", {0, 0}, {0.5f, 0.5f}, body);
  arm->transform().setLocalPosition({1, 0, 0});
  Steps(25);
  float y = body->transform().position().y;
  EXPECT_LT(y, 9);
  // Probes at the height the body has reached: the physics shape and the transform must agree
  // after the fall.
  EXPECT_EQ(Physics2D::OverlapBoxAll({1, y}, {1, y}).size(), 1u);
  EXPECT_NEAR(arm->transform().position().y, y, 1e-4f);
}

TEST_F(QueriesTest, EdgesAndCirclesAreFound) {
  GameObject* ground = CreateObject("ground");
  ground->AddComponent<EdgeCollider2D>()->setPoints({{-5, 0}, {0, 0}, {5, 2}});
  GameObject* ball = CreateObject("ball");
  ball->transform().setPosition({0, 5, 0});
  ball->transform().setLocalScale({2, 1, 1});
  ball->AddComponent<CircleCollider2D>()->setRadius(0.5f);  // radius 1: the larger scale
  // The second segment climbs 2 over 5 units, so at x 2.5 it is at height 1, inside this box. The
  // next box ends at 0.8 and stays below the line.
  EXPECT_THAT(Names(Physics2D::OverlapBoxAll({2.5f, 0.9f}, {2.6f, 1.1f})), ElementsAre("ground/Untagged"));
  EXPECT_THAT(Physics2D::OverlapBoxAll({2.5f, 0}, {2.6f, 0.8f}), IsEmpty());
  // The ball's top is at 5 + 1 = 6. With the unscaled radius it would end at 5.5, under this box.
  EXPECT_THAT(Names(Physics2D::OverlapBoxAll({0, 5.9f}, {0.1f, 6})), ElementsAre("ball/Untagged"));
}

TEST_F(QueriesTest, UnusableGeometryIsWarnedAboutAndLeftOut) {
  GameObject* flat = CreateObject("flat");
  // Three points on one line enclose no area.
  flat->AddComponent<PolygonCollider2D>()->setPoints({{0, 0}, {1, 0}, {2, 0}});
  GameObject* crossed = CreateObject("crossed");
  // The side from (0, 0) to (1, 1) crosses the one from (1, 0) to (0, 1), so this outline has no
  // proper inside.
  crossed->AddComponent<PolygonCollider2D>()->setPoints({{0, 0}, {1, 1}, {1, 0}, {0, 1}});
  GameObject* tiny = Box("tiny", {5, 5}, {1e-4f, 1e-4f});
  EXPECT_THAT(Physics2D::OverlapBoxAll({-10, -10}, {10, 10}), IsEmpty());
  EXPECT_EQ(log.Count(LogLevel::Warning), 3);
  Steps(3);
  EXPECT_EQ(log.Count(LogLevel::Warning), 3) << "warned once, not every step";
  // A rejected collider is not given up for good: a usable size brings its shape back for the next
  // query.
  tiny->GetComponent<BoxCollider2D>()->setSize({1, 1});
  EXPECT_EQ(Physics2D::OverlapBoxAll({5, 5}, {5, 5}).size(), 1u);
}

}  // namespace
}  // namespace eng::test
