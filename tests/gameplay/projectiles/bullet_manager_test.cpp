// The hero's gun: where a shot starts and goes for either facing, and the
// calls its clip events hand on to the hero.
#include "engine/core/type_builder.h"
#include "gameplay/projectiles/bullet_manager.h"

#include "projectile_fixture.h"
#include "services/common/object_names.h"

namespace projectile_test {

// A hero that counts the shot calls the gun makes by name.
class CountingHero : public PlayerController {
  ENG_COMPONENT(CountingHero)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    // The base description comes first, so the hero keeps everything it already offers. The two
    // names are then bound to the counters, because the gun reaches the hero by method name.
    PlayerController::Describe(t);
    t.method("EnergyMinus", &T::EnergyMinus);
    t.method("ShotEnd", &T::ShotEnd);
  }
  void EnergyMinus() { ++energyMinus; }
  void ShotEnd() { ++shotEnd; }
  int energyMinus = 0;
  int shotEnd = 0;
};
ENG_REGISTER_COMPONENT(CountingHero);

namespace {

using eng::GameObject;

class BulletManagerTest : public ProjectileTest {
 protected:
  void SetUp() override {
    ProjectileTest::SetUp();
    GameObject* heroObject = eng::CreateObject("obj_player_test", plane);
    heroObject->transform().setPosition({2, 1, 0.5f});
    hero = heroObject->AddComponent<CountingHero>();
    // Facing is kept in this child's x scale and not in the hero's own, and the gun hangs below it
    // as in a hero.
    flip = eng::CreateObject(ObjectNames::kPlayerFlip, heroObject);
    GameObject* trunk = eng::CreateObject("spr_trunk", flip);
    gun = trunk->AddComponent<BulletManager>();
    gun->playerController = hero;
    gun->objPlayerFlip = flip;
    gun->SampleBullet = BulletTemplate();
    gun->offsetCount = {0.2f, 0.05f};
    gun->bulletDirection = {0.1f, 0.01f};
    gun->bulletLifeTime = 0.3f;
    // Lets the components start before a test fires.
    Steps(1);
  }
  CountingHero* hero = nullptr;
  GameObject* flip = nullptr;
  BulletManager* gun = nullptr;
};

TEST_F(BulletManagerTest, ShotStartsAtTheMuzzleAndFliesTheWayTheHeroFaces) {
  struct Case {
    float facing;
    float x, dirX;
  } cases[] = {{1, 2.2f, 0.1f}, {-1, 1.8f, -0.1f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.facing);
    flip->transform().setLocalScale({c.facing, 1, 1});
    // No steps run between the cases, so the first shot is still there during the second. Counting
    // the difference and taking the last bullet singles out the new one.
    const size_t before = Bullets().size();
    gun->StartShot();
    ASSERT_EQ(Bullets().size(), before + 1);
    BulletAction* shot = Bullets().back();
    GameObject* o = shot->gameObject();
    // The shot belongs to the plane, so it does not move or turn with the hero after it is fired.
    EXPECT_EQ(o->parent(), plane);
    EXPECT_EQ(o->transform().localScale(), (eng::Vec3{c.facing, 1, 1}));
    // Only x is mirrored: 2 + 0.2 = 2.2 facing right and 2 - 0.2 = 1.8 facing left, while y is 1 +
    // 0.05 both ways.
    EXPECT_NEAR(o->transform().position().x, c.x, 1e-5f);
    EXPECT_NEAR(o->transform().position().y, 1.05f, 1e-5f);
    EXPECT_FLOAT_EQ(o->transform().position().z, 0.5f) << "keeps the pivot's depth";
    EXPECT_EQ(shot->curDir, (eng::Vec2{c.dirX, 0.01f}));
    EXPECT_FLOAT_EQ(shot->lifeSeconds, 0.3f);
    EXPECT_FALSE(shot->isKinematic);
  }
}

TEST_F(BulletManagerTest, EnergyAndEndEventsReachTheHero) {
  gun->CallMethod("EnergyMinus");
  // The names differ on the two sides: the gun's "EndShot" calls the hero's "ShotEnd". Two calls
  // must arrive as two, with nothing merged.
  gun->CallMethod("EndShot");
  gun->CallMethod("EndShot");
  EXPECT_EQ(hero->energyMinus, 1);
  EXPECT_EQ(hero->shotEnd, 2);
}

TEST_F(BulletManagerTest, MissingPartsWarnOnceAndFireNothing) {
  gun->SampleBullet = nullptr;
  gun->StartShot();
  // The second try fails in the same way and must not add another warning.
  gun->StartShot();
  EXPECT_EQ(Warnings("no SampleBullet on \"spr_trunk\""), 1);
  // The template is put back so that the next shot gets as far as the missing flip object.
  gun->SampleBullet = BulletTemplate();
  gun->objPlayerFlip = nullptr;
  gun->StartShot();
  EXPECT_EQ(Warnings("no objPlayerFlip on \"spr_trunk\""), 1);
  EXPECT_TRUE(Bullets().empty());
}

}  // namespace
}  // namespace projectile_test
