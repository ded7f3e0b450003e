// Enemy guns: a volley's placement and flight for each facing, the one
// random entry, physics-driven shots, thrown timed bombs, guns fired by
// number, and the scene limits that are warned about and skipped.
#include "engine/core/random.h"
#include "engine/core/scene_loader.h"
#include "engine/physics/rigidbody2d.h"
#include "gameplay/projectiles/bomb_timer_action.h"
#include "gameplay/projectiles/bullet_enemy_manager.h"
#include "gameplay/projectiles/multi_bullet_manager.h"
#include "projectile_fixture.h"

namespace projectile_test {
namespace {

using eng::GameObject;

// Fires enemy guns and reads position, direction and life off the shots they leave. A gun's
// bulletList is its volley: StartShot makes one copy of SampleBullet for each entry, or for one
// drawn entry with randomOne, offset from the gun's centre with x mirrored by the facing. An
// entry's force is a displacement per step for a shot moved by code, and an impulse for one driven
// by physics or for a thrown bomb. The fixtures run a step after building their guns so that these
// have started, and a test that adds a gun of its own does the same. MultiBulletManager sits on
// top and picks one gun by number.
bulletParams Entry(float offsetX, float offsetY, float forceX, float forceY, bool kinematic = false,
                   float life = 2) {
  bulletParams p;
  p.lifeTime = life;
  p.offsetX = offsetX;
  p.offsetY = offsetY;
  p.forceX = forceX;
  p.forceY = forceY;
  p.isKinematic = kinematic;
  return p;
}

class EnemyGunTest : public ProjectileTest {
 protected:
  void SetUp() override {
    ProjectileTest::SetUp();
    enemy = eng::CreateObject("enemy_test", plane);
    enemy->transform().setPosition({5, 1});
    gun = Gun("gun_test", enemy);
    // After this step the gun, which was given no character, has taken its parent as one. The
    // volleys below are placed around that enemy.
    Steps(1);
  }
  BulletEnemyManager* Gun(const std::string& name, GameObject* parent) {
    GameObject* o = eng::CreateObject(name, parent);
    auto* g = o->AddComponent<BulletEnemyManager>();
    g->SampleBullet = BulletTemplate();
    g->bulletList = {Entry(0.3f, 0.1f, 0.05f, 0.02f)};
    return g;
  }
  GameObject* enemy = nullptr;
  BulletEnemyManager* gun = nullptr;
};

TEST_F(EnemyGunTest, VolleyMirrorsOffsetsAndForcesWithTheFacingSign) {
  struct Case {
    float scaleX;
    float x, dirX;
  } cases[] = {{1, 5.3f, 0.05f}, {-2.5f, 4.7f, -0.05f}, {0, 5, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scaleX);
    // Only the sign of the scale matters: -2.5 gives 5 - 0.3 = 4.7 and not a larger offset. A
    // scale of 0 has sign 0, so the shot starts at the enemy's own x and has no sideways movement.
    // The y values stay the same in all three cases.
    enemy->transform().setLocalScale({c.scaleX, 1, 1});
    const size_t before = Bullets().size();
    gun->StartShot(nullptr);
    ASSERT_EQ(Bullets().size(), before + 1);
    BulletAction* shot = Bullets().back();
    EXPECT_NEAR(shot->transform().position().x, c.x, 1e-5f);
    EXPECT_NEAR(shot->transform().position().y, 1.1f, 1e-5f);
    EXPECT_EQ(shot->curDir, (eng::Vec2{c.dirX, 0.02f}));
    EXPECT_FLOAT_EQ(shot->lifeSeconds, 2);
  }
}

TEST_F(EnemyGunTest, ExtraDirectionObjectDecidesTheFacingAndScaleObjectTheShotsMirror) {
  GameObject* looks = eng::CreateObject("looks", enemy);
  looks->transform().setLocalScale({-1, 1, 1});
  GameObject* scaler = eng::CreateObject("scaler", enemy);
  scaler->transform().setLocalScale({-0.4f, 1, 1});
  // The enemy itself still faces right, so the mirrored x of 4.7 can only come from this object.
  gun->extraObjDirection = looks;
  gun->objScaleX = scaler;
  gun->StartShot(nullptr);
  ASSERT_EQ(Bullets().size(), 1u);
  EXPECT_NEAR(Bullets()[0]->transform().position().x, 4.7f, 1e-5f);
  // The shot takes only the sign of the scaler's -0.4, so its size is unchanged.
  EXPECT_EQ(Bullets()[0]->transform().localScale().x, -1);
}

TEST_F(EnemyGunTest, EveryEntryFiresInOrderAndANewCentreStays) {
  gun->bulletList = {Entry(0.1f, 0, 0, 0), Entry(0.2f, 0, 0, 0), Entry(0.3f, 0, 0, 0)};
  GameObject* hand = eng::CreateObject("hand", plane);
  hand->transform().setPosition({-1, 3});
  gun->StartShot(hand);
  // Passing null keeps the centre from the call before, so this volley also starts at the hand and
  // not at the enemy.
  gun->StartShot(nullptr);
  auto shots = Bullets();
  ASSERT_EQ(shots.size(), 6u);
  for (size_t i = 0; i < shots.size(); ++i) {
    // The entry number repeats every three shots, so both volleys must give -0.9, -0.8 and -0.7 in
    // that order.
    EXPECT_NEAR(shots[i]->transform().position().x, -1 + 0.1f * static_cast<float>(i % 3 + 1), 1e-5f) << i;
    EXPECT_NEAR(shots[i]->transform().position().y, 3, 1e-5f) << i;
  }
}

TEST_F(EnemyGunTest, RandomOneFiresOnlyTheDrawnEntry) {
  gun->bulletList = {Entry(0.1f, 0, 0, 0), Entry(0.2f, 0, 0, 0), Entry(0.3f, 0, 0, 0)};
  gun->randomOne = true;
  // Fixes the two draws: index 2 is the entry with offset 0.3 and index 0 the one with 0.1, so the
  // shots start at 5.3 and 5.1.
  eng::Random::ForceValues({2, 0});
  gun->StartShot(nullptr);
  gun->StartShot(nullptr);
  auto shots = Bullets();
  ASSERT_EQ(shots.size(), 2u) << "one projectile per volley";
  EXPECT_NEAR(shots[0]->transform().position().x, 5.3f, 1e-5f);
  EXPECT_NEAR(shots[1]->transform().position().x, 5.1f, 1e-5f);
}

TEST_F(EnemyGunTest, PhysicsDrivenEntryGetsOneImpulseAndIsNotMovedByCode) {
  gun->bulletList = {Entry(0, 0, 2, 1, true, 3)};
  enemy->transform().setLocalScale({-1, 1, 1});
  gun->StartShot(nullptr);
  ASSERT_EQ(Bullets().size(), 1u);
  BulletAction* shot = Bullets()[0];
  EXPECT_TRUE(shot->isKinematic);
  EXPECT_FLOAT_EQ(shot->lifeSeconds, 3);
  auto* body = shot->gameObject()->GetComponent<eng::Rigidbody2D>();
  // Read before any step has run, so gravity has not changed the velocity yet.
  EXPECT_EQ(body->velocity(), (eng::Vec2{-2, 1})) << "impulse / mass 1, x mirrored";
  Steps(5);
  // Five steps of 0.02 s at speed -2 make -0.2. Had the force also been used as a direction, the
  // shot would be whole units away.
  EXPECT_NEAR(shot->transform().position().x, 5 - 0.2f, 0.01f) << "only physics moves it";
}

// A timed bomb has no BulletAction: the gun throws it with the entry's
// impulse whichever way the entry is marked, and the bomb's own countdown,
// not the entry's life, decides when it goes.
TEST_F(EnemyGunTest, TimedBombIsThrownByImpulseAndLivesUntilItsCountdownEnds) {
  eng::SceneLoader::RegisterTemplateText("gun_test_bomb", R"({"object": {"name": "gun_test_bomb",
    "components": [
      {"type": "Rigidbody2D", "gravityScale": 0},
      {"type": "BoxCollider2D", "size": [0.1, 0.1]},
      {"type": "SoundPlay", "soundId": ["explosion"]},
      {"type": "BombTimerAction", "timeTick": 0.5, "sprList": ["digit_0", "digit_1"]}]}})");
  // The bomb has two digit sprites at a tick of 0.5, so it counts 2 x 20 = 40 steps. The entry's
  // life of 0.1 s would be over after 5.
  gun->SampleBullet = eng::GetTemplate("gun_test_bomb");
  for (bool kinematic : {true, false}) {
    SCOPED_TRACE(kinematic);
    gun->bulletList = {Entry(0.2f, 0.1f, 1.5f, 2, kinematic, 0.1f)};
    enemy->transform().setLocalScale({-1, 1, 1});
    gun->StartShot(nullptr);
    auto bombs = eng::FindObjectsOfType<BombTimerAction>();
    // Exactly one bomb is expected in each round, which relies on the wait at the end of the loop
    // to remove the previous one.
    ASSERT_EQ(bombs.size(), 1u);
    eng::Ref<GameObject> bomb = bombs[0]->gameObject();
    EXPECT_NEAR(bomb->transform().position().x, 4.8f, 1e-5f);
    EXPECT_EQ(bomb->GetComponent<eng::Rigidbody2D>()->velocity(), (eng::Vec2{-1.5f, 2})) << "x mirrored";
    Steps(39);
    EXPECT_TRUE(bomb) << "the entry's 0.1 s is not the bomb's life";
    EXPECT_TRUE(bombs[0]->isActive) << "still counting";
    // Step 40 ends the second tick. The bomb object remains for another 0.1 s after its blast, so
    // the component can still be read here.
    Steps(1);
    EXPECT_FALSE(bombs[0]->isActive) << "blasted after two ticks of 20 steps";
    Seconds(0.12f);
    EXPECT_FALSE(bomb);
  }
  // A bomb is an accepted kind of projectile, so neither marking of the entry may lead to this
  // warning.
  EXPECT_EQ(Warnings("has no BulletAction"), 0);
}

