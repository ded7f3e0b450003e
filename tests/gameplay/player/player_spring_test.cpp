// The cane's spring and its duck use.
#include <gtest/gtest.h>

#include "contacts_test_support.h"
#include "engine/core/world.h"
#include "gameplay/player/player_duck_use.h"
#include "gameplay/player/player_spring.h"

namespace player_test {
namespace {

using eng::GameObject;

class PlayerSpringTest : public ContactsTest {
 protected:
  // A cane hero in the air at (x, y) with its spring under its feet.
  void MakeCane(float x, float y) {
    hero = MakeHero({x, y});
    GameObject* springObj = eng::CreateObject("obj_spring", hero->gameObject());
    // The collider is 10 high at a scale of 0.01, so 0.1 units. Its centre 0.05 below the feet
    // puts its top edge exactly at the feet.
    springObj->transform().setLocalPosition({0, -kHeroHalfHeight - 0.05f, 0});
    springObj->transform().setLocalScale({0.01f, 0.01f, 1});
    auto* box = springObj->AddComponent<eng::BoxCollider2D>();
    box->setIsTrigger(true);
    box->setSize({20, 10});
    spring = springObj->AddComponent<PlayerSpring>();
    spring->springForce = {0, 400};
    // The hero is built by hand rather than from a template, so the references between hero,
    // spring and duck use are wired here, before the first step.
    spring->playerController = hero;
    spring->rbPlayer = hero->ownRB;
    duck = hero->gameObject()->AddComponent<PlayerDuckUse>();
    duck->objSpring = springObj;
    duck->playerController = hero;
    Steps(1);  // start steps: the hero finds its level
  }
  PlayerController* hero = nullptr;
  PlayerSpring* spring = nullptr;
  PlayerDuckUse* duck = nullptr;
};

TEST_F(PlayerSpringTest, TheSpringIsHiddenWhenTheFormBecomesActiveAndShownByTheDuckUse) {
  MakeCane(0, 3);
  // Switched on first, so the check below passes only if re-activating the hero hides it.
  spring->gameObject()->SetActive(true);
  hero->gameObject()->SetActive(false);
  hero->gameObject()->SetActive(true);  // the form switched in
  EXPECT_FALSE(spring->gameObject()->activeSelf());
  GameObject* hook = Hook("hook", {0, 3.3f});
  // The test level moves the hero under the hook here, so the later parent check shows that
  // EnableObjSpring brought it back to the plane.
  level->SetObjHook(hook);
  hero->SetHungState(true);
  duck->EnableObjSpring();
  EXPECT_TRUE(spring->gameObject()->activeSelf());
  EXPECT_FALSE(hero->GetHungState());
  EXPECT_EQ(hero->transform().parent(), plane);
  EXPECT_FALSE(hero->isAllowedHung) << "no re-hang on the hook just left";
  duck->DisableObjSpring();
  EXPECT_FALSE(spring->gameObject()->activeSelf());
}

TEST_F(PlayerSpringTest, FallingOntoWhatItBouncesOffBouncesPaysAndHidesTheSpring) {
  for (const char* tag : {"enemy_damage", "box", "ground_platform"}) {
    SCOPED_TRACE(tag);
    level->levelCalls.clear();
    level->energy = 3;
    MakeCane(0, 2);
    GameObject* below = Box("below", tag, {0, 1.7f}, {0.5f, 0.1f});
    duck->EnableObjSpring();
    // Stops on the frame of the bounce, so the speed is read before gravity eats it. The limit of
    // 100 frames ends the loop if no bounce comes, and the assertion reports that.
    for (int i = 0; i < 100 && spring->allowJump; ++i) Steps(1);
    ASSERT_FALSE(spring->allowJump) << "no bounce";
    // At mass 1 a force of 400 over 0.02 s adds 8 units a second; the bound of 7 leaves room for
    // gravity.
    EXPECT_GT(hero->ownRB->velocity().y, 7) << "400 for one 0.02 s step: the body was stopped first";
    EXPECT_EQ(level->energy, 2);
    EXPECT_FALSE(spring->gameObject()->activeSelf());
    EXPECT_EQ(SoundRequests("jump_cane"), 1);
    Seconds(0.2f);
    EXPECT_TRUE(spring->allowJump) << "re-armed after 0.2 s";
    // Each round builds its own hero and box, so the old pair has to go. The log is cleared too,
    // or the sound count of the next round would include this bounce.
    eng::Destroy(hero->gameObject());
    eng::Destroy(below);
    Steps(1);
    log.Clear();
  }
}

TEST_F(PlayerSpringTest, WithNoEnergyLeftTheBounceStillHappens) {
  // The test level refuses a payment of 1 here, since 0 - 1 is below 0, and leaves energy at 0.
  level->energy = 0;
  MakeCane(0, 2);
  Box("crate", "box", {0, 1.7f}, {0.5f, 0.1f});
  duck->EnableObjSpring();
  for (int i = 0; i < 100 && spring->allowJump; ++i) Steps(1);
  EXPECT_FALSE(spring->allowJump);
  EXPECT_EQ(level->energy, 0);
}

TEST_F(PlayerSpringTest, RisingThroughABoxDoesNotBounce) {
  MakeCane(0, 2);
  // As a trigger the crate overlaps the spring without blocking the body. Its top is at 1.78 +
  // 0.05 = 1.83.
  Box("crate", "box", {0, 1.78f}, {0.5f, 0.1f})->GetComponent<eng::BoxCollider2D>()->setIsTrigger(true);
  duck->EnableObjSpring();
  // Without gravity the hero keeps rising through all five steps, about 0.5 * 5 * 0.02 = 0.05
  // units, so no frame sees it falling.
  hero->ownRB->setGravityScale(0);
  hero->ownRB->setVelocity({0, 0.5f});
  Steps(5);
  EXPECT_TRUE(spring->allowJump);
  EXPECT_TRUE(spring->gameObject()->activeSelf());
}

}  // namespace
}  // namespace player_test
