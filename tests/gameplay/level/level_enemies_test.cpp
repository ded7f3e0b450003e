// Enemies in a level with the real level controller: a boss shown by its
// encounter drives the HUD boss bar, its death pushes it away from the real
// hero's flip part, and the toad throws the hero off through the controller.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "engine/physics/rigidbody2d.h"
#include "gameplay/bosses/boss_toad_action.h"
#include "gameplay/enemies/enemy_action_common.h"
#include "level_fixture.h"
#include "services/common/object_names.h"

namespace level_test {
namespace {

// A toad boss under "50_plane", saved inactive as the arenas hold it, well to
// the right of the hero.
const char* kBoss = R"(,
    {"name": "toad", "active": false, "position": [6, 0, 0], "components": [
      {"type": "Rigidbody2D", "bodyType": "Kinematic"},
      {"type": "EnemyActionCommon", "isBoss": true, "bossIcon": "toad", "currentLifeCount": 5},
      {"type": "BossToadAction", "actionList": [{"time": 1, "count": 1}, {"time": 1, "count": 1}]}]})";

class LevelEnemies : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    LoadLevel(kBoss);
    for (eng::GameObject* o : eng::AllObjectsInOrder(true))
      if (o->name() == "toad") boss = o;
  }
  int LogLines(const std::string& fragment) const {
    int n = 0;
    for (const eng::LogLine& line : log.lines())
      if (line.text.find(fragment) != std::string::npos) ++n;
    return n;
  }
  bool BossBarShown() const {
    return eng::Find(ObjectNames::kBossLifebar)->transform().Find("active")->activeSelf();
  }
  eng::GameObject* boss = nullptr;
};

TEST_F(LevelEnemies, ABossShownDrivesTheBossBarUntilItDies) {
  ASSERT_NE(boss, nullptr);
  EXPECT_FALSE(BossBarShown());
  boss->SetActive(true);
  Frame();
  EXPECT_TRUE(BossBarShown());
  auto* enemy = boss->GetComponent<EnemyActionCommon>();
  enemy->SetDamage(2);
  EXPECT_TRUE(BossBarShown());
  enemy->SetDamage(3);
  EXPECT_FALSE(BossBarShown());
  // The hero stands left of the body: pushed to +x, from the hero's flip part.
  EXPECT_FLOAT_EQ(boss->GetComponent<eng::Rigidbody2D>()->pendingForce().x, 30);
  EXPECT_EQ(LogLines("obj_player_flip"), 0);
}

TEST_F(LevelEnemies, TheToadThrowsTheHangingHeroOffItsHook) {
  boss->SetActive(true);
  Frame();
  eng::GameObject* hook = eng::CreateObject("hook_test", eng::Find(ObjectNames::kLevelRoot));
  hook->transform().setPosition({0, 3, 0});
  level->SetObjHook(hook);
  Hero()->SetHungState(true);
  ASSERT_EQ(Hero()->transform().parent(), hook);
  boss->GetComponent<BossToadAction>()->PlayerHookOut();
  EXPECT_FALSE(Hero()->GetHungState());
  EXPECT_EQ(Hero()->transform().parent(), eng::Find(ObjectNames::kLevelRoot));
}

}  // namespace
}  // namespace level_test
