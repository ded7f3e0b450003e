// BackgroundGenerate, RandomPositionInBlock and RandomSprite, with the random
// draws forced in the order the scenes count on.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/camera/view_block_action.h"
#include "gameplay/scenery/background_generate.h"
#include "gameplay/scenery/random_position_in_block.h"
#include "gameplay/scenery/random_sprite.h"
#include "support/engine_fixture.h"

namespace {

using eng::GameObject;

class RandomSceneryTest : public eng::test::EngineTest {
 protected:
  // A plain object to copy; inactive so that it takes no part itself, the
  // copies are switched on by the test when it matters.
  GameObject* Sample(const std::string& name) {
    GameObject* o = eng::CreateObject(name);
    o->SetActive(false);
    return o;
  }
  // Counts matching log lines, not matches within a line, so a warning repeated each frame would
  // show as more than 1.
  int Warnings(const std::string& part) const {
    int n = 0;
    for (const auto& l : log.lines())
      if (l.text.find(part) != std::string::npos) ++n;
    return n;
  }
  // Measured from the parent, so where the sky or the rectangle stands in the world stays out of
  // the expected numbers.
  static eng::Vec3 Local(GameObject* o) { return o->transform().localPosition(); }
};

// --- BackgroundGenerate --------------------------------------------------------

TEST_F(RandomSceneryTest, StarsAlternateKindsAndTakeXThenYFromTheWholeField) {
  auto* sky = eng::CreateObject("sky")->AddComponent<BackgroundGenerate>();
  // The count is per kind: 2 gives two stars of each template, four children in all.
  sky->skyStarsCount = 2;
  sky->skyStarsDeltaX = 20;
  sky->skyStarsDeltaY = 1;
  sky->prfSkyStar = Sample("star");
  sky->prfSkyStar2 = Sample("star2");
  // Read in pairs, x then y, one pair for each star: (-20, 1), (20, -1), (5, 0.5) and (99, -99).
  // The last lies outside the field of 20 by 1 either way and comes out as (20, -1).
  eng::Random::ForceValues({-20, 1, 20, -1, 5, 0.5, 99, -99});
  // The scenery is made during this first frame, so the fields and the forced draws must be in
  // place before it runs.
  Frames(1);
  ASSERT_EQ(sky->transform().childCount(), 4);
  const char* names[] = {"star(Clone)", "star2(Clone)", "star(Clone)", "star2(Clone)"};
  const eng::Vec3 at[] = {{-20, 1, 0}, {20, -1, 0}, {5, 0.5f, 0}, {20, -1, 0}};
  for (int i = 0; i < 4; ++i) {
    GameObject* star = sky->transform().GetChild(i);
    EXPECT_EQ(star->name(), names[i]) << i;
    EXPECT_EQ(Local(star), at[i]) << i << ": draws stay within the field";
  }
}

TEST_F(RandomSceneryTest, NoStarsStillPlaceOneMoonInTheRightQuarterAndMiddleHalf) {
  auto* sky = eng::CreateObject("sky")->AddComponent<BackgroundGenerate>();
  // With no stars to place, nothing draws before the moon, and the first forced value is its
  // index.
  sky->skyStarsCount = 0;
  sky->skyStarsDeltaX = 20;
  sky->skyStarsDeltaY = 4;
  sky->prfSkyStar = Sample("star");
  sky->prfSkyStar2 = Sample("star2");
  sky->moonList = {Sample("moon_a"), Sample("moon_b")};
  // Index first, then x and y: both asked beyond the moon's box.
  eng::Random::ForceValues({1, 100, -100});
  Frames(1);
  ASSERT_EQ(sky->transform().childCount(), 1);
  GameObject* moon = sky->transform().GetChild(0);
  EXPECT_EQ(moon->name(), "moon_b(Clone)");
  // Index 1 picks moon_b. With 20 and 4 as the deltas, x 100 is held to 20 / 4 = 5 and y -100 to
  // -4 / 4 = -1.
  EXPECT_EQ(Local(moon), (eng::Vec3{5, -1, 0})) << "x up to dx / 4, y from -dy / 4";
}

TEST_F(RandomSceneryTest, AnUnsetStarTemplateIsSkippedWithAWarningAndTakesNoDraws) {
  auto* sky = eng::CreateObject("sky")->AddComponent<BackgroundGenerate>();
  sky->skyStarsCount = 1;
  sky->prfSkyStar2 = Sample("star2");
  // Just one pair is forced. If the missing template still drew, it would use up 3 and 0.5 and
  // star2 would land somewhere else.
  eng::Random::ForceValues({3, 0.5});
  Frames(1);
  ASSERT_EQ(sky->transform().childCount(), 1);
  EXPECT_EQ(Local(sky->transform().GetChild(0)), (eng::Vec3{3, 0.5f, 0}));
  EXPECT_EQ(Warnings("BackgroundGenerate on \"sky\": no prfSkyStar"), 1);
}

// --- RandomPositionInBlock -----------------------------------------------------

class RandomPositionInBlockTest : public RandomSceneryTest {
 protected:
  // A level rectangle 400 x 200 at (10, 2) with world scale 1.
  RandomPositionInBlock* Rect(const std::string& name) {
    GameObject* o = eng::CreateObject(name);
    o->transform().setPosition({10, 2, 0});
    // Half of this size, 200 by 100, is how far from the centre a copy may lie.
    o->AddComponent<eng::RectTransform>()->sizeDelta = {400, 200};
    return o->AddComponent<RandomPositionInBlock>();
  }
  // The renderer gives the copies something to colour; a plain Sample with randomColors set leads
  // to the "has no image" warning instead.
  GameObject* Painted(const std::string& name) {
    GameObject* o = Sample(name);
    o->AddComponent<eng::SpriteRenderer>();
    return o;
  }
};

TEST_F(RandomPositionInBlockTest, CopiesGoBehindTheNamedPartOfTheBlocksContentWithinTheRectangle) {
  RandomPositionInBlock* grass = Rect("block_a");
  auto* block = grass->gameObject()->AddComponent<ViewBlockAction>();
  GameObject* content = eng::CreateObject("real_block_a");
  GameObject* part = eng::CreateObject("back", content);
  // A child that is there beforehand, to show on which side of it the copies are inserted.
  eng::CreateObject("platform", part);
  block->objRealBlock = content;
  grass->nameParent = "back";
  grass->randomList = {{0, Sample("skipped")}, {-1, Sample("skipped_too")}, {2, Painted("tuft")}};
  grass->randomColors = {eng::Color{1, 0, 0, 1}, eng::Color{0, 1, 0, 1}};
  // Three draws for each copy: x, y, then the colour index. The first tuft gets (-200, 100) and
  // colour 1, green; the second asks for (300, -300), is held to (200, -100), and gets colour 0,
  // red. The skipped entries draw nothing, or these values would shift.
  eng::Random::ForceValues({-200, 100, 1, 300, -300, 0});
  Frames(1);

  EXPECT_EQ(part->transform().position(), (eng::Vec3{10, 2, 0})) << "the part is moved onto the rectangle";
  ASSERT_EQ(part->transform().childCount(), 3) << "Count 0 and -1 are skipped";
  // Each copy is put in front of the children already there, so the order runs backwards:
  // platform, then first and platform, then second, first and platform.
  GameObject* second = part->transform().GetChild(0);
  GameObject* first = part->transform().GetChild(1);
  EXPECT_EQ(part->transform().GetChild(2)->name(), "platform") << "copies are drawn behind their siblings";
  EXPECT_EQ(Local(first), (eng::Vec3{-200, 100, 0}));
  EXPECT_EQ(Local(second), (eng::Vec3{200, -100, 0})) << "draws stay within half the rectangle";
  EXPECT_EQ(first->GetComponent<eng::SpriteRenderer>()->color, (eng::Color{0, 1, 0, 1}));
  EXPECT_EQ(second->GetComponent<eng::SpriteRenderer>()->color, (eng::Color{1, 0, 0, 1}));
}

TEST_F(RandomPositionInBlockTest, WithoutAViewBlockCopiesGoUnderItsOwnObject) {
  RandomPositionInBlock* stones = Rect("stones");
  stones->randomList = {{1, Sample("stone")}};
  // Without randomColors there is no colour draw, so x and y are enough.
  eng::Random::ForceValues({50, -20});
  Frames(1);
  ASSERT_EQ(stones->transform().childCount(), 1);
  EXPECT_EQ(Local(stones->transform().GetChild(0)), (eng::Vec3{50, -20, 0}));
}

TEST_F(RandomPositionInBlockTest, BrokenLimitsAreWarningsNamingTheObject) {
  RandomPositionInBlock* grass = Rect("block_b");
  GameObject* content = eng::CreateObject("real_block_b");
  grass->gameObject()->AddComponent<ViewBlockAction>()->objRealBlock = content;
  // A wrong part name does not fall back to the block's content: the three tufts asked for are not
  // placed there.
  grass->nameParent = "nowhere";
  grass->randomList = {{3, Sample("tuft")}};
  RandomPositionInBlock* bare = Rect("bare");
  // The entry without a Sample comes first, so the stone is placed only if the list goes on after
  // the warning.
  bare->randomList = {{1, nullptr}, {1, Sample("stone")}};
  bare->randomColors = {eng::Color{1, 0, 0, 1}};
  Frames(1);
  EXPECT_EQ(Warnings("RandomPositionInBlock on \"block_b\": nameParent \"nowhere\" names nothing"), 1);
  EXPECT_EQ(content->transform().childCount(), 0);
  EXPECT_EQ(Warnings("RandomPositionInBlock on \"bare\": randomList[0] has no Sample"), 1);
  EXPECT_EQ(Warnings("RandomPositionInBlock on \"bare\": a copy of \"stone(Clone)\" has no image"), 1);
  EXPECT_EQ(bare->transform().childCount(), 1) << "the uncoloured copy is still placed";
}

// --- RandomSprite --------------------------------------------------------------

class RandomSpriteTest : public RandomSceneryTest {
 protected:
  RandomSprite* Bush(bool randomScaleX) {
    GameObject* o = eng::CreateObject("bush");
    // Different x and y scales show that the mirror flips the sign of x alone and keeps its size:
    // 2 becomes -2, and y stays 3.
    o->transform().setLocalScale({2, 3, 1});
    auto* r = o->AddComponent<RandomSprite>();
    r->ownImage = o->AddComponent<eng::SpriteRenderer>();
    r->sprList = {eng::SpriteTable::MissingPlaceholder("bush_a"), eng::SpriteTable::MissingPlaceholder("bush_b")};
    r->randomScaleX = randomScaleX;
    return r;
  }
};

TEST_F(RandomSpriteTest, IndexFirstThenTheMirrorDrawAndThenTheComponentGoes) {
  struct Case {
    bool randomScaleX;
    double mirrorDraw;
    float scaleX;
  } cases[] = {{true, 0, -2}, {true, 1, 2}, {false, 0, 2}};
  for (const Case& c : cases) {
    RandomSprite* r = Bush(c.randomScaleX);
    // Fetched before the frame, because the component removes itself during it and r must not be
    // used afterwards.
    eng::SpriteRenderer* image = r->ownImage.get();
    eng::Random::ForceValues({1, c.mirrorDraw});
    Frames(1);
    EXPECT_EQ(image->sprite->id(), "bush_b");
    EXPECT_EQ(image->transform().localScale(), (eng::Vec3{c.scaleX, 3, 1})) << "mirror draw " << c.mirrorDraw;
    EXPECT_EQ(image->gameObject()->GetComponent<RandomSprite>(), nullptr);
    // Drops any draw this case left unread, so the next case starts from its own values.
    eng::Random::ClearForced();
    eng::Destroy(image->gameObject());
  }
}

TEST_F(RandomSpriteTest, NoSpriteOrNoPictureIsAWarningAndTheComponentStillGoes) {
  RandomSprite* empty = Bush(true);
  empty->sprList.clear();
  RandomSprite* blind = Bush(false);
  // Both come from Bush with the same name; the new one lets each warning be matched to its own
  // object.
  blind->gameObject()->setName("blind_bush");
  blind->ownImage = nullptr;
  Frames(1);
  EXPECT_EQ(Warnings("RandomSprite on \"bush\": no sprite"), 1);
  EXPECT_EQ(Warnings("RandomSprite on \"blind_bush\": no ownImage"), 1);
  // Covers both bushes: a warning does not keep the component alive.
  EXPECT_EQ(eng::CountLive<RandomSprite>(), 0);
}

}  // namespace