TEST_F(EnemyGunTest, EmptyVolleyWarnsOnceNamingTheGunAndFiresNothing) {
  for (bool randomOne : {false, true}) {
    log.Clear();
    gun->bulletList.clear();
    gun->randomOne = randomOne;
    // A fresh gun with its own name for each mode, so the warning can be traced to the gun that
    // fired and one mode's warning cannot hide the other's.
    BulletEnemyManager* other = Gun(randomOne ? "gun_random" : "gun_all", enemy);
    other->bulletList.clear();
    other->randomOne = randomOne;
    Steps(1);
    other->StartShot(nullptr);
    // The repeat shows that the warning is given once per gun and not once per volley.
    other->StartShot(nullptr);
    EXPECT_EQ(Warnings("no bullets in the volley of \"" + other->gameObject()->name() + "\""), 1);
  }
  EXPECT_TRUE(Bullets().empty());
}

TEST_F(EnemyGunTest, UnsetCharacterIsTheGunsParent) {
  EXPECT_EQ(gun->objCharacter.get(), enemy);
}

class MultiGunTest : public EnemyGunTest {
 protected:
  void SetUp() override {
    EnemyGunTest::SetUp();
    multi = enemy->AddComponent<MultiBulletManager>();
    for (int i = 0; i < 3; ++i) {
      BulletEnemyManager* g = Gun("gun_" + std::to_string(i + 1), enemy);
      // Each gun's offset equals its number, so where a shot starts tells which gun fired it.
      g->bulletList = {Entry(static_cast<float>(i + 1), 0, 0, 0)};
      multi->bmList.push_back(g);
    }
    Steps(1);
  }
  // The x offset of the one shot fired, or 0 when none or several were.
  float OffsetOfShot() {
    auto shots = Bullets();
    const float x = shots.size() == 1 ? shots[0]->transform().position().x - 5 : 0;
    // The shots are removed after reading, or the next call would find more than one and return 0.
    // No gun here has offset 0, so that value cannot pass for a hit.
    for (BulletAction* s : shots) eng::Destroy(s->gameObject());
    return x;
  }
  MultiBulletManager* multi = nullptr;
};

