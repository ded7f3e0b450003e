// The hero's two area sensors: what counts as ground, what counts as a hook,
// and how the sensing box is measured.
#include "engine/core/world.h"
#include "player_test_support.h"

namespace player_test {
namespace {

using eng::GameObject;
using eng::Vec2;

// Places lone CheckGround and PlayerHook sensors in the fixture's level and checks what each one
// finds around its own position, with no hero involved. Both builders size a BoxCollider2D in
// level units on an object scaled by 0.01, and the sensor turns that into the half extents offsetX
// and offsetY on its first step or its first query, whichever comes sooner. Most tests therefore
// run one step before asking. After that a sensor can be moved and asked again without another
// step.
class SensorsTest : public PlayerTest {
 protected:
  // A free-standing ground sensor at `at` with a box of levelSize.
  CheckGround* GroundSensor(Vec2 at, Vec2 levelSize = {50, 10}) {
    GameObject* o = eng::CreateObject("sensor");
    o->transform().setPosition(at);
    o->transform().setLocalScale({0.01f, 0.01f, 1});
    o->AddComponent<eng::BoxCollider2D>()->setSize(levelSize);
    return o->AddComponent<CheckGround>();
  }
  PlayerHook* HookSensor(Vec2 at, Vec2 levelSize = {60, 20}) {
    GameObject* o = eng::CreateObject("hook_sensor");
    o->transform().setPosition(at);
    o->transform().setLocalScale({0.01f, 0.01f, 1});
    o->AddComponent<eng::BoxCollider2D>()->setSize(levelSize);
    return o->AddComponent<PlayerHook>();
  }
};

TEST_F(SensorsTest, BoxIsMeasuredFromTheColliderInLevelUnitsAndTheColliderIsSwitchedOff) {
  CheckGround* ground = GroundSensor({3, 3}, {50, 10});
  PlayerHook* hook = HookSensor({6, 3}, {60, 20});
  Steps(1);
  // The offsets are half extents in world units: 50 x 0.01 / 2 = 0.25 wide and 10 x 0.01 / 2 =
  // 0.05 high.
  EXPECT_FLOAT_EQ(ground->offsetX, 0.25f);
  EXPECT_FLOAT_EQ(ground->offsetY, 0.05f);
  EXPECT_FLOAT_EQ(hook->offsetX, 0.3f);
  EXPECT_FLOAT_EQ(hook->offsetY, 0.1f);
  EXPECT_FALSE(ground->gameObject()->GetComponent<eng::BoxCollider2D>()->enabled());
  EXPECT_FALSE(hook->gameObject()->GetComponent<eng::BoxCollider2D>()->enabled());
}

TEST_F(SensorsTest, GroundTagsContainGroundUnderscoreOrAreBox) {
  struct Case {
    const char* tag;
    bool ground;
  };
  // "ground" fails because the underscore is part of the match, "boxes" because "box" must be the
  // whole tag, and "Box" because case counts.
  const Case cases[] = {
      {"ground_platform", true}, {"ground_damage", true}, {"my_ground_x", true}, {"box", true},
      {"ground", false},         {"Box", false},          {"boxes", false},      {"player", false},
      {"Untagged", false},       {"hook", false},
  };
  for (const Case& c : cases) EXPECT_EQ(CheckGround::IsGroundTag(c.tag), c.ground) << c.tag;

  // And through a real overlap: a sensor resting on a crate tagged "box".
  Box("crate", "box", {10, 0.5f}, {1, 1});
  // The crate's top is at y = 1. This box spans 0.95 to 1.05 and cuts into it, while the next one
  // starts at 1.95 and touches nothing.
  CheckGround* onCrate = GroundSensor({10, 1.0f});
  CheckGround* inAir = GroundSensor({10, 2.0f});
  Steps(1);
  EXPECT_TRUE(onCrate->IsGrounded());
  EXPECT_FALSE(inAir->IsGrounded());
}

TEST_F(SensorsTest, GroundIsSensedOnlyWithinTheBoxAroundTheSensorPosition) {
  // The floor's top is at y = 0; the box reaches 0.05 below the sensor.
  CheckGround* sensor = GroundSensor({0, 0.04f});
  Steps(1);
  EXPECT_TRUE(sensor->IsGrounded());
  // The lower edge is now at 0.06 - 0.05 = 0.01, just clear of the floor.
  sensor->gameObject()->transform().setPosition({0, 0.06f});
  EXPECT_FALSE(sensor->IsGrounded()) << "asked afresh on each call";
  // The collider's own offset is not part of the box.
  sensor->gameObject()->GetComponent<eng::BoxCollider2D>()->setOffset({0, -50});
  EXPECT_FALSE(sensor->IsGrounded());
}

TEST_F(SensorsTest, SensorAskedBeforeItsStartMeasuresItselfFirst) {
  CheckGround* sensor = GroundSensor({0, 0.04f});
  // No step has run, so the query below has to do the measuring itself.
  EXPECT_FALSE(sensor->hasStarted());
  EXPECT_TRUE(sensor->IsGrounded());
  EXPECT_FLOAT_EQ(sensor->offsetY, 0.05f);
}

TEST_F(SensorsTest, SensorWithoutBoxColliderWarnsAndSensesItsSetBox) {
  GameObject* o = eng::CreateObject("bare_sensor");
  o->transform().setPosition({0, 0.3f});
  auto* sensor = o->AddComponent<CheckGround>();
  // With no collider to measure, these half extents stay as set. From y = 0.3 the box reaches down
  // to -0.1, which is below the floor's top.
  sensor->offsetX = 0.1f;
  sensor->offsetY = 0.4f;
  Steps(1);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "CheckGround on \"bare_sensor\": no BoxCollider2D"));
  EXPECT_TRUE(sensor->IsGrounded());
}

TEST_F(SensorsTest, HookSensorTakesTheFirstHookInQueryOrderAndClearsWhenNone) {
  GameObject* first = Hook("hook_a", {0, 5});
  GameObject* second = Hook("hook_b", {0.1f, 5});
  Box("not_a_hook", "hooks", {-0.1f, 5}, {0.2f, 0.2f});
  // The box covers x from -0.3 to 0.3, so it overlaps both hooks and the "hooks" box, which only
  // its tag rules out.
  PlayerHook* sensor = HookSensor({0, 5});
  Steps(1);

  eng::Ref<GameObject> found;
  EXPECT_TRUE(sensor->AllowHung(found));
  EXPECT_EQ(found.get(), first) << "query order is creation order";

  // No step follows, so a destroyed hook must drop out of the very next query.
  eng::Destroy(first);
  EXPECT_TRUE(sensor->AllowHung(found));
  EXPECT_EQ(found.get(), second);

  // Filled beforehand, so that the null below proves the failed call cleared it.
  found = second;
  sensor->gameObject()->transform().setPosition({0, 8});
  EXPECT_FALSE(sensor->AllowHung(found));
  EXPECT_EQ(found.get(), nullptr);
}

}  // namespace
}  // namespace player_test
