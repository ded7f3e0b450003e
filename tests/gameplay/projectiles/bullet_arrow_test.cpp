// The arrow in a level: breaking when shot from inside platforms, sticking
// in a platform as a hook, its shake and end, and the hero hanging on it.
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "gameplay/level/level_fixture.h"
#include "gameplay/projectiles/bullet_action.h"
#include "gameplay/projectiles/bullet_arrow.h"
#include "services/common/object_names.h"

namespace projectile_test {
namespace {

using eng::GameObject;

// Flies the shipped arrow template into platforms inside a loaded level and follows what becomes
// of it. BulletAction moves the arrow, while BulletArrow on the same object answers platform
// contacts: it breaks when it starts inside them, or becomes a "hook" child of the one it flies
// into. SetUp must load the level before it looks up the plane, since platforms and arrows are
// created under it. The frames are one physics step long, so loops over frames also count steps of
// flight.
class BulletArrowTest : public level_test::LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    LoadLevel();
    plane = eng::Find(ObjectNames::kLevelRoot);
  }
  void Seconds(float s) {
    // The end is fixed before the first frame, so at least s scaled seconds pass, with an
    // overshoot of up to one frame.
    const float until = eng::Time::time() + s;
    while (eng::Time::time() < until) engine().RunFrame(0.02001f);
  }
  GameObject* Platform(const std::string& name, eng::Vec2 at, eng::Vec2 size = {0.4f, 0.1f}) {
    GameObject* p = eng::CreateObject(name, plane);
    p->setTag("ground_platform");
    p->transform().setPosition(at);
    p->AddComponent<eng::BoxCollider2D>()->setSize(size);
    return p;
  }
  // A shipped arrow at `at` flying by dir per step.
  BulletArrow* Arrow(eng::Vec2 at, eng::Vec2 dir = {0, 0}) {
    GameObject* a = eng::Instantiate(eng::GetTemplate("bullet_arrow"), plane);
    a->transform().setPosition(at);
    // The flight life is 2 s, yet a stuck arrow is expected to last 4 s, so sticking has to
    // replace this life.
    a->GetComponent<BulletAction>()->SetParam(2, dir, nullptr);
    return a->GetComponent<BulletArrow>();
  }
  static int HitEffects() {
    int n = 0;
    for (GameObject* o : eng::AllObjectsInOrder(false)) n += o->name() == "effect_hit(Clone)";
    return n;
  }
  GameObject* plane = nullptr;
};

TEST_F(BulletArrowTest, ArrowShotFromInsideTwoPlatformsBreaksWithTwoHitEffects) {
  Platform("platform_a", {0, 5});
  Platform("platform_b", {0.1f, 5.02f});
  // This point lies inside both boxes: platform_a covers x -0.2 to 0.2 and platform_b -0.1 to 0.3,
  // and their heights overlap around 5. One hit effect is expected for each.
  eng::Ref<GameObject> arrow = Arrow({0.05f, 5})->gameObject();
  engine().RunFrame(0.02001f);
  EXPECT_FALSE(arrow);
  EXPECT_EQ(HitEffects(), 2);
}

TEST_F(BulletArrowTest, ArrowSticksInThePlatformItFliesIntoShakesAndBreaksLater) {
  GameObject* platform = Platform("platform_a", {1, 5});
  BulletArrow* arrow = Arrow({0.5f, 5}, {0.05f, 0});
  eng::Ref<GameObject> object = arrow->gameObject();
  // The platform's left edge is at 0.8. From 0.5 at 0.05 a step the arrow's centre gets there in
  // about 6 steps, so 20 is ample.
  for (int i = 0; i < 20 && !arrow->isPlatform; ++i) engine().RunFrame(0.02001f);
  ASSERT_TRUE(arrow->isPlatform);
  EXPECT_EQ(object->parent(), platform);
  // This is the tag the hero's hook sensor looks for.
  EXPECT_EQ(object->tag(), "hook");
  BulletAction* action = object->GetComponent<BulletAction>();
  EXPECT_EQ(action->curDir, (eng::Vec2{0, 0}));

  const eng::Vec3 stuckAt = object->transform().position();
  // Only the platform is moved. The arrow follows because it is its child.
  platform->transform().setPosition({1, 6});
  engine().RunFrame(0.02001f);
  EXPECT_NEAR(object->transform().position().y, stuckAt.y + 1, 1e-4f) << "it rides with the platform";

  // The waits add up to about 2.8, 3.1 and 4.1 s after sticking, which places one check on each
  // side of the shake at 3 s and one after the end at 4 s.
  Seconds(2.8f);
  EXPECT_FALSE(arrow->ownAnimator->enabled()) << "no shake before 3 s";
  Seconds(0.3f);
  EXPECT_TRUE(arrow->ownAnimator->enabled());
  EXPECT_EQ(HitEffects(), 0);
  Seconds(1.0f);
  EXPECT_FALSE(object) << "gone 4 s after sticking";
  EXPECT_EQ(HitEffects(), 1);
}

TEST_F(BulletArrowTest, HeroHangingOnAStuckArrowLetsGoWhenItBreaks) {
  Platform("platform_a", {1, 5});
  BulletArrow* arrow = Arrow({0.5f, 5}, {0.05f, 0});
  for (int i = 0; i < 20 && !arrow->isPlatform; ++i) engine().RunFrame(0.02001f);
  ASSERT_TRUE(arrow->isPlatform);
  PlayerController* hero = Hero();
  ASSERT_NE(hero, nullptr);
  // This makes the hero a child of the arrow. The arrow has to hand the hero back to the plane
  // before it goes, or the hero would be destroyed along with its parent.
  level->SetObjHook(arrow->gameObject());
  hero->SetHungState(true);
  ASSERT_EQ(hero->gameObject()->parent(), arrow->gameObject());

  Seconds(4.1f);
  eng::Ref<GameObject> heroObject = hero->gameObject();
  ASSERT_TRUE(heroObject) << "the hero is not lost with the arrow";
  EXPECT_FALSE(hero->GetHungState());
  EXPECT_EQ(heroObject->parent(), plane);
  EXPECT_EQ(HitEffects(), 1);
}

TEST_F(BulletArrowTest, LaterPlatformEntriesAreIgnoredOnceStuck) {
  GameObject* first = Platform("platform_a", {1, 5});
  Platform("platform_b", {1.25f, 5});
  BulletArrow* arrow = Arrow({0.5f, 5}, {0.05f, 0});
  // At 0.05 a step, 30 steps would carry an arrow that never stuck to x = 2, beyond both
  // platforms. The second one overlaps the first from 1.05 to 1.2.
  for (int i = 0; i < 30; ++i) engine().RunFrame(0.02001f);
  EXPECT_EQ(arrow->gameObject()->parent(), first);
}

}  // namespace
}  // namespace projectile_test
