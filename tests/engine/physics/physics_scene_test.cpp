// Physics components configured from scene files, and the demo scene.
#include <gtest/gtest.h>

#include "engine/physics/platform_effector2d.h"
#include "physics_probe.h"

namespace eng::test {
namespace {

class PhysicsSceneTest : public PhysicsTest {};

TEST_F(PhysicsSceneTest, EveryFieldCanBeSetFromAScene) {
  // All the components sit on one object, so the four colliders belong to the one kinematic body
  // and move with it.
  SceneLoader::RegisterSceneText("fields", R"({"objects": [
    {"name": "body", "components": [
      {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0.5, "mass": 3,
       "freezeRotation": true, "simulated": true, "velocity": [1, 2]},
      {"type": "BoxCollider2D", "size": [2, 3], "offset": [0.5, 0], "isTrigger": true,
       "usedByEffector": true, "friction": 0.1, "bounciness": 0.2},
      {"type": "CircleCollider2D", "radius": 0.25, "offset": [10, 0], "enabled": false},
      {"type": "PolygonCollider2D", "points": [[0, 0], [1, 0], [0, 1]]},
      {"type": "EdgeCollider2D", "points": [[0, 0], [4, 0]]},
      {"type": "PlatformEffector2D"}
    ]}
  ]})");
  ASSERT_NE(LoadScene("fields"), nullptr);
  GameObject* o = Find("body");
  ASSERT_NE(o, nullptr);
  auto* rb = o->GetComponent<Rigidbody2D>();
  EXPECT_EQ(rb->bodyType(), RigidbodyType2D::Kinematic);
  EXPECT_FLOAT_EQ(rb->gravityScale(), 0.5f);
  EXPECT_FLOAT_EQ(rb->mass(), 3);
  EXPECT_TRUE(rb->freezeRotation());
  // Checked before any step, so this is the value read from the file and not the result of a
  // simulation.
  EXPECT_EQ(rb->velocity(), Vec2(1, 2));
  auto* box = o->GetComponent<BoxCollider2D>();
  EXPECT_EQ(box->size(), Vec2(2, 3));
  EXPECT_EQ(box->offset(), Vec2(0.5f, 0));
  EXPECT_TRUE(box->isTrigger());
  EXPECT_TRUE(box->usedByEffector());
  EXPECT_FLOAT_EQ(box->friction(), 0.1f);
  EXPECT_FLOAT_EQ(box->bounciness(), 0.2f);
  EXPECT_FALSE(o->GetComponent<CircleCollider2D>()->enabled());
  EXPECT_EQ(o->GetComponent<PolygonCollider2D>()->points().size(), 3u);
  EXPECT_EQ(o->GetComponent<EdgeCollider2D>()->points().size(), 2u);
  Steps(5);
  // A kinematic body ignores gravity and follows its velocity alone: 1 * 5 * 0.02 = 0.1.
  EXPECT_NEAR(o->transform().position().x, 5 * 0.02f, 1e-4f) << "the kinematic velocity from the file";
  // After five steps the body is at (0.1, 0.2), so the circle's center is at (10.1, 0.2). The
  // queried point lies 0.2 below it, inside the radius of 0.25, and the other shapes end far short
  // of it at about x = 4.1.
  EXPECT_TRUE(Physics2D::OverlapBoxAll({10.1f, 0}, {10.1f, 0}).empty()) << "the circle is disabled";
  o->GetComponent<CircleCollider2D>()->setEnabled(true);
  // No step runs after enabling, so the circle must be found at once.
  EXPECT_EQ(Physics2D::OverlapBoxAll({10.1f, 0}, {10.1f, 0}).size(), 1u);
}

TEST_F(PhysicsSceneTest, DemoCrateFallsThroughTheZoneOntoTheFloor) {
  ASSERT_NE(LoadScene("physics_demo"), nullptr);
  Frames(120);
  // The scene's own script writes this line to the log, so it proves that the trigger call reached
  // a component set up from the file.
  EXPECT_TRUE(log.Contains("trigger enter: Crate"));
  GameObject* crate = Find("Crate");
  ASSERT_NE(crate, nullptr);
  EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.03f);
  // The count is not reset after loading, so a warning from the loader fails the test as well as
  // one from the run.
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

}  // namespace
}  // namespace eng::test
