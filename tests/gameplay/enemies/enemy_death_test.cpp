// An enemy's death: the boss panel and scheduler, the gates, the drop, the
// body's fall and removal, the push away from the hero, and the death
// running once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "enemy_fixture.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "gameplay/enemies/boss_common.h"

namespace enemy_test {
namespace {

// The tests compare the level's recorded calls in order, so most of them clear that list after the
// first step to drop the lines a boss writes at its start. The gates begin in opposite states, one
// shown and one hidden, which makes a switch of either visible.
class EnemyDeath : public EnemyTest {
 protected:
  // A boss "boss" with life 5, id "toad", its scheduler on the own object
  // (switched on), both gates and an animator.
  EnemyActionCommon* MakeBoss() {
    EnemyActionCommon* boss = MakeEnemy("boss", 5, 2);
    boss->isBoss = true;
    boss->bossIcon = "toad";
    gateInactive = eng::CreateObject("gate_back", plane);
    gateActive = eng::CreateObject("gate_on", plane);
    gateActive->SetActive(false);
    boss->objGateInactive = gateInactive;
    boss->objGateActive = gateActive;
    scheduler = boss->gameObject()->AddComponent<BossCommon>();
    animator = TestAnimator(*boss->gameObject(), {"hit"});
    return boss;
  }
  // The position of line in the level's calls, or -1.
  int At(const std::string& line) const {
    auto it = std::find(level->calls.begin(), level->calls.end(), line);
    return it == level->calls.end() ? -1 : static_cast<int>(it - level->calls.begin());
  }

