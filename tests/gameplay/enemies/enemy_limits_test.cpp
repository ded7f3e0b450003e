// Scene data an enemy relies on but may not get: each gap is one warning
// naming the enemy, and only the step that needs the missing piece is left
// out.
#include <gtest/gtest.h>

#include "enemy_fixture.h"
#include "engine/physics/rigidbody2d.h"

namespace enemy_test {
namespace {

TEST_F(EnemyTest, AShotWithoutValueDoesNoDamageAndFliesOn) {
  EnemyActionCommon* enemy = MakeEnemy("grunt", 3);
  Steps(1);
  // A count of -1 makes the shots without an ElementValue. Both overlap the enemy at once, so two
  // faulty contacts have to share one warning.
  eng::Ref<eng::GameObject> first = MakeShot("player_damage", -1, 0.1f);
  eng::Ref<eng::GameObject> second = MakeShot("player_damage", -1, -0.1f);
  Steps(2);
  EXPECT_EQ(enemy->currentLifeCount, 3);
  EXPECT_TRUE(first);
  EXPECT_TRUE(second);
  EXPECT_EQ(Live("test_hit(Clone)"), 0);
  EXPECT_EQ(Warnings("\"grunt\""), 1);
  EXPECT_EQ(Warnings("ElementValue"), 1);
}

TEST_F(EnemyTest, WithoutAHitEffectTheHitsStillCount) {
  EnemyActionCommon* enemy = MakeEnemy("grunt", 3);
  enemy->hitEffectSample = nullptr;
  Steps(1);
  MakeShot("player_damage", 1, 0.1f);
  MakeShot("player_damage", 1, -0.1f);
  Steps(2);
  // Both hits land, 3 - 1 - 1 = 1, and the missing effect is still reported only once.
  EXPECT_EQ(enemy->currentLifeCount, 1);
  EXPECT_EQ(Warnings("hitEffectSample"), 1);
}

TEST_F(EnemyTest, ABossWithoutSchedulerStillDies) {
  EnemyActionCommon* boss = MakeEnemy("lonely_boss", 1);
  boss->isBoss = true;
  eng::GameObject* gate = eng::CreateObject("gate_on", plane);
  // The gate starts inactive, so finding it active later proves that the boss's death opened it.
  gate->SetActive(false);
  boss->objGateActive = gate;
  Steps(1);
  EXPECT_EQ(Warnings("BossCommon"), 1);
  boss->SetDamage(1);
  EXPECT_TRUE(boss->isDead);
  EXPECT_TRUE(gate->activeSelf());
  EXPECT_EQ(level->Count("panel:off"), 1);
  // Still 1 after the death: the gap was reported in the first frame and dying does not repeat it.
  EXPECT_EQ(Warnings("BossCommon"), 1);
}

TEST_F(EnemyTest, WithoutAHeroTheBodyFallsWithoutAPush) {
  // Cleared before the enemies exist, so neither of them can pick up a hero.
  level->player = nullptr;
  EnemyActionCommon* first = MakeEnemy("grunt_a", 1);
  EnemyActionCommon* second = MakeEnemy("grunt_b", 1, 3);
  Steps(1);
  first->Dead();
  second->Dead();
  auto* body = first->gameObject()->GetComponent<eng::Rigidbody2D>();
  EXPECT_EQ(body->bodyType(), eng::RigidbodyType2D::Dynamic);
  // No frame runs between Dead and these checks, so no physics step comes in between to use up a
  // push.
  EXPECT_FLOAT_EQ(body->pendingForce().x, 0);
  EXPECT_FLOAT_EQ(body->pendingForce().y, 0);
  EXPECT_EQ(Warnings("no current hero"), 2);  // one per enemy
  EXPECT_EQ(Warnings("\"grunt_a\": no current hero"), 1);
}

TEST_F(EnemyTest, WithoutALevelAnEnemyStillTakesHitsAndDies) {
  // A frame runs after the destroy and before the enemy is made, so its search for the level finds
  // nothing. The level pointer must not be used from here on.
  eng::Destroy(level->gameObject());
  Steps(1);
  EnemyActionCommon* enemy = MakeEnemy("grunt", 2);
  Steps(1);
  EXPECT_EQ(Warnings("\"grunt\": no object \"obj_common\""), 1);
  MakeShot("player_damage", 1, 0.1f);
  Steps(2);
  // The two shots come one after the other, taking life from 2 to 1 and then to 0.
  EXPECT_EQ(enemy->currentLifeCount, 1);
  MakeShot("player_damage", 1, 0.1f);
  Steps(2);
  EXPECT_TRUE(enemy->isDead);
}

}  // namespace
}  // namespace enemy_test
