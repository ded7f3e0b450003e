// The ground and wall piece: the collider it shapes, and the shots a wall
// turns away.
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/platform_effector2d.h"
#include "engine/physics/rigidbody2d.h"
#include "gameplay/core/element_value.h"
#include "gameplay/platforms/platform_manager.h"
#include "platform_fixture.h"
#include "services/common/object_names.h"

namespace platform_test {
namespace {

// Builds one ground or wall piece per scene, lets the physics step, then checks the box collider
// it shaped or what became of the shots placed inside it. Rect supplies the rectangle, the
// collider is added before the piece, and the piece's fields are filled in before the first Steps,
// when the shaping is expected to happen. Shots are followed through eng::Ref, which turns false
// once its object is destroyed. A rejection shows in three places: the dead Ref, a copy of the
// effect sample, and a "sound:ground_fail" line in the recording level.
class PlatformManagerTest : public PlatformTest {
 protected:
  // Another call overwrites the collider member and creates a second object also named "piece", so
  // a test with two pieces can only inspect the collider of the last one.
  PlatformManager* Piece(bool isWall, eng::Vec2 size, eng::Vec2 deltaSize = {}) {
    eng::GameObject* o = Rect("piece", size.x, size.y, 0, 0);
    collider = o->AddComponent<eng::BoxCollider2D>();
    auto* piece = o->AddComponent<PlatformManager>();
    piece->isWall = isWall;
    piece->deltaSize = deltaSize;
    return piece;
  }
  // A wall 100 x 300 at the origin that rejects shots below minDamage.
  PlatformManager* Wall(bool destructable, int minDamage = 2) {
    PlatformManager* wall = Piece(true, {100, 300});
    wall->isDestructable = destructable;
    wall->minDamage = minDamage;
    // The sample stays inactive and lacks the "(Clone)" suffix, so FirstEffect and Effects count
    // copies alone.
    eng::GameObject* effect = eng::CreateObject("fail_effect");
    effect->SetActive(false);
    wall->failEffectSample = effect;
    return wall;
  }
  // A hero's shot inside the wall; count < 0: no ElementValue.
  eng::GameObject* Shot(const std::string& name, int count, float y) {
    // The wall covers y -1.5 to 1.5 in world units, so shots at -0.5 and 0.5 both lie inside it
    // and, being 0.1 wide, do not touch each other. Zero gravity keeps them at the given height
    // while the steps run.
    eng::GameObject* shot = eng::CreateObject(name, plane);
    shot->setTag(ObjectTags::kPlayerDamage);
    shot->transform().setPosition({0, y, 0});
    shot->AddComponent<eng::Rigidbody2D>()->setGravityScale(0);
    auto* box = shot->AddComponent<eng::BoxCollider2D>();
    box->setSize({0.1f, 0.1f});
    box->setIsTrigger(true);
    if (count >= 0) shot->AddComponent<ElementValue>()->Count = count;
    return shot;
  }
  static eng::GameObject* FirstEffect() {
    for (eng::GameObject* o : eng::AllObjectsInOrder(true))
      if (o->name() == "fail_effect(Clone)") return o;
    return nullptr;
  }
  static int Effects() {
    int n = 0;
    for (eng::GameObject* o : eng::AllObjectsInOrder(true))
      if (o->name() == "fail_effect(Clone)") ++n;
    return n;
  }

