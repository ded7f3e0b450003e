// The breakable wall's damage per hit and the builder's grid.
#include <memory>

#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/placeholder_art.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/core/element_value.h"
#include "gameplay/hazards/block_wall_broken1.h"
#include "gameplay/hazards/wall_broken_action.h"
#include "hazard_fixture.h"
#include "services/common/object_names.h"

namespace hazard_test {
namespace {

// Shoots at a breakable wall and lets a builder fill its area with wall pieces, checking life,
// pictures, effects and grid positions. The wall works in two stages: contact with a strong enough
// shot uses the shot up and gives sound and effect, while the loss of life follows 0.05 s later,
// so the tests wait before they read the life. The builder does its work in the first step after
// it is set up, and its pieces are then found by name among the plane's children.
class WallBrokenTest : public HazardTest {
 protected:
  // A 100 x 100 wall at (0, 0) with `pictures` damage pictures (life
  // pictures + 1), a trigger, and both effects.
  WallBrokenAction* Wall(int pictures, int minDamage = 2) {
    wall = Rect("wall", 100, 100, 0, 0);
    wall->AddComponent<eng::Rigidbody2D>()->setBodyType(eng::RigidbodyType2D::Static);
    auto* box = wall->AddComponent<eng::BoxCollider2D>();
    box->setSize({100, 100});
    // Shots overlap the wall instead of bouncing off it.
    box->setIsTrigger(true);
    image = wall->AddComponent<eng::SpriteRenderer>();
    auto* action = wall->AddComponent<WallBrokenAction>();
    action->minDamage = minDamage;
    action->imgBroken = image;
    for (int i = 0; i < pictures; ++i)
      action->brokenList.push_back(eng::Sprite::MakePlaceholder(
          "broken_" + std::to_string(i), eng::PlaceholderArt{eng::PlaceholderShape::Rect, {1, 1, 1, 1}, 8, 8, ""}));
    action->hitEffectSample = Sample("wall_hit");
    action->destroyEffectSample = Sample("wall_blast");
    return action;
  }
  // Shots of these strengths, one per frame, then time for every damage step.
  void Hits(std::initializer_list<int> counts) {
    for (int count : counts) {
      shots.push_back(Shot(0.2f, 0.1f, count));
      // One step per shot keeps the contacts apart yet within 0.05 s, so a later shot arrives
      // while an earlier damage step is pending.
      Steps(1);
    }
    // Twice the 0.05 s delay, so the last shot's damage has been taken too.
    Seconds(0.1f);
  }

