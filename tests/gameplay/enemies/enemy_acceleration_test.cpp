// The acceleration zone of an enemy on a mover: faster while the hero is
// inside, the old speed when it leaves, the mover stopped at the death.
#include "enemy_fixture.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/enemies/enemy_acceleration.h"
#include "gameplay/platforms/platform_move_action.h"
#include "services/common/object_names.h"

namespace enemy_test {
namespace {

class EnemyAccelerationTest : public EnemyTest {
 protected:
  // A level rectangle of that size under "50_plane" at (x, 0).
  eng::GameObject* Rect(const std::string& name, float w, float h, float x) {
    eng::GameObject* o = eng::CreateObject(name, plane);
    o->transform().setPosition({x, 0, 0});
    o->transform().setLocalScale({0.01f, 0.01f, 1});
    o->AddComponent<eng::RectTransform>()->sizeDelta = {w, h};
    return o;
  }
  // An enemy walking on a mover far to the right, and its zone of 400 x 200
  // (grown by 100 x 0) around the origin.
  void SetUpZone() {
    eng::GameObject* track = Rect("track", 1000, 100, 20);
    eng::GameObject* walker = Rect("walker", 100, 100, 20);
    mover = track->AddComponent<PlatformMoveAction>();
    mover->objActive = walker;
    mover->deltaPos = {0.1f, 0};
    mover->dirY = 0;
    enemy = MakeEnemy("walker_enemy", 1, 20);
    zoneObject = Rect("zone", 400, 200, 0);
    zoneBox = zoneObject->AddComponent<eng::BoxCollider2D>();
    zoneBox->setIsTrigger(true);
    zone = zoneObject->AddComponent<EnemyAcceleration>();
    zone->accelerationCount = 3;
    zone->offsetSizeCollider = {100, 0};
    zone->platformData = mover;
    zone->enemyActionCommon = enemy;
    heroBody = eng::CreateObject("hero_body", plane);
    heroBody->setTag(ObjectTags::kPlayer);
    heroBody->transform().setPosition({-10, 0, 0});
    heroBody->AddComponent<eng::Rigidbody2D>()->setGravityScale(0);
    heroBody->AddComponent<eng::BoxCollider2D>()->setSize({0.2f, 0.2f});
  }

  PlatformMoveAction* mover = nullptr;
  EnemyActionCommon* enemy = nullptr;
  eng::GameObject* zoneObject = nullptr;
  eng::BoxCollider2D* zoneBox = nullptr;
  EnemyAcceleration* zone = nullptr;
  eng::GameObject* heroBody = nullptr;
};

TEST_F(EnemyAccelerationTest, TheZoneIsItsRectangleGrownByTheOffset) {
  SetUpZone();
  Steps(1);
  EXPECT_EQ(zoneBox->offset(), (eng::Vec2{0, 0}));
  EXPECT_EQ(zoneBox->size(), (eng::Vec2{500, 200}));
}

TEST_F(EnemyAccelerationTest, TheMoverRunsFasterWhileTheHeroIsInsideTheZone) {
  SetUpZone();
  Steps(2);
  EXPECT_FLOAT_EQ(mover->deltaPos.x, 0.1f);
  heroBody->transform().setPosition({2.4f, 0, 0});  // inside only with the grown zone
  Steps(2);
  EXPECT_FLOAT_EQ(mover->deltaPos.x, 0.3f);
  heroBody->transform().setPosition({-10, 0, 0});
  Steps(2);
  EXPECT_FLOAT_EQ(mover->deltaPos.x, 0.1f);
}

TEST_F(EnemyAccelerationTest, OtherTagsChangeNothing) {
  SetUpZone();
  heroBody->setTag(ObjectTags::kBox);
  heroBody->transform().setPosition({0, 0, 0});
  Steps(3);
  EXPECT_FLOAT_EQ(mover->deltaPos.x, 0.1f);
}

TEST_F(EnemyAccelerationTest, TheEnemysDeathStopsTheMover) {
  SetUpZone();
  Steps(2);
  ASSERT_TRUE(mover->isActive);
  enemy->Dead();
  EXPECT_FALSE(mover->isActive);
}

TEST_F(EnemyAccelerationTest, MissingPiecesWarnOnceNamingTheZone) {
  eng::GameObject* bare = Rect("bare_zone", 100, 100, 0);
  bare->AddComponent<EnemyAcceleration>();
  Steps(2);
  EXPECT_EQ(Warnings("EnemyAcceleration \"bare_zone\": no platformData"), 1);
  EXPECT_EQ(Warnings("EnemyAcceleration \"bare_zone\": no enemyActionCommon"), 1);
  EXPECT_EQ(Warnings("EnemyAcceleration \"bare_zone\": no box collider"), 1);
}

}  // namespace
}  // namespace enemy_test
