// The shipped hero projectiles and the hit effect: what the targets and the
// guns rely on, and the effect removing itself after its clip.
#include "engine/core/scene_loader.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/core/element_value.h"
#include "gameplay/projectiles/bullet_arrow.h"
#include "gameplay/projectiles/hit_effect_action.h"
#include "projectile_fixture.h"

namespace projectile_test {
namespace {

using eng::GameObject;

class ProjectileTemplatesTest : public ProjectileTest {};

TEST_F(ProjectileTemplatesTest, HeroProjectilesHurtEnemiesAndCarryWhatTheGunsNeed) {
  for (const char* name : {"bullet_standart", "bullet_arrow", "bullet_tank", "bullet_cane"}) {
    SCOPED_TRACE(name);
    GameObject* t = eng::GetTemplate(name);
    // The ASSERTs guard the pointers used below them; one missing template or component ends the
    // whole test, so later names go unchecked.
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->tag(), "player_damage");
    auto* value = t->GetComponent<ElementValue>();
    ASSERT_NE(value, nullptr);
    EXPECT_GE(value->Count, 1);
    EXPECT_NE(t->GetComponent<BulletAction>(), nullptr);
    auto* collider = t->GetComponent<eng::Collider2D>();
    ASSERT_NE(collider, nullptr);
    EXPECT_TRUE(collider->isTrigger());
    auto* renderer = t->GetComponent<eng::SpriteRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->sprite, nullptr);
    EXPECT_FALSE(renderer->sprite->isPlaceholder());
    EXPECT_EQ(t->transform().localScale(), (eng::Vec3{1, 1, 1})) << "the gun sets the scale to (+-1, 1, 1)";
  }
  // The lookup is dereferenced directly because the loop has already asserted that this template
  // exists.
  auto* arrow = eng::GetTemplate("bullet_arrow")->GetComponent<BulletArrow>();
  ASSERT_NE(arrow, nullptr);
  ASSERT_TRUE(arrow->hitEffectSample);
  EXPECT_NE(arrow->hitEffectSample->GetComponent<HitEffectAction>(), nullptr);
  auto* shake = eng::GetTemplate("bullet_arrow")->GetComponent<eng::Animator>();
  ASSERT_NE(shake, nullptr);
  EXPECT_FALSE(shake->enabled()) << "the arrow shakes only once it is about to break";
}

TEST_F(ProjectileTemplatesTest, HitEffectRemovesItselfWhenItsClipEnds) {
  // A Ref tests false once its object is destroyed, which is what the two checks below read.
  eng::Ref<GameObject> effect = eng::Instantiate(eng::GetTemplate("effect_hit"), plane);
  // The two waits bracket the clip's end: the effect must still exist after about 0.2 s and be
  // gone by about 0.4 s, so a clip length outside that range fails the test.
  Seconds(0.2f);
  EXPECT_TRUE(effect);
  Seconds(0.2f);
  EXPECT_FALSE(effect);
  // Vanishing is not enough: the removal must also leave no warning that mentions DestroyOwn.
  EXPECT_EQ(Warnings("DestroyOwn"), 0);
}

}  // namespace
}  // namespace projectile_test