  eng::GameObject* gateInactive = nullptr;
  eng::GameObject* gateActive = nullptr;
  BossCommon* scheduler = nullptr;
  eng::Animator* animator = nullptr;
};

// The recorded order is life, icon, panel, so the panel has its values before it appears. The icon
// line is "boss_" plus the boss's bossIcon, here "toad". The back gate is hidden at the start and
// not at the death.
TEST_F(EnemyDeath, ABossShowsItsPanelAtItsStart) {
  MakeBoss();
  Steps(1);
  EXPECT_EQ(level->calls, (std::vector<std::string>{"life:5", "icon:boss_toad", "panel:on"}));
  EXPECT_FALSE(gateInactive->activeSelf());
}

TEST_F(EnemyDeath, ABossHitThenKilled) {
  EnemyActionCommon* boss = MakeBoss();
  level->bonus = PlainTemplate("test_bonus");
  Steps(1);
  // The scheduler is switched on by hand so that the death has something to stop; the first hit
  // must leave it running.
  scheduler->SetActive(true);
  level->calls.clear();

  // The first shot takes life from 5 to 2, and the second, of 2, takes it to exactly 0, which
  // counts as dead.
  MakeShot("player_damage", 3, 2.1f);
  Steps(2);
  EXPECT_EQ(boss->currentLifeCount, 2);
  EXPECT_EQ(level->calls, (std::vector<std::string>{"life:2", "sound:enemy_damage"}));
  EXPECT_TRUE(scheduler->IsActive());

  level->calls.clear();
  MakeShot("player_damage", 2, 2.1f);
  Steps(1);
  EXPECT_EQ(boss->currentLifeCount, 0);
  EXPECT_TRUE(boss->isDead);
  EXPECT_FALSE(scheduler->IsActive());
  EXPECT_TRUE(gateActive->activeSelf());
  // The panel goes first and the death sound comes after the death steps.
  EXPECT_EQ(level->calls, (std::vector<std::string>{"panel:off", "achievement:toad", "sound:enemy_dead"}));

  eng::GameObject* drop = eng::Find("test_bonus(Clone)");
  ASSERT_NE(drop, nullptr);
  EXPECT_EQ(drop->parent(), plane);
  EXPECT_FLOAT_EQ(drop->transform().position().x, 2);

  // The body is held through a Ref because it is destroyed during the test; the Ref then tests
  // false, where a plain pointer would dangle.
  eng::Ref<eng::GameObject> body = boss->gameObject();
  auto* rigidbody = body->GetComponent<eng::Rigidbody2D>();
  EXPECT_EQ(rigidbody->bodyType(), eng::RigidbodyType2D::Dynamic);
  EXPECT_FLOAT_EQ(rigidbody->gravityScale(), 0.7f);
  EXPECT_FALSE(body->GetComponent<eng::BoxCollider2D>()->enabled());
  EXPECT_FALSE(animator->enabled());
  const float y = body->transform().position().y;
  // The two waits bracket the removal: the body still exists after 1.5 seconds and is gone after
  // 2.1.
  Seconds(1.5f);
  ASSERT_TRUE(body);
  EXPECT_LT(body->transform().position().y, y);  // pushed up, then falls below
  Seconds(0.6f);
  EXPECT_FALSE(body);
}

TEST_F(EnemyDeath, ADestroyContactKillsABossWithoutItsPanelOrScheduler) {
  EnemyActionCommon* boss = MakeBoss();
  Steps(1);
  scheduler->SetActive(true);
  level->calls.clear();
  // This death does not go through damage: life stays 5, the panel line is absent, the scheduler
  // keeps running and the front gate stays hidden. Only the achievement is still reported.
  MakeShot("destroy", -1, 2);
  Steps(2);
  EXPECT_TRUE(boss->isDead);
  EXPECT_EQ(boss->currentLifeCount, 5);
  EXPECT_TRUE(scheduler->IsActive());
  EXPECT_FALSE(gateActive->activeSelf());
  EXPECT_EQ(level->calls, (std::vector<std::string>{"achievement:toad"}));
}

TEST_F(EnemyDeath, TwoLethalShotsInOneStepKillOnce) {
  EnemyActionCommon* boss = MakeBoss();
  level->bonus = PlainTemplate("test_bonus");
  // Life is lowered before the first step, so either shot alone is lethal. They sit at 2.1 and
  // 1.9, on both sides of the boss at 2, to reach it in the same step.
  boss->currentLifeCount = 1;
  Steps(1);
  level->calls.clear();
  MakeShot("player_damage", 1, 2.1f);
  MakeShot("player_damage", 1, 1.9f);
  Steps(2);
  EXPECT_EQ(level->Count("panel:off"), 1);
  EXPECT_EQ(level->Count("sound:enemy_dead"), 1);
  EXPECT_EQ(level->Count("achievement:toad"), 1);
  EXPECT_EQ(Live("test_bonus(Clone)"), 1);
}

TEST_F(EnemyDeath, NothingTouchesADeadEnemyAgain) {
  EnemyActionCommon* boss = MakeBoss();
  Steps(1);
  // Five damage against a life of 5 kills at once, and the list is cleared so that anything
  // recorded later comes from touching the dead boss.
  boss->SetDamage(5);
  level->calls.clear();
  eng::GameObject* border = MakeShot("destroy", -1, 2);
  // The trigger handler is called directly, because the death switches the boss's collider off and
  // physics would not be a dependable way to deliver the contact.
  boss->OnTriggerEnter2D(border->GetComponent<eng::Collider2D>());
  eng::GameObject* shot = MakeShot("player_damage", 1, 2);
  boss->OnTriggerEnter2D(shot->GetComponent<eng::Collider2D>());
  boss->Dead();
  EXPECT_TRUE(level->calls.empty());
  // A dead enemy must not use up the shot either.
  EXPECT_FALSE(shot->destroyed());
}

TEST_F(EnemyDeath, TheStopEventComesBeforeTheBodyLeavesItsParent) {
  EnemyActionCommon* enemy = MakeEnemy("enemy", 1);
  eng::GameObject* holder = eng::CreateObject("holder", plane);
  eng::GameObject* body = eng::CreateObject("body", holder);
  body->transform().setPosition({4, 1, 0});
  // The body is a separate object below a holder, so its change of parent can be told apart from
  // anything done to the enemy itself.
  enemy->deadObj = body;
  Steps(1);
  eng::GameObject* parentWhenRaised = nullptr;
  // The subscriber notes the parent at the moment of the event. It must still be the holder, so
  // listeners can rely on the old hierarchy, while after Dead returns the body hangs under the
  // plane at the same world x.
  enemy->onStopAction.Subscribe("parent", [&] { parentWhenRaised = body->parent(); });
  enemy->Dead();
  EXPECT_EQ(parentWhenRaised, holder);
  EXPECT_EQ(body->parent(), plane);
  EXPECT_FLOAT_EQ(body->transform().position().x, 4);
  // The enemy's own object is not the body: it stays.
  EXPECT_EQ(enemy->gameObject()->GetComponent<eng::Rigidbody2D>()->bodyType(), eng::RigidbodyType2D::Kinematic);
  // The body was created without a rigidbody, so the death has to add one for the fall.
  ASSERT_NE(body->GetComponent<eng::Rigidbody2D>(), nullptr);
}

TEST_F(EnemyDeath, AFixedDropWinsOverTheLevelTable) {
  EnemyActionCommon* enemy = MakeEnemy("enemy", 1, 3);
  // Both drops are available, so the counts show that the level's bonus is replaced and not added
  // to.
  enemy->bonusSpecial = PlainTemplate("test_special");
  level->bonus = PlainTemplate("test_bonus");
  Steps(1);
  enemy->Dead();
  EXPECT_EQ(Live("test_special(Clone)"), 1);
  EXPECT_EQ(Live("test_bonus(Clone)"), 0);
}

// The push, with the body at x 0: up and away from the hero's flip part.
struct PushCase {
  std::string label;
  float flipX;  // world x of "obj_player_flip"; the hero object itself is at -x
  bool withFlip;
  float forceX;
};

// Gives a failed case its label in the test output in place of a raw dump of the struct.
void PrintTo(const PushCase& c, std::ostream* os) { *os << c.label; }

class EnemyPush : public EnemyTest, public ::testing::WithParamInterface<PushCase> {};

TEST_P(EnemyPush, TheBodyJumpsAwayFromTheHero) {
  const PushCase& c = GetParam();
  // The hero and its flip part stand on opposite sides of the body, so the sign of the force shows
  // which of the two was used.
  hero->transform().setPosition({-c.flipX, 0, 0});
  heroFlip->transform().setPosition({c.flipX, 0, 0});
  if (!c.withFlip) eng::Destroy(heroFlip);
  EnemyActionCommon* enemy = MakeEnemy("enemy", 1, 0);
  Steps(1);
  enemy->Dead();
  // The force is read before another step, while it is still pending on the rigidbody.
  const eng::Vec2 force = enemy->gameObject()->GetComponent<eng::Rigidbody2D>()->pendingForce();
  EXPECT_FLOAT_EQ(force.x, c.forceX);
  EXPECT_FLOAT_EQ(force.y, 80);
  EXPECT_EQ(Warnings("\"enemy\": the hero \"hero\" has no \"obj_player_flip\""), c.withFlip ? 0 : 1);
}

// The body is at 0, so a flip part at -1 pushes it by +30 and one at 1 by -30. Equal x counts as
// the hero being on the right, hence -30 again. In the last case the flip part is gone and the
// hero stands at -(-1) = 1, which gives -30 where the flip part's x would have given +30.
INSTANTIATE_TEST_SUITE_P(Sides, EnemyPush,
                         ::testing::Values(PushCase{"hero_left", -1, true, 30}, PushCase{"hero_right", 1, true, -30},
                                           PushCase{"hero_level", 0, true, -30},
                                           // Without the flip part the hero's own x (here +1) counts.
                                           PushCase{"no_flip_uses_hero", -1, false, -30}),
                         [](const ::testing::TestParamInfo<PushCase>& info) { return info.param.label; });

}  // namespace
}  // namespace enemy_test
