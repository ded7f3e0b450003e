// The shipped plain enemies: the shooter opens (armour off) to fire and
// closes again, the hopper hops and dies from one shot; both hurt the hero by
// their tag.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "enemy_fixture.h"
#include "engine/physics/collider2d.h"
#include "gameplay/core/element_value.h"
#include "gameplay/projectiles/bullet_action.h"
#include "gameplay/projectiles/hit_effect_action.h"

namespace enemy_test {
namespace {

class EnemyTemplates : public EnemyTest {
 protected:
  // Returns a value, so it cannot use gtest's ASSERT macros. A missing template is recorded as a
  // failure and gives null, which the tests that call this do not check.
  eng::GameObject* Make(const char* name) {
    eng::GameObject* t = eng::GetTemplate(name);
    EXPECT_NE(t, nullptr) << name;
    return t ? eng::Instantiate(t, plane) : nullptr;
  }
};

TEST_F(EnemyTemplates, BothHurtTheHeroAndTakeShots) {
  for (const char* name : {"enemy_shooter", "enemy_hopper"}) {
    SCOPED_TRACE(name);
    // Inspects the templates themselves, without making copies or running frames.
    eng::GameObject* t = eng::GetTemplate(name);
    ASSERT_NE(t, nullptr);
    // Searches the children too, because the hopper keeps its enemy component on a child of the
    // template's root.
    auto* enemy = t->GetComponentInChildren<EnemyActionCommon>(true);
    ASSERT_NE(enemy, nullptr);
    EXPECT_TRUE(enemy->hitEffectSample);
    eng::GameObject& body = *enemy->gameObject();
    EXPECT_EQ(body.tag(), "enemy_damage");
    EXPECT_NE(body.GetComponent<ElementValue>(), nullptr);
    auto* collider = body.GetComponent<eng::Collider2D>();
    ASSERT_NE(collider, nullptr);
    EXPECT_TRUE(collider->isTrigger());
  }
}

TEST_F(EnemyTemplates, TheShootersEffectsRemoveThemselves) {
  auto* enemy = eng::GetTemplate("enemy_shooter")->GetComponent<EnemyActionCommon>();
  for (eng::GameObject* sample : {enemy->hitEffectSample.get(), enemy->failEffectSample.get()}) {
    ASSERT_NE(sample, nullptr);
    SCOPED_TRACE(sample->name());
    EXPECT_NE(sample->GetComponent<HitEffectAction>(), nullptr);
    // The Ref turns false when the effect destroys itself, which has to happen within half a
    // second.
    eng::Ref<eng::GameObject> effect = eng::Instantiate(sample, plane);
    Seconds(0.5f);
    EXPECT_FALSE(effect);
  }
}

// Follows one cycle by the clock: armoured at about 1.0 s, open at about 1.64 s, one bullet out by
// about 2.04 s and armoured again at about 2.78 s. The short Steps calls count towards these
// times, so changing one wait shifts the later checks.
TEST_F(EnemyTemplates, TheShooterOpensToFireAndClosesAgain) {
  eng::GameObject* shooter = Make("enemy_shooter");
  auto* enemy = shooter->GetComponent<EnemyActionCommon>();
  Seconds(1.0f);
  EXPECT_TRUE(enemy->isArmored);
  MakeShot("player_damage", 1, 0.05f);
  Steps(2);
  // The armour refuses this shot, so life stays at 3; the same shot in the open phase below takes
  // it to 2.
  EXPECT_EQ(enemy->currentLifeCount, 3);
  EXPECT_EQ(level->Count("sound:fail_hit"), 1);
  EXPECT_EQ(Live("effect_fail(Clone)"), 1);

  Seconds(0.6f);
  EXPECT_FALSE(enemy->isArmored);
  Seconds(0.4f);
  std::vector<BulletAction*> bullets = eng::FindObjectsOfType<BulletAction>();
  ASSERT_EQ(bullets.size(), 1u);
  eng::GameObject* bullet = bullets[0]->gameObject();
  EXPECT_EQ(bullet->tag(), "enemy_bullet");
  EXPECT_NE(bullet->GetComponent<ElementValue>(), nullptr);
  const float x = bullet->transform().position().x;
  // Five frames are enough to see the direction: x has to grow, meaning the bullet flies right.
  Steps(5);
  EXPECT_GT(bullet->transform().position().x, x) << "the art looks right at scale +1";

  MakeShot("player_damage", 1, 0.05f);
  Steps(2);
  EXPECT_EQ(enemy->currentLifeCount, 2);
  Seconds(0.6f);
  EXPECT_TRUE(enemy->isArmored);
}

TEST_F(EnemyTemplates, TheHopperHopsAndOneShotKillsIt) {
  eng::GameObject* holder = Make("enemy_hopper");
  holder->transform().setPosition({1, 0, 0});
  eng::GameObject* hopper = holder->transform().Find("hopper");
  ASSERT_NE(hopper, nullptr);
  float highest = 0;
  // 70 frames are about 1.4 s. The peak is kept because the hopper may be down again when the loop
  // ends, and the local height leaves out the holder's own position.
  for (int i = 0; i < 70; ++i) {
    Steps(1);
    highest = std::max(highest, hopper->transform().localPosition().y);
  }
  EXPECT_GT(highest, 0.25f);
  auto* enemy = hopper->GetComponent<EnemyActionCommon>();
  // Read just before the shot is made, because the hopper moves and the shot has to appear on top
  // of it.
  const eng::Vec3 at = hopper->transform().position();
  MakeShot("player_damage", 1, at.x, at.y);
  Steps(2);
  EXPECT_TRUE(enemy->isDead);
  EXPECT_EQ(level->Count("sound:enemy_dead"), 1);
}

}  // namespace
}  // namespace enemy_test
