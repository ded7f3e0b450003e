// The shipped hero templates in play: each form's gun fired through its
// trunk's "shot" state and paid with energy, the effects removing themselves,
// the cane's spring, and the box-shaped polygon bodies the bomb relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "contacts_test_support.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "gameplay/player/player_spring.h"
#include "gameplay/projectiles/bullet_arrow.h"

namespace player_test {
namespace {

using eng::GameObject;

class PlayerTemplateContactsTest : public ContactsTest {
 protected:
  int Shots(const std::string& bullet) const { return Effects(bullet); }
};

TEST_F(PlayerTemplateContactsTest, EachFormFiresItsOwnProjectileAndPaysOneEnergyAShot) {
  struct Case {
    const char* form;
    const char* bullet;
  } cases[] = {{"obj_player_standart", "bullet_standart"},
               {"obj_player_arrow", "bullet_arrow"},
               {"obj_player_tank", "bullet_tank"},
               {"obj_player_cane", "bullet_cane"}};
  // The heroes appear at x = -5, -1, 3 and 7, apart from each other and all above the floor, which
  // runs from -20 to 20.
  float x = -9;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    PlayerController* pc = Spawn(c.form, {x += 4, kHeroHalfHeight + 0.01f});
    ASSERT_NE(pc, nullptr);
    Steps(5);
    // Enough for exactly one shot: the first takes energy from 1 to 0, and the level refuses the
    // next because 0 - 1 is below 0.
    level->energy = 1;
    pc->PlayerUse();
    Seconds(0.5f);
    EXPECT_EQ(Shots(c.bullet), 1) << "one energy, one shot, though Fire is held";
    EXPECT_EQ(level->energy, 0);
    EXPECT_FALSE(TrunkShot(*pc));
    pc->PlayerUseEnd();
    Seconds(0.6f);  // the shot runs out
    // The finished hero is switched off so that it takes no part in the next round.
    pc->gameObject()->SetActive(false);
  }
  EXPECT_EQ(LogLines("BulletManager"), 0);
  EXPECT_EQ(LogLines("has no receiver"), 0) << "every event of the shot clips reaches its component";
}

TEST_F(PlayerTemplateContactsTest, FireHeldWithUnlimitedEnergyRepeatsAndTheArrowsAreArrows) {
  PlayerController* pc = Spawn("obj_player_arrow", {0, kHeroHalfHeight + 0.01f});
  Steps(5);
  // Negative energy means unlimited: the test level allows every payment and leaves the value at
  // -1.
  level->energy = -1;
  pc->PlayerUse();
  int most = 0;
  for (int i = 0; i < 40; ++i) {
    Steps(1);
    // Counted after every frame and kept as a maximum, because the test asks for two arrows in the
    // level at the same time, at whatever frame that happens.
    most = std::max(most, Shots("bullet_arrow"));
  }
  EXPECT_GE(most, 2);
  // Looked up after the loop, so an arrow must still exist after the 40 steps.
  EXPECT_NE(Effect("bullet_arrow")->GetComponent<BulletArrow>(), nullptr);
}

TEST_F(PlayerTemplateContactsTest, EveryEffectOfEveryFormRemovesItselfWhenItsClipEnds) {
  for (const char* form : {"obj_player_standart", "obj_player_arrow", "obj_player_tank", "obj_player_cane",
                           "obj_player_cat_ufo", "obj_player_grix"}) {
    SCOPED_TRACE(form);
    PlayerController* pc = Spawn(form, {0, 2});
    ASSERT_NE(pc, nullptr);
    Steps(1);
    // The samples are played one after another, each gone before the next starts. The count of 1
    // therefore also holds if two samples share a name.
    for (GameObject* sample : {pc->hitEffectSample.get(), pc->energyEffectSample.get(), pc->kitEffectSample.get(),
                               pc->deadEffectSample.get()}) {
      ASSERT_NE(sample, nullptr);
      pc->StartEffect(sample, {1, 2, 0});
      ASSERT_EQ(Effects(sample->name()), 1) << sample->name();
      EXPECT_EQ(Effect(sample->name())->transform().position(), (eng::Vec3{1, 2, 0}));
      Seconds(1);
      EXPECT_EQ(Effects(sample->name()), 0) << sample->name() << " is still there";
    }
    // The hero goes before the next form is spawned, so one hero at a time is in the level.
    eng::Destroy(pc->gameObject());
  }
}

TEST_F(PlayerTemplateContactsTest, TheCaneFiringAboveABoxShowsItsSpringAndBounces) {
  Box("crate", "box", {0, 0.25f}, {0.6f, 0.5f});  // top at 0.5
  // The hero starts well above the crate's top, so it is still falling when Fire is pressed and
  // the spring meets the crate on the way down.
  PlayerController* pc = Spawn("obj_player_cane", {0, 1.2f});
  // The true argument extends the search to inactive children; without it a hidden spring would
  // not be found.
  auto* spring = pc->gameObject()->GetComponentInChildren<PlayerSpring>(true);
  ASSERT_NE(spring, nullptr);
  level->energy = -1;
  Steps(2);
  EXPECT_FALSE(spring->gameObject()->activeSelf());
  pc->PlayerUse();
  bool bounced = false;
  // allowJump is false only for a short while after a bounce (the spring tests see it re-armed
  // after 0.2 s), so it is looked at every frame. Leaving the loop at once also catches the upward
  // speed while it is fresh.
  for (int i = 0; i < 60 && !bounced; ++i) {
    Steps(1);
    bounced = !spring->allowJump;
  }
  ASSERT_TRUE(bounced);
  EXPECT_GT(pc->ownRB->velocity().y, 3) << "pushed up by the spring";
  EXPECT_EQ(SoundRequests("jump_cane"), 1);
}

TEST_F(PlayerTemplateContactsTest, EveryFormsBodyIsABoxShapedPolygon) {
  for (const char* form : {"obj_player_standart", "obj_player_arrow", "obj_player_tank", "obj_player_cane",
                           "obj_player_cat_ufo", "obj_player_grix"}) {
    SCOPED_TRACE(form);
    // The template itself is examined, without making an instance.
    GameObject* proto = eng::GetTemplate(form);
    ASSERT_NE(proto, nullptr);
    auto* body = proto->GetComponent<eng::PolygonCollider2D>();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->isTrigger());
    const auto& p = body->points();
    // Four points are required before any is indexed. The order must go round the box: (-a, b),
    // (a, b), (a, -b), (-a, -b) passes, while swapping the last two fails because points 0 and 3
    // would no longer share an x. The coordinates are compared exactly, with no tolerance for a
    // slanted edge.
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[0].x, p[3].x);
    EXPECT_EQ(p[1].x, p[2].x);
    EXPECT_EQ(p[0].y, p[1].y);
    EXPECT_EQ(p[2].y, p[3].y);
    EXPECT_EQ(proto->GetComponent<eng::BoxCollider2D>(), nullptr) << "no second body shape";
  }
}

}  // namespace
}  // namespace player_test