  eng::Ref<eng::GameObject> wall;  // null once destroyed
  eng::SpriteRenderer* image = nullptr;
  // Kept by reference so that a test can tell a used-up shot (null) from one that flies on.
  std::vector<eng::Ref<eng::GameObject>> shots;
};

TEST_F(WallBrokenTest, EachHitTakesItsOwnStrength) {
  struct Case {
    const char* name;
    int pictures;
    std::initializer_list<int> hits;
    int life;
  };
  // With minDamage 2 a shot of 1 is weak. Nine pictures give life 10, and 2 + 5 leaves 3; if the
  // second hit replaced the pending first one, 5 would be left.
  const Case cases[] = {
      {"one hit of 2 on life 4", 3, {2}, 2},
      {"hits of 2 and 5 within 0.05 s take 7", 9, {2, 5}, 3},
      {"a weak shot during a pending step takes nothing", 3, {2, 1}, 2},
      {"a weak shot alone takes nothing", 3, {1}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a fresh scene. The last SetUp is matched by the TearDown that the test
    // framework runs after the test.
    TearDown();
    SetUp();
    shots.clear();
    WallBrokenAction* action = Wall(c.pictures);
    // The life is counted from brokenList in the first step, so the pictures must be in the list
    // before it.
    Steps(1);
    ASSERT_EQ(action->lifeCount, c.pictures + 1);
    Hits(c.hits);
    EXPECT_EQ(action->lifeCount, c.life);
    // Life 2 shows entry 1; life 4 with three pictures shows none. A case must leave at least 1
    // life, since 0 would index before the list.
    const std::shared_ptr<eng::Sprite> shown =
        c.life > c.pictures ? nullptr : action->brokenList[static_cast<size_t>(c.life - 1)];
    EXPECT_EQ(image->sprite, shown) << "entry k shows while k + 1 life is left";
  }
}

TEST_F(WallBrokenTest, AWeakShotIsNeitherConsumedNorCounted) {
  WallBrokenAction* action = Wall(3);
  Steps(1);
  Hits({2, 1});
  EXPECT_FALSE(shots[0]) << "the strong shot is used up";
  EXPECT_TRUE(shots[1]) << "the weak one flies on";
  // Two shots but one sound: the weak shot is passed over before the sound is played.
  EXPECT_EQ(level->Calls("sound:"), (std::vector<std::string>{"sound:enemy_damage"}));
  // Still the strong shot's 2; the weak one does not overwrite the pending damage.
  EXPECT_EQ(action->countDamage, 2);
}

TEST_F(WallBrokenTest, ADamagingHitShowsTheHitAtTheShot) {
  WallBrokenAction* action = Wall(3);
  Steps(1);
  Hits({2});
  EXPECT_EQ(image->sprite, action->brokenList[1]) << "life 2 shows the second picture";
  eng::GameObject* effect = FindAny("wall_hit(Clone)");
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->parent(), plane);
  // The effect stands at the shot's x of 0.2, not at the wall's centre.
  EXPECT_NEAR(effect->transform().position().x, 0.2f, 1e-4f);
  EXPECT_TRUE(wall);
}

TEST_F(WallBrokenTest, TheBreakingHitCrashesAndRemovesTheWallAfterTheDelay) {
  Wall(3);
  Steps(1);
  // Takes life 4 to 2, so that the next shot of 2 is the breaking one.
  Hits({2});
  level->calls.clear();
  // Hits() is not used here: its 0.1 s wait would run past the delay that is checked below.
  Shot(0.2f, 0.1f, 2);
  Steps(2);
  EXPECT_EQ(level->Calls("sound:"), (std::vector<std::string>{"sound:ground_crash", "sound:shot_tank"}));
  eng::GameObject* blast = FindAny("wall_blast(Clone)");
  ASSERT_NE(blast, nullptr) << "the destroy effect, at the wall";
  EXPECT_EQ(blast->transform().position(), (eng::Vec3{0, 0, 0}));
  EXPECT_TRUE(wall) << "the damage step waits 0.05 s";
  Seconds(0.06f);
  EXPECT_FALSE(wall);
  EXPECT_EQ(level->Count("release:wall"), 1) << "a hero hanging on it is let go first";
}

TEST_F(WallBrokenTest, LimitsOfTheSceneWarnAndSkipTheStep) {
  // A minimum of -5 lets the shot of -2 below count as strong enough.
  WallBrokenAction* action = Wall(3, -5);
  Steps(1);
  eng::Ref<eng::GameObject> bare = Shot(0.2f, 0.1f, 2);
  // The strength is taken away before the step in which the shot meets the wall.
  eng::Destroy(bare->GetComponent<ElementValue>());
  Steps(2);
  EXPECT_TRUE(bare) << "a shot without ElementValue is left alone";
  EXPECT_EQ(Warnings("without ElementValue"), 1);

  Hits({-2});
  // 4 - (-2) = 6, and life 6 asks for entry 5 of a list of three, hence the warning below.
  EXPECT_EQ(action->lifeCount, 6) << "a negative strength adds life";
  EXPECT_EQ(Warnings("no picture 5 in brokenList"), 1);
  EXPECT_TRUE(wall);
}

class BlockWallBuilderTest : public HazardTest {
 protected:
  // A builder w x h at (1, 2) with an outline picture, building elements of
  // ew x eh.
  BlockWallBroken1* Builder(float w, float h, float ew, float eh) {
    builder = Rect("builder", w, h, 1, 2);
    outline = builder->AddComponent<eng::SpriteRenderer>();
    element = eng::CreateObject("wall_piece");
    element->AddComponent<eng::RectTransform>()->sizeDelta = {ew, eh};
    // Far from the builder, so a piece that kept the sample's own position would stand out in the
    // grid checks.
    element->transform().setPosition({-40, -40, 0});
    auto* build = builder->AddComponent<BlockWallBroken1>();
    build->wallElement = element;
    return build;
  }
  // Returns the pieces in the order of the plane's children, which is the order they were built
  // in; the tiling test relies on it. The sample itself lacks the "(Clone)" ending and is left
  // out.
  std::vector<eng::GameObject*> Built() const {
    std::vector<eng::GameObject*> out;
    for (const auto& child : plane->children())
      if (child->name() == "wall_piece(Clone)" && !child->destroyed()) out.push_back(child.get());
    return out;
  }