TEST_F(MultiGunTest, FiresTheGunOfThatNumberCappedAtTheLast) {
  struct Case {
    int number;
    float offset;
  } cases[] = {{1, 1}, {2, 2}, {3, 3}, {5, 3}};
  for (const Case& c : cases) {
    // Called by name with a number. A number above the list's size falls back to the last gun, so
    // 5 fires gun 3.
    multi->CallMethod("Shot", c.number);
    EXPECT_NEAR(OffsetOfShot(), c.offset, 1e-5f) << "Shot(" << c.number << ")";
  }
}

TEST_F(MultiGunTest, NumberBelowOneOrNoGunsWarnsAndFiresNothing) {
  multi->Shot(0);
  // The second bad number adds nothing: the one warning still names the 0 that came first.
  multi->Shot(-2);
  EXPECT_EQ(Warnings("gun number 0 below 1 on \"enemy_test\""), 1);
  multi->bmList.clear();
  multi->Shot(1);
  EXPECT_EQ(Warnings("no guns on \"enemy_test\""), 1);
  // The number is in range here but the slot is empty, which gets a message of its own, separate
  // from the one for an empty list.
  multi->bmList = {nullptr};
  multi->Shot(1);
  EXPECT_EQ(Warnings("gun 1 names nothing on \"enemy_test\""), 1);
  EXPECT_TRUE(Bullets().empty());
}

}  // namespace
}  // namespace projectile_test
