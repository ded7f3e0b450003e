// The carrier strip: its size, which tags ride and leave, and letting every
// rider go.
#include "engine/physics/collider2d.h"
#include "gameplay/platforms/platform_translate.h"
#include "platform_fixture.h"
#include "services/common/object_names.h"

namespace platform_test {
namespace {

// Sets up a carrier whose thin trigger strip makes bodies with listed tags its children while they
// touch it, and checks who is attached, who is put back and where they end up. Carrier returns the
// component unstarted, so the strip takes its shape in the first step. Riding is observed through
// parent() and world positions; the hero's release goes through the recording level.
class PlatformTranslateTest : public PlatformTest {
 protected:
  // A 200 x 40 platform at (0, 0) carrying on its own top strip, at world
  // y 0.19 (19 rectangle units above the centre).
  PlatformTranslate* Carrier() {
    carrier = Rect("carrier", 200, 40, 0, 0);
    strip = carrier->AddComponent<eng::BoxCollider2D>();
    strip->setIsTrigger(true);
    auto* translate = carrier->AddComponent<PlatformTranslate>();
    // The platform carries on itself, so riders are expected as children of `carrier`.
    translate->trPlatform = carrier;
    return translate;
  }

  eng::GameObject* carrier = nullptr;
  eng::BoxCollider2D* strip = nullptr;
};

TEST_F(PlatformTranslateTest, TheStripIsOneUnitHighUnderTheTopAndSixShortOfEachSide) {
  Carrier();
  Steps(1);
  // In rectangle units the offset is 40 / 2 - 1 = 19 and the width 200 - 2 * 6 = 188.
  EXPECT_EQ(strip->offset(), (eng::Vec2{0, 19}));
  EXPECT_EQ(strip->size(), (eng::Vec2{188, 1}));
}

TEST_F(PlatformTranslateTest, CarriesTheListedTagsAndIgnoresOthers) {
  Carrier();
  // The strip reaches about 0.94 to either side, so all three bodies touch it and only their tags
  // decide.
  eng::GameObject* box = Body("box", ObjectTags::kBox, 0, 0.19f);
  eng::GameObject* coin = Body("coin", ObjectTags::kCoin, 0.3f, 0.19f);
  eng::GameObject* harm = Body("harm", ObjectTags::kEnemyDamage, -0.3f, 0.19f);
  Steps(2);
  EXPECT_EQ(box->parent(), carrier) << "a box rides";
  EXPECT_EQ(coin->parent(), plane) << "a coin does not";
  EXPECT_EQ(harm->parent(), plane) << "nor does what hurts the hero";
  EXPECT_NEAR(box->transform().position().y, 0.19f, 1e-4f) << "riding keeps the world place";

  box->transform().setPosition({0, 3, 0});
  Steps(2);
  EXPECT_EQ(box->parent(), plane) << "leaving the strip puts it back under \"50_plane\"";
  EXPECT_NEAR(box->transform().position().y, 3, 1e-4f);
}

TEST_F(PlatformTranslateTest, TheTagListHoldsTheCarriedTagsInOrder) {
  // A bare component is enough, as the list is filled by default; comparing vectors also checks
  // the order.
  PlatformTranslate translate;
  const std::vector<std::string> expected = {"player", "energy", "kid", "ability_box", "life_up", "box", "plot_box"};
  EXPECT_EQ(translate.tagList, expected);
}

TEST_F(PlatformTranslateTest, ARiderThatMovedElsewhereIsNotTakenFromItsNewParent) {
  Carrier();
  eng::GameObject* hook = eng::CreateObject("hook", plane);
  Steps(1);
  hero->transform().setPosition({0, 0.19f, 0});
  Steps(2);
  ASSERT_EQ(hero->parent(), carrier);
  // The hero changes parent while still on the strip and only then leaves it. The exit must act
  // only on objects still under the carrier, or it would pull the hero off the hook.
  hero->transform().SetParent(hook, true);
  hero->transform().setPosition({0, 4, 0});
  Steps(2);
  EXPECT_EQ(hero->parent(), hook);
}

TEST_F(PlatformTranslateTest, DetachChildrenLetsTheHeroGoAndLeavesNoRiders) {
  PlatformTranslate* translate = Carrier();
  Steps(1);
  eng::GameObject* riders[] = {Body("box_a", ObjectTags::kBox, 0.5f, 1), Body("box_b", ObjectTags::kBox, -0.5f, 1),
                               hero};
  // Riders are attached by hand, away from the strip, so DetachChildren has to work from the
  // children and not from contacts. No step follows it: the result must hold at once.
  for (eng::GameObject* rider : riders) rider->transform().SetParent(carrier, true);
  translate->DetachChildren();
  EXPECT_EQ(carrier->transform().childCount(), 0);
  for (eng::GameObject* rider : riders) EXPECT_EQ(rider->parent(), plane) << rider->name();
  EXPECT_NEAR(riders[0]->transform().position().x, 0.5f, 1e-4f);
  // The hero's release is asked of the level once, with the carrier as the object.
  EXPECT_EQ(level->Count("release:carrier"), 1);
}

}  // namespace
}  // namespace platform_test
