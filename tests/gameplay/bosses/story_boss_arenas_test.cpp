// The arenas of Legoman, the fat dog and the Megadog as shipped: each boss
// saved hidden under its spawn with the parts its code needs, and the clips
// of its flip animator giving the events its code waits for.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "boss_fixture.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/bosses/fat_dog_action.h"
#include "gameplay/bosses/legoman_action.h"
#include "gameplay/bosses/legoman_flip.h"
#include "gameplay/bosses/megadog_action.h"
#include "gameplay/projectiles/bomb_timer_action.h"

namespace boss_test {
namespace {

class StoryArena : public BossTest {
 protected:
  // The shipped arena under the test arena's place, its boss shown.
  eng::GameObject* Place(const std::string& arenaName, const std::string& bossName) {
    eng::GameObject* placed = eng::Instantiate(eng::GetTemplate(arenaName), plane);
    placed->transform().setPosition({10, 0, 0});
    // The path goes through the spawn object, so a boss saved elsewhere in its arena is not found.
    // The result is kept in the field, while the arena itself is returned for the caller to
    // destroy.
    boss = placed->transform().Find("spawn_" + bossName + "/" + bossName);
    return placed;
  }
  void Show() {
    // This switches on the game object, which is saved hidden, and not the boss's list of actions;
    // the step after it lets the boss start.
    boss->SetActive(true);
    Steps(1);
  }
  eng::GameObject* boss = nullptr;
};

struct ArenaCase {
  const char* arena;
  const char* boss;
  // A lower bound, since an arena may list the same action more than once.
  int minActions;
};

TEST_F(StoryArena, EachBossIsSavedHiddenWithItsLifeBodyFacingAndActions) {
  for (const ArenaCase& c : {ArenaCase{"arena_legoman", "boss_legoman", 1}, ArenaCase{"arena_fatdog", "boss_fatdog", 4},
                             ArenaCase{"arena_megadog", "boss_megadog", 8}}) {
    SCOPED_TRACE(c.arena);
    eng::GameObject* placed = Place(c.arena, c.boss);
    // One arena unit is 0.01 in the world, so 100 arena units make one world unit.
    EXPECT_FLOAT_EQ(placed->transform().lossyScale().x, 0.01f);
    ASSERT_NE(boss, nullptr);
    EXPECT_FALSE(boss->activeSelf());
    auto* enemy = boss->GetComponent<EnemyActionCommon>();
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->currentLifeCount, 24);
    // Dropping the five letters of "boss_" leaves the icon's name: "boss_legoman" gives "legoman".
    EXPECT_EQ(enemy->bossIcon, std::string(c.boss).substr(5));
    EXPECT_EQ(boss->GetComponent<eng::Rigidbody2D>()->bodyType(), eng::RigidbodyType2D::Kinematic);
    auto* common = boss->GetComponent<BossCommon>();
    EXPECT_GE(common->ActionCount(), c.minActions);
    EXPECT_FLOAT_EQ(boss->transform().Find("obj_flip")->transform().localScale().x, 1);
    // Each arena is taken down before the next one is placed at the same spot.
    eng::Destroy(placed);
    Steps(1);
  }
}

TEST_F(StoryArena, LegomansBricksAreSiblingsThatDrawInHierarchyOrder) {
  Place("arena_legoman", "boss_legoman");
  auto* relay = boss->transform().Find("obj_flip")->GetComponent<LegomanFlip>();
  // With fewer than two bricks the checks for one shared parent and one shared order would prove
  // nothing.
  ASSERT_GE(relay->allBrick.size(), 2u);
  // Sets keep equal values once, so a size of 1 below means that all bricks agree. A different
  // sorting order would outrank the sibling order, and bringing a brick to the front would then
  // change nothing on the screen.
  std::set<eng::GameObject*> parents;
  std::set<int> orders;
  for (const auto& brick : relay->allBrick) {
    ASSERT_TRUE(brick);
    parents.insert(brick->transform().parent());
    for (auto* sprite : brick->gameObject()->GetComponentsInChildren<eng::SpriteRenderer>(true))
      orders.insert(sprite->sortingOrder);
  }
  EXPECT_EQ(parents.size(), 1u);
  EXPECT_EQ(orders.size(), 1u);
}

TEST_F(StoryArena, TheFatDogsHeadFallEndsItsStun) {
  Place("arena_fatdog", "boss_fatdog");
  Show();
  auto* fatdog = boss->GetComponent<FatDogAction>();
  fatdog->BombBlast(true);
  EXPECT_FALSE(fatdog->IsActive());
  // Nothing here calls the end of the stun by hand: the head fall clip has to play and send its
  // event within these three seconds, or the boss stays stopped.
  Seconds(3);
  EXPECT_TRUE(fatdog->IsActive());
}

TEST_F(StoryArena, TheFatDogsBombsLandOnItsHurtingPart) {
  Place("arena_fatdog", "boss_fatdog");
  auto* fatdog = boss->GetComponent<FatDogAction>();
  ASSERT_TRUE(fatdog->bombSample);
  EXPECT_NE(fatdog->bombSample->GetComponent<BombTimerAction>(), nullptr);
  // A bomb lands at the boss's feet: its blast box reaches kBlastHalf around
  // it; one "enemy_damage" box of the boss overlaps it there.
  const float half = BombTimerAction::kBlastHalf / 0.01f;  // in arena units
  bool reached = false;
  for (auto* box : boss->GetComponentsInChildren<eng::BoxCollider2D>(true)) {
    if (box->gameObject()->tag() != "enemy_damage") continue;
    const eng::Vec3 at = box->gameObject()->transform().localPosition();
    // The box is centred on its object plus its offset. With the object at x 10, an offset of 5
    // and a width of 40, it runs from -5 to 35.
    const float left = at.x + box->offset().x - box->size().x / 2, right = left + box->size().x;
    const float bottom = at.y + box->offset().y - box->size().y / 2;
    // The bomb is taken as the origin, so sideways the box must meet the span from -half to half,
    // and its lower edge must not lie above the blast. One such box is enough.
    reached |= left <= half && right >= -half && bottom <= half;
  }
  EXPECT_TRUE(reached);
}

TEST_F(StoryArena, TheMegadogsMoveClipsEndOnItsOtherHeight) {
  Place("arena_megadog", "boss_megadog");
  Show();
  auto* megadog = boss->GetComponent<MegadogAction>();
  auto* legs = megadog->legsImg.get();
  ASSERT_NE(legs, nullptr);
  // Both sprites must be set, because a missing one could equal an empty renderer and let the
  // comparisons below pass for nothing.
  ASSERT_TRUE(megadog->legsStaticSpr && megadog->legsJumpSpr);
  // The heights are measured from where the arena puts the boss, so moving its spawn does not
  // break the test.
  const float startY = boss->transform().localPosition().y;
  megadog->StartMove();
  // The clip itself must send the end of the move within this time; StartMove alone leaves the
  // height as it is.
  Seconds(1.5f);
  EXPECT_FLOAT_EQ(boss->transform().localPosition().y, startY + 64);
  EXPECT_EQ(legs->sprite, megadog->legsJumpSpr);
  megadog->StartMove();
  Seconds(1.5f);
  EXPECT_FLOAT_EQ(boss->transform().localPosition().y, startY);
  EXPECT_EQ(legs->sprite, megadog->legsStaticSpr);
}

}  // namespace
}  // namespace boss_test
