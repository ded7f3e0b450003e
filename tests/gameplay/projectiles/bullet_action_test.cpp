// The shared projectile mover: steps, quarter turns, sprite cycling and the
// end of its life.
#include <cmath>

#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "projectile_fixture.h"

namespace projectile_test {
namespace {

using eng::GameObject;

// Runs BulletAction on bare objects and counts physics steps to check movement, turning, sprite
// cycling and lifetime. Bullet() sets life and direction through SetParam before the first step,
// and the tests then switch on further behaviour through public fields. The direction is a
// displacement per step and not a speed, so after n steps a bullet stands at its start plus n
// times the direction.
class BulletActionTest : public ProjectileTest {
 protected:
  BulletAction* Bullet(eng::Vec2 at, eng::Vec2 dir, float life = 10) {
    GameObject* o = eng::CreateObject("bullet", plane);
    o->transform().setPosition(at);
    auto* action = o->AddComponent<BulletAction>();
    action->SetParam(life, dir, nullptr);
    return action;
  }
};

TEST_F(BulletActionTest, MovesByItsDirectionEveryStepUnlessKinematic) {
  BulletAction* moving = Bullet({1, 2}, {0.1f, -0.05f});
  BulletAction* still = Bullet({1, 2}, {0.1f, -0.05f});
  // A second set-up call on a bullet that already has a direction: it turns the movement off but
  // leaves curDir alone.
  still->SetParamKinematic(10, nullptr);
  Steps(3);
  // Three steps give 1 + 3 x 0.1 = 1.3 and 2 - 3 x 0.05 = 1.85.
  EXPECT_NEAR(moving->transform().position().x, 1.3f, 1e-5f);
  EXPECT_NEAR(moving->transform().position().y, 1.85f, 1e-5f);
  EXPECT_EQ(still->transform().position(), (eng::Vec3{1, 2, 0}));
  EXPECT_EQ(still->curDir, (eng::Vec2{0.1f, -0.05f})) << "the kinematic set-up keeps the direction";
}

TEST_F(BulletActionTest, QuarterTurnsEveryRotateTimeStepsAndWrapsToZero) {
  BulletAction* b = Bullet({0, 0}, {0, 0});
  b->rotateTime = 2;
  // With rotateTime 2 the angle changes on steps 2, 4, 6 and 8. The fourth turn would make 360 and
  // is stored as 0.
  const int expected[] = {0, 90, 90, 180, 180, 270, 270, 0, 0};
  for (int step = 1; step <= 9; ++step) {
    Steps(1);
    EXPECT_EQ(b->rorateAngle, expected[step - 1]) << "after step " << step;
    // Brings a rotation reported as negative into the same range as the table, for example -90 to
    // 270.
    const float turned = std::fmod(b->transform().rotation() + 360.0f, 360.0f);
    EXPECT_NEAR(turned, static_cast<float>(expected[step - 1]), 1e-3f) << "after step " << step;
  }
}

TEST_F(BulletActionTest, CyclesItsSpritesOnItsOwnRendererAndWraps) {
  BulletAction* b = Bullet({0, 0}, {0, 0});
  // No image is assigned, so the bullet has to find this renderer on its own object.
  auto* renderer = b->gameObject()->AddComponent<eng::SpriteRenderer>();
  b->changeSprTime = 2;
  b->sprList = {eng::Sprite::Load("bullet_cane_0"), eng::Sprite::Load("bullet_cane_1"), eng::Sprite::Load("coin")};
  // The index moves on every second step: 1 after step 2, 2 after step 4, and back to 0 after step
  // 6 because there are three sprites.
  const int expected[] = {0, 1, 1, 2, 2, 0};
  for (int step = 1; step <= 6; ++step) {
    Steps(1);
    EXPECT_EQ(b->changeIndex, expected[step - 1]) << "after step " << step;
  }
  EXPECT_EQ(renderer->sprite, b->sprList[0]);
}

TEST_F(BulletActionTest, CyclingWithoutSpritesOrImageWarnsOnceAndGoesOn) {
  BulletAction* noSprites = Bullet({0, 0}, {0.01f, 0});
  // A change is due on each step, so five steps give five chances to warn, yet one warning is
  // expected.
  noSprites->changeSprTime = 1;
  BulletAction* noImage = Bullet({0, 0}, {0.01f, 0});
  noImage->changeSprTime = 1;
  noImage->sprList = {eng::Sprite::Load("coin"), eng::Sprite::Load("spike")};
  Steps(5);
  EXPECT_EQ(Warnings("no sprites to cycle on \"bullet\""), 1);
  EXPECT_EQ(Warnings("no image to cycle sprites on \"bullet\""), 1);
  EXPECT_EQ(noSprites->changeIndex, 0);
  EXPECT_NEAR(noSprites->transform().position().x, 0.05f, 1e-5f) << "it still moves";
}

TEST_F(BulletActionTest, LifeEndingExactlyOnAStepCallsTheActionOnceAndRemovesItWithoutMoving) {
  const float step = eng::Time::fixedDeltaTime();
  // Built from the step itself, so that two subtractions reach exactly 0 with no rounding left
  // over.
  BulletAction* b = Bullet({0, 0}, {1, 0}, step + step);
  int calls = 0;
  b->onDestroy = [&calls] { ++calls; };
  eng::Ref<GameObject> object = b->gameObject();
  Steps(1);
  ASSERT_TRUE(object);
  EXPECT_FLOAT_EQ(object->transform().position().x, 1);
  Steps(1);
  EXPECT_FALSE(object) << "destroyed on the step its life reached 0";
  EXPECT_EQ(calls, 1);
  Steps(3);
  EXPECT_EQ(calls, 1);
}

TEST_F(BulletActionTest, LifeCountsScaledTime) {
  BulletAction* b = Bullet({0, 0}, {0, 0}, 0.5f);
  eng::Ref<GameObject> object = b->gameObject();
  eng::Time::setTimeScale(0);
  Steps(100);
  EXPECT_TRUE(object) << "no steps while time stands";
  eng::Time::setTimeScale(1);
  // A life of 0.5 s is 25 steps of 0.02 s, and the extra 0.02 s leaves room for one more.
  Seconds(0.52f);
  EXPECT_FALSE(object);
}

}  // namespace
}  // namespace projectile_test
