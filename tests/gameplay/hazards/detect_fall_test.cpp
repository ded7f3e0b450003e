// The trigger zone and the falling object it drops.
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/core/type_builder.h"
#include "gameplay/hazards/detect_manager.h"
#include "gameplay/hazards/fall_obj.h"
#include "gameplay/projectiles/hit_effect_action.h"
#include "hazard_fixture.h"
#include "services/common/object_names.h"

namespace hazard_test {

// Counts its wake-ups.
class CountingActivator : public DetectActivator {
  ENG_COMPONENT(CountingActivator)
 public:
  void Activate() override { ++activations; }
  int activations = 0;
};
ENG_DEFINE_TYPE_INFO(CountingActivator)

namespace {

class DetectManagerTest : public HazardTest {
 protected:
  // A 200 x 100 zone at (3, 0) with a trigger box of a wrong scene shape.
  DetectManager* Zone(DetectActivator* activator) {
    // At the rectangle's world scale of 0.01 the zone covers 2 x 1 units, x from 2 to 4 and y from
    // -0.5 to 0.5. That is why the tests use 3.5 as inside and -20 as outside.
    eng::GameObject* zone = Rect("zone", 200, 100, 3, 0);
    box = zone->AddComponent<eng::BoxCollider2D>();
    box->setIsTrigger(true);
    // An offset the manager has to overwrite; if it kept the scene's shape, the check for (0, 0)
    // would fail.
    box->setOffset({5, 5});
    auto* manager = zone->AddComponent<DetectManager>();
    manager->activator = activator;
    return manager;
  }
  void HeroTo(float x, float y) {
    // The hero is placed, not walked, and two frames then let the physics notice the overlap
    // beginning or ending.
    hero->transform().setPosition({x, y, 0});
    Steps(2);
  }

  eng::BoxCollider2D* box = nullptr;
};

TEST_F(DetectManagerTest, TheZoneColliderTakesTheRectangle) {
  Zone(nullptr);
  Steps(1);
  EXPECT_EQ(box->offset(), (eng::Vec2{0, 0}));
  EXPECT_EQ(box->size(), (eng::Vec2{200, 100}));
}

TEST_F(DetectManagerTest, FiresOnceUntilReArmed) {
  auto* activator = eng::CreateObject("activator", plane)->AddComponent<CountingActivator>();
  DetectManager* zone = Zone(activator);
  Steps(1);
  // This body sits at the centre of the zone, so only its tag can keep the activator asleep.
  Body("box", ObjectTags::kBox, 3, 0);
  Steps(2);
  EXPECT_EQ(activator->activations, 0) << "only the hero wakes it";

  HeroTo(3.5f, 0);
  EXPECT_EQ(activator->activations, 1);
  EXPECT_TRUE(zone->isDetected);
  HeroTo(-20, 0);
  HeroTo(3.5f, 0);
  EXPECT_EQ(activator->activations, 1) << "a second entry does nothing";

  // The hero is still inside here. It is moved out and back because an enter contact is raised
  // only when an overlap begins.
  zone->SetDetect(false);
  HeroTo(-20, 0);
  HeroTo(3.5f, 0);
  EXPECT_EQ(activator->activations, 2) << "re-armed, the next entry fires";
}

TEST_F(DetectManagerTest, AZoneWithoutActivatorWarnsOnceAndDisarms) {
  DetectManager* zone = Zone(nullptr);
  Steps(1);
  // This entry already finds no activator. After re-arming, the second entry must set isDetected
  // again but add no second warning.
  HeroTo(3.5f, 0);
  zone->SetDetect(false);
  HeroTo(-20, 0);
  HeroTo(3.5f, 0);
  EXPECT_TRUE(zone->isDetected);
  EXPECT_EQ(Warnings("DetectManager \"zone\": no activator"), 1);
}

class FallObjTest : public HazardTest {
 protected:
  // A stone at (0, 2) held by a kinematic body, shattering into
  // "stone_shatter", with its sounds.
  FallObj* Stone() {
    stone = Body("stone", ObjectTags::kGroundDamage, 0, 2);
    body = stone->GetComponent<eng::Rigidbody2D>();
    // Body makes a dynamic body; kinematic keeps the stone hanging at y = 2 until Activate
    // releases it.
    body->setBodyType(eng::RigidbodyType2D::Kinematic);
    auto* fall = stone->AddComponent<FallObj>();
    eng::GameObject* sample = Sample("stone_shatter");
    sample->AddComponent<HitEffectAction>();
    fall->failEffectSample = sample;
    fall->soundActiveId = "stone_fall";
    fall->soundEndId = "stone_hit";
    return fall;
  }
  // A static solid 2 x 0.2 slab tagged tag with its top at y.
  eng::GameObject* Slab(const std::string& name, const std::string& tag, float x, float top) {
    eng::GameObject* slab = eng::CreateObject(name, plane);
    slab->setTag(tag);
    // The slab is 0.2 high, so its centre lies 0.1 below the wanted top: a top of 1 puts the
    // centre at 0.9.
    slab->transform().setPosition({x, top - 0.1f, 0});
    slab->AddComponent<eng::Rigidbody2D>()->setBodyType(eng::RigidbodyType2D::Static);
    slab->AddComponent<eng::BoxCollider2D>()->setSize({2, 0.2f});
    return slab;
  }

