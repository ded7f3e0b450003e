// How an enemy takes what enters its trigger: the hit rules by tag, armour
// and allowDamage, through real contacts.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "enemy_fixture.h"

namespace enemy_test {
namespace {

struct HitCase {
  // Becomes part of the gtest name, so it must be unique and use only letters, digits and
  // underscores.
  std::string label;
  std::string tag;
  bool armoured;
  bool allowDamage;
  int count;  // the shot's ElementValue
  // Expected after the contact (the enemy starts with 3 life):
  int life;
  bool dead;
  int hitEffects;
  int failEffects;
  // Compared as a whole list, so an extra call or a changed order fails the case.
  std::vector<std::string> calls;  // the level's, in order
  bool shotKept;
};

// gtest finds this through the namespace of HitCase and prints the label of a failing case instead
// of its raw bytes.
void PrintTo(const HitCase& c, std::ostream* os) { *os << c.label; }

class EnemyHitRules : public EnemyTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(EnemyHitRules, ContactFollowsTheRuleOfItsTag) {
  const HitCase& c = GetParam();
  PlainTemplate("test_fail");
  EnemyActionCommon* enemy = MakeEnemy("enemy", 3);
  enemy->isArmored = c.armoured;
  enemy->allowDamage = c.allowDamage;
  enemy->failEffectSample = eng::GetTemplate("test_fail");
  // The enemy runs one frame alone, so the shot enters a trigger that is already in the world.
  Steps(1);
  // The shot's circle of radius 0.05 lies wholly inside the enemy's box, which spans -0.5 to 0.5,
  // so they touch without either moving. The Ref turns false once the shot is destroyed, which is
  // what shotKept is checked against.
  eng::Ref<eng::GameObject> shot = MakeShot(c.tag, c.count, 0.2f, 0.1f);
  Steps(2);

  EXPECT_EQ(enemy->currentLifeCount, c.life);
  EXPECT_EQ(enemy->isDead, c.dead);
  EXPECT_EQ(Live("test_hit(Clone)"), c.hitEffects);
  EXPECT_EQ(Live("test_fail(Clone)"), c.failEffects);
  EXPECT_EQ(level->calls, c.calls);
  EXPECT_EQ(static_cast<bool>(shot), c.shotKept);
}

// Life stops at 0: a shot of 5 against 3 life leaves 0, not -2, and the kill replaces the damage
// sound. Armour is decided before allowDamage, so an armoured enemy uses up the shot and shows the
// fail effect even with damage off, while an unarmoured one lets the shot pass. The "destroy" tag
// ignores both switches and kills with life still at 3, without an effect or a death sound.
INSTANTIATE_TEST_SUITE_P(
    Tags, EnemyHitRules,
    ::testing::Values(
        HitCase{"damage", "player_damage", false, true, 1, 2, false, 1, 0, {"sound:enemy_damage"}, false},
        HitCase{"lethal", "player_damage", false, true, 5, 0, true, 1, 0,
                {"achievement:", "sound:enemy_dead"}, false},
        HitCase{"exactly_lethal", "player_damage", false, true, 3, 0, true, 1, 0,
                {"achievement:", "sound:enemy_dead"}, false},
        HitCase{"armour", "player_damage", true, true, 1, 3, false, 0, 1, {"sound:fail_hit"}, false},
        HitCase{"armour_no_damage", "player_damage", true, false, 1, 3, false, 0, 1, {"sound:fail_hit"}, false},
        HitCase{"no_damage", "player_damage", false, false, 1, 3, false, 0, 0, {}, true},
        HitCase{"destroy", "destroy", false, true, 1, 3, true, 0, 0, {"achievement:"}, true},
        HitCase{"destroy_armoured", "destroy", true, false, 1, 3, true, 0, 0, {"achievement:"}, true},
        HitCase{"enemy_bullet", "enemy_bullet", false, true, 1, 3, false, 0, 0, {}, true},
        HitCase{"untagged", "Untagged", false, true, 1, 3, false, 0, 0, {}, true}),
    [](const ::testing::TestParamInfo<HitCase>& info) { return info.param.label; });

TEST_F(EnemyTest, EffectsAreMadeUnderThePlaneAtTheShot) {
  PlainTemplate("test_fail");
  EnemyActionCommon* enemy = MakeEnemy("enemy", 3);
  enemy->failEffectSample = eng::GetTemplate("test_fail");
  Steps(1);
  // Both effects are requested directly, and no frame runs before the lookups, so the copies must
  // exist as soon as the calls return.
  enemy->StartHitEffect({1, 2, 0});
  enemy->StartFailEffect({3, 4, 0});
  eng::GameObject* hit = eng::Find("test_hit(Clone)");
  eng::GameObject* fail = eng::Find("test_fail(Clone)");
  ASSERT_NE(hit, nullptr);
  ASSERT_NE(fail, nullptr);
  EXPECT_EQ(hit->parent(), plane);
  EXPECT_EQ(fail->parent(), plane);
  EXPECT_FLOAT_EQ(hit->transform().position().x, 1);
  EXPECT_FLOAT_EQ(fail->transform().position().y, 4);
}

TEST_F(EnemyTest, ArmourClipEventsSwitchTheArmour) {
  EnemyActionCommon* enemy = MakeEnemy("enemy", 3);
  Steps(1);
  // The method is called by its name as text, so this also fails if the name is no longer
  // registered.
  EXPECT_TRUE(enemy->CallMethod("ArmorOn"));
  EXPECT_TRUE(enemy->isArmored);
  EXPECT_TRUE(enemy->CallMethod("ArmorOff"));
  EXPECT_FALSE(enemy->isArmored);
}

TEST_F(EnemyTest, StopActiveActionRaisesTheEventWithoutDying) {
  EnemyActionCommon* enemy = MakeEnemy("enemy", 3);
  Steps(1);
  int raised = 0;
  enemy->onStopAction.Subscribe("count", [&raised] { ++raised; });
  EXPECT_TRUE(enemy->CallMethod("StopActiveAction"));
  EXPECT_EQ(raised, 1);
  EXPECT_FALSE(enemy->isDead);
}

// The first handler unsubscribes in the middle of the raise, which must not make the second one be
// skipped. Dead raises the same event again and reaches only the second handler, hence the counts
// 1 and 2.
TEST_F(EnemyTest, AHandlerMayRemoveItselfWhileTheStopEventIsRaised) {
  EnemyActionCommon* enemy = MakeEnemy("enemy", 3);
  Steps(1);
  int first = 0;
  int second = 0;
  enemy->onStopAction.Subscribe("first", [&] {
    ++first;
    enemy->onStopAction.Unsubscribe("first");
  });
  enemy->onStopAction.Subscribe("second", [&second] { ++second; });
  enemy->StopActiveAction();
  enemy->Dead();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
}

}  // namespace
}  // namespace enemy_test