  eng::BoxCollider2D* collider = nullptr;
};

TEST_F(PlatformManagerTest, ShapesItsColliderFromItsRectangle) {
  // Floor: 60 / 2 - 1 / 2 = 29.5, and deltaSize.y 10 lowers that to 19.5, while deltaSize.x 30
  // leaves the width at 400. Wall: 100 - 20 = 80 wide and 300 + 10 = 310 high, centred.
  const struct {
    const char* name;
    bool isWall;
    eng::Vec2 size, deltaSize, offset, colliderSize;
  } cases[] = {
      {"a floor is a strip along its top", false, {400, 60}, {0, 0}, {0, 29.5f}, {400, 1}},
      {"lowered by deltaSize.y", false, {400, 60}, {30, 10}, {0, 19.5f}, {400, 1}},
      {"a wall fills its rectangle", true, {100, 300}, {0, 0}, {0, 0}, {100, 300}},
      {"corrected by deltaSize", true, {100, 300}, {-20, 10}, {0, 0}, {80, 310}},
  };
  for (const auto& c : cases) {
    // Rebuilding the level per case keeps earlier pieces out of the scene. The order balances the
    // framework's own SetUp before the test body and TearDown after it.
    TearDown();
    SetUp();
    Piece(c.isWall, c.size, c.deltaSize);
    // A wrong offset is planted first, so the zeros expected below can only come from the piece
    // writing them.
    collider->setOffset({5, 5});
    Steps(1);
    SCOPED_TRACE(c.name);
    EXPECT_EQ(collider->offset(), c.offset);
    EXPECT_EQ(collider->size(), c.colliderSize);
  }
}

TEST_F(PlatformManagerTest, AWallUsesTheEffectorFlagAndSwitchesTheEffectorOff) {
  for (bool effectorOn : {false, true}) {
    TearDown();
    SetUp();
    PlatformManager* wall = Piece(true, {100, 300});
    wall->isEffectorOn = effectorOn;
    auto* effector = wall->gameObject()->AddComponent<eng::PlatformEffector2D>();
    // Starting from the opposite value makes the check fail if the piece leaves the flag alone.
    // The effector itself must end up off in both rounds.
    collider->setUsedByEffector(!effectorOn);
    Steps(1);
    EXPECT_EQ(collider->usedByEffector(), effectorOn);
    EXPECT_FALSE(effector->enabled());
  }
}

TEST_F(PlatformManagerTest, ADestructableWallRejectsAWeakShotAndLeavesAStrongOne) {
  Wall(true, 2);
  // With minDamage 2, a count of 1 is rejected and a count of 2 passes: the limit itself is strong
  // enough.
  eng::Ref<eng::GameObject> weak = Shot("weak", 1, -0.5f);
  eng::Ref<eng::GameObject> strong = Shot("strong", 2, 0.5f);
  Steps(2);
  EXPECT_FALSE(weak) << "the weak shot is destroyed";
  EXPECT_TRUE(strong) << "the strong one flies on";
  EXPECT_EQ(Effects(), 1);
  eng::GameObject* effect = FirstEffect();
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->parent(), plane);
  EXPECT_NEAR(effect->transform().position().y, -0.5f, 1e-4f) << "where the weak shot died";
  EXPECT_EQ(level->Count("sound:ground_fail"), 1);
}

TEST_F(PlatformManagerTest, AWallThatCannotBreakRejectsEveryShotEvenWithoutValue) {
  Wall(false);
  // Count 9 is far above minDamage 2 and is still rejected, because isDestructable false makes the
  // value irrelevant. The second shot has no ElementValue at all.
  eng::Ref<eng::GameObject> strong = Shot("strong", 9, -0.5f);
  eng::Ref<eng::GameObject> bare = Shot("bare", -1, 0.5f);
  Steps(2);
  EXPECT_FALSE(strong);
  EXPECT_FALSE(bare);
  EXPECT_EQ(Effects(), 2);
  EXPECT_EQ(level->Count("sound:ground_fail"), 2);
}

TEST_F(PlatformManagerTest, AShotWithoutValueAtADestructableWallWarnsOnceAndPasses) {
  Wall(true);
  eng::Ref<eng::GameObject> a = Shot("bare_a", -1, -0.5f);
  eng::Ref<eng::GameObject> b = Shot("bare_b", -1, 0.5f);
  Steps(2);
  EXPECT_TRUE(a);
  EXPECT_TRUE(b);
  // Two shots lack a value but one warning is expected, so the warning belongs to the piece and
  // not to the single shot.
  EXPECT_EQ(Warnings("PlatformManager \"piece\": a shot"), 1);
  EXPECT_EQ(level->Count("sound:ground_fail"), 0);
}

TEST_F(PlatformManagerTest, FloorsAndOtherTagsAreIgnored) {
  Piece(false, {400, 60});
  // The floor strip spans y 0.29 to 0.30, so this shot overlaps it and survives because of isWall,
  // not for want of contact.
  eng::Ref<eng::GameObject> onFloor = Shot("on_floor", 1, 0.29f);
  // The wall is moved away before any step; left at the origin it would also reject the floor's
  // shot.
  Wall(false)->gameObject()->transform().setPosition({5, 0, 0});
  eng::Ref<eng::GameObject> enemyShot = Shot("enemy_shot", 1, 0);
  enemyShot->setTag(ObjectTags::kEnemyBullet);
  enemyShot->transform().setPosition({5, 0, 0});
  Steps(2);
  EXPECT_TRUE(onFloor);
  EXPECT_TRUE(enemyShot);
  EXPECT_EQ(level->Count("sound:ground_fail"), 0);
}

}  // namespace
}  // namespace platform_test