  eng::Ref<eng::GameObject> stone;  // null once destroyed
  eng::Rigidbody2D* body = nullptr;
};

TEST_F(FallObjTest, ActivateDropsItWithHalfGravityAndItsSound) {
  FallObj* fall = Stone();
  Steps(1);
  EXPECT_TRUE(level->calls.empty());
  fall->Activate();
  EXPECT_TRUE(fall->isActive);
  EXPECT_EQ(body->bodyType(), eng::RigidbodyType2D::Dynamic);
  EXPECT_FLOAT_EQ(body->gravityScale(), 0.5f);
  // The whole list is compared, so Activate may make no call besides this sound.
  EXPECT_EQ(level->calls, (std::vector<std::string>{"sound:stone_fall"}));
  Seconds(0.3f);
  EXPECT_LT(stone->transform().position().y, 2.0f);
}

// Takes the supports away one at a time so the stone meets the hero, then the box, then the ground
// in a single fall. Its half height is 0.1, so it rests at 1.7 on the hero, whose top is at 1.6,
// and at 1.1 on the box, whose top is at 1.
TEST_F(FallObjTest, IgnoresTheHeroAndABoxAndShattersOnTheFirstGround) {
  FallObj* fall = Stone();
  hero->transform().setPosition({0, 1.5f, 0});
  // A static hero is not pushed down by the stone landing on it.
  hero->GetComponent<eng::Rigidbody2D>()->setBodyType(eng::RigidbodyType2D::Static);
  eng::GameObject* box = Slab("box", ObjectTags::kBox, 0, 1);
  // The grounds span x from -1.5 to 0.5 and from -0.5 to 1.5 with equal tops. The stone at x = 0
  // therefore lands on both together, which tests that it shatters only once.
  Slab("ground_a", ObjectTags::kGroundPlatform, -0.5f, 0);
  Slab("ground_b", ObjectTags::kGroundDamage, 0.5f, 0);
  Steps(1);
  fall->Activate();
  Seconds(1.5f);
  ASSERT_TRUE(stone) << "the hero does not break it";
  EXPECT_NEAR(stone->transform().position().y, 1.7f, 0.05f) << "it rests on the hero";

  hero->transform().setPosition({-20, 0, 0});
  Seconds(1.5f);
  ASSERT_TRUE(stone) << "nor does the box";
  EXPECT_FALSE(fall->isCollision);
  EXPECT_NEAR(stone->transform().position().y, 1.1f, 0.05f) << "it rests on the box";

  // With the box gone the stone drops onto the two grounds, and the Ref must be null afterwards.
  eng::Destroy(box);
  Seconds(1.5f);
  EXPECT_FALSE(stone);
  EXPECT_EQ(level->Count("sound:stone_hit"), 1) << "two grounds at once still shatter it once";
  EXPECT_EQ(CountNamed("stone_shatter(Clone)"), 1);
  EXPECT_EQ(level->Count("release:stone"), 1) << "a hero on it is let go before it goes";
}

TEST_F(FallObjTest, AGroundContactBeforeTheReleaseIsIgnored) {
  FallObj* fall = Stone();
  eng::GameObject* ground = Slab("ground", ObjectTags::kGroundPlatform, 0, 0);
  Steps(1);
  // The contact is handed over directly, because the stone still hangs above the ground and would
  // not touch it by itself. Without Activate it must change nothing.
  fall->OnTriggerEnter2D(ground->GetComponent<eng::Collider2D>());
  Steps(1);
  EXPECT_TRUE(stone);
  EXPECT_FALSE(fall->isCollision);
  EXPECT_TRUE(level->calls.empty());
}

TEST_F(FallObjTest, TheShatterGoesUnderThePlaneWhereTheStoneWas) {
  FallObj* fall = Stone();
  Steps(1);
  fall->Activate();
  // Moved away from its start at (0, 2), so the effect can only be right if it takes the stone's
  // position at the moment of shattering.
  stone->transform().setPosition({4, 3, 0});
  fall->SetFailEffect();
  Steps(1);
  eng::GameObject* effect = FindAny("stone_shatter(Clone)");
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->parent(), plane);
  EXPECT_EQ(effect->transform().position(), (eng::Vec3{4, 3, 0}));
  EXPECT_NE(effect->GetComponent<HitEffectAction>(), nullptr) << "it removes itself when its clip ends";
}

}  // namespace
}  // namespace hazard_test
