// The arena's start zone: it hides the boss its spawn showed; the first
// "player" collider in it shows the boss and switches its scheduler on,
// anything else, or a boss its spawn hid (a won level), leaves it hidden.
#include <gtest/gtest.h>

#include "boss_fixture.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "gameplay/bosses/boss_arena_trigger.h"
#include "gameplay/bosses/boss_toad_action.h"
#include "services/common/object_names.h"

namespace boss_test {
namespace {

class BossArenaTriggerTest : public BossTest {
 protected:
  void SetUp() override {
    BossTest::SetUp();
    boss = MakeInArena("toad", ToadText(), 228);
    zone = eng::CreateObject("boss_trigger", plane);
    zone->transform().setPosition({0, 0, 0});
    auto* box = zone->AddComponent<eng::BoxCollider2D>();
    box->setSize({0.2f, 2.5f});
    box->setIsTrigger(true);
    trigger = zone->AddComponent<BossArenaTrigger>();
    trigger->objBoss = boss;
  }
  // A body tagged tag that starts well left of the zone and is moved into it.
  eng::GameObject* Visitor(const std::string& tag) {
    eng::GameObject* visitor = MakeShot(tag, -1, -3, 0);
    Steps(1);
    visitor->transform().setPosition({0, 0, 0});
    Steps(2);
    return visitor;
  }

  eng::GameObject* boss = nullptr;
  eng::GameObject* zone = nullptr;
  BossArenaTrigger* trigger = nullptr;
};

TEST_F(BossArenaTriggerTest, TheHeroEnteringShowsTheBossAndStartsItsActions) {
  Steps(1);
  EXPECT_FALSE(boss->activeSelf());
  Visitor(ObjectTags::kPlayer);
  ASSERT_TRUE(boss->activeSelf());
  auto* toad = boss->GetComponent<BossToadAction>();
  EXPECT_TRUE(toad->IsActive());
  // The start step filled the list before the scheduler's first step: the
  // actions run, and no limit warned.
  Steps(3);
  EXPECT_TRUE(AnimatorAt(*boss, "flip")->GetBool("hit") || toad->IndexAction() != 0);
  EXPECT_EQ(Warnings(""), 0);
}

TEST_F(BossArenaTriggerTest, ABossItsSpawnHidStaysHidden) {
  boss->SetActive(false);  // the level is won
  Steps(1);
  Visitor(ObjectTags::kPlayer);
  EXPECT_FALSE(boss->activeSelf());
  EXPECT_FALSE(boss->GetComponent<BossToadAction>()->IsActive());
  EXPECT_EQ(Warnings(""), 0);
}

TEST_F(BossArenaTriggerTest, OtherCollidersLeaveTheBossHidden) {
  Visitor(ObjectTags::kPlayerDamage);
  Visitor("enemy_damage");
  EXPECT_FALSE(boss->activeSelf());
  EXPECT_FALSE(boss->GetComponent<BossToadAction>()->IsActive());
  EXPECT_FALSE(trigger->IsFired());
}

TEST_F(BossArenaTriggerTest, ItFiresOnceSoABossStoppedAfterwardsStaysStopped) {
  eng::GameObject* hero = Visitor(ObjectTags::kPlayer);
  auto* toad = boss->GetComponent<BossToadAction>();
  toad->SetActive(false);
  hero->transform().setPosition({-3, 0, 0});
  Steps(2);
  hero->transform().setPosition({0, 0, 0});
  Steps(2);
  EXPECT_FALSE(toad->IsActive());
}

TEST_F(BossArenaTriggerTest, MissingPiecesWarnOnceNamingTheZone) {
  trigger->objBoss = nullptr;
  Visitor(ObjectTags::kPlayer);
  EXPECT_EQ(Warnings("BossArenaTrigger \"boss_trigger\": no objBoss"), 1);

  eng::GameObject* plain = eng::CreateObject("not_a_boss", plane);
  eng::GameObject* zone2 = eng::CreateObject("zone_2", plane);
  zone2->transform().setPosition({4, 0, 0});
  auto* box = zone2->AddComponent<eng::BoxCollider2D>();
  box->setSize({0.2f, 2.5f});
  box->setIsTrigger(true);
  zone2->AddComponent<BossArenaTrigger>()->objBoss = plain;
  eng::GameObject* visitor = MakeShot(ObjectTags::kPlayer, -1, 2, 0);
  Steps(1);
  visitor->transform().setPosition({4, 0, 0});
  Steps(2);
  EXPECT_TRUE(plain->activeSelf());
  EXPECT_EQ(Warnings("\"not_a_boss\" has no BossCommon"), 1);
}

}  // namespace
}  // namespace boss_test