  eng::GameObject* builder = nullptr;
  eng::GameObject* element = nullptr;
  eng::SpriteRenderer* outline = nullptr;
};

TEST_F(BlockWallBuilderTest, TheGridCountsWholeElements) {
  struct Case {
    float w, h, ew, eh;
    int columns, rows;
  };
  // Each count is a whole division: 100 / 30 gives 3 and 65 / 30 gives 2. A width of 29 gives 0
  // columns, so nothing is built although one row fits.
  const Case cases[] = {
      {100, 30, 30, 30, 3, 1},    // 10 units stay empty on the right
      {100, 65, 30, 30, 3, 2},    // and 5 at the top
      {100.9f, 30, 30.9f, 30, 3, 1},  // sizes are cut to whole units first
      {29, 30, 30, 30, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    TearDown();
    SetUp();
    BlockWallBroken1* build = Builder(c.w, c.h, c.ew, c.eh);
    Steps(1);
    EXPECT_EQ(build->elementsCountX, c.columns);
    EXPECT_EQ(build->elementsCountY, c.rows);
    EXPECT_EQ(static_cast<int>(Built().size()), c.columns * c.rows);
    // The outline is hidden even when the grid comes out empty.
    EXPECT_FALSE(outline->enabled());
  }
}

TEST_F(BlockWallBuilderTest, ElementsTileFromTheLowerLeftAsSiblings) {
  Builder(100, 60, 30, 30);
  Steps(1);
  const std::vector<eng::GameObject*> built = Built();
  ASSERT_EQ(built.size(), 6u);
  // Columns first, rows within each column; world = builder + local / 100.
  const float xs[] = {0.65f, 0.65f, 0.95f, 0.95f, 1.25f, 1.25f};
  const float ys[] = {1.85f, 2.15f, 1.85f, 2.15f, 1.85f, 2.15f};
  for (size_t k = 0; k < built.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(built[k]->transform().position().x, xs[k], 1e-4f);
    EXPECT_NEAR(built[k]->transform().position().y, ys[k], 1e-4f);
    EXPECT_NEAR(built[k]->transform().lossyScale().x, 0.01f, 1e-6f) << "the builder's scale is kept";
  }
  // The pieces hang under the plane, beside the builder, not under it.
  EXPECT_EQ(builder->transform().childCount(), 0);
}

TEST_F(BlockWallBuilderTest, AnElementUnderOneUnitBuildsNothing) {
  // A width of 0.5 is cut to 0 whole units, by which the builder's width cannot be divided.
  Builder(100, 30, 0.5f, 30);
  Steps(1);
  EXPECT_TRUE(Built().empty());
  EXPECT_EQ(Warnings("under one unit"), 1);
}

}  // namespace
}  // namespace hazard_test
