// The level around the hero's hits: held keys across the stun, the stun
// handed on by a form switch, and heroes saved from pieces that vanish.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "gameplay/core/element_value.h"
#include "gameplay/scenery/set_multi_active_obj.h"
#include "level_fixture.h"
#include "services/common/object_names.h"
#include "services/input/model_input.h"

namespace level_test {
namespace {

class LevelHeroContactsTest : public LevelTest {
 protected:
  // Makes a new object on each call. The tests hand it straight to SetDamage, so it needs the tag
  // and an ElementValue but no collider or position.
  eng::GameObject* Spikes() {
    eng::GameObject* o = eng::CreateObject("spikes");
    o->setTag(ObjectTags::kGroundDamage);
    o->AddComponent<ElementValue>();
    return o;
  }
  // Runs whole frames until the game clock has moved on by s, so it can overshoot by part of a
  // frame. Waits near a limit need a margin for that, such as 0.3 and 0.45 around 0.4.
  void Seconds(float s) {
    const float until = eng::Time::time() + s;
    while (eng::Time::time() < until) Frame();
  }
  bool InputActive() const {
    return eng::Find(ObjectNames::kServices)->GetComponent<ModelInput>()->IsInputActive();
  }
  // A hero without a head animator counts as showing no damage.
  static bool HeadDamage(PlayerController* pc) {
    return pc->animatorPlayerHead && pc->animatorPlayerHead->GetBool(PlayerController::kFlagDamage);
  }
  eng::GameObject* Plane() const { return eng::Find(ObjectNames::kLevelRoot); }
};

TEST_F(LevelHeroContactsTest, HeldLeftAndFireStopAtTheHitAndComeBackWhenInputReturns) {
  LoadLevel();
  Frames(20);
  PlayerController* hero = Hero();
  Press("Left");
  Press("Fire");
  Frame();
  ASSERT_EQ(hero->dirMove, -1);
  ASSERT_TRUE(hero->isUsePress);

  // The hit is delivered by a direct call with no frame after it, so the checks below require the
  // stop and the input lock to happen inside SetDamage.
  hero->SetDamage(Spikes());
  EXPECT_EQ(hero->dirMove, 0);
  EXPECT_FALSE(hero->isUsePress);
  EXPECT_FALSE(InputActive());
  Seconds(0.3f);
  EXPECT_EQ(hero->dirMove, 0) << "input is off for 0.4 s";
  // 0.3 and 0.15 make 0.45 s since the hit, just past the 0.4 s lock. The keys were never
  // released, so the hero must take them up without a new press.
  Seconds(0.15f);
  EXPECT_TRUE(InputActive());
  EXPECT_EQ(hero->dirMove, -1) << "the held Left moves the hero again";
  EXPECT_TRUE(hero->isUsePress) << "the held Fire fires again";

  // The restored direction must still follow the key, and not stay at -1 once it is let go.
  Release("Left");
  Frame();
  EXPECT_EQ(hero->dirMove, 0);
}

TEST_F(LevelHeroContactsTest, FirePressedDuringTheStunStartsOnlyWhenInputReturns) {
  LoadLevel();
  Frames(20);
  PlayerController* hero = Hero();
  hero->SetDamage(Spikes());
  Seconds(0.1f);
  // Pressed while input is off, so the press itself is lost on the hero. At 0.1 + 0.35 s the lock
  // is over and the key, still down, has to count.
  Press("Fire");
  Frame();
  EXPECT_FALSE(hero->isUsePress);
  Seconds(0.35f);
  EXPECT_TRUE(hero->isUsePress);
}

TEST_F(LevelHeroContactsTest, ASwitchDuringTheStunHandsItOnAndTheNewFormEndsIt) {
  LoadLevel();
  Frames(20);
  PlayerController* first = Hero();
  first->SetDamage(Spikes());
  Seconds(0.1f);
  // Copied before the switch, because the parked form is put back to rest. The new form must go on
  // from this value and not begin a fresh stun.
  const float stunned = first->damageTime;
  level->ChangeActivePlayer(4);  // the car's ride
  PlayerController* ride = Hero();
  ASSERT_NE(ride, first);
  EXPECT_FALSE(ride->isAllowedDamage);
  EXPECT_FALSE(ride->inputReactionActive);
  EXPECT_NEAR(ride->damageTime, stunned, kEps);
  EXPECT_TRUE(first->isAllowedDamage) << "the parked form is at rest";
  EXPECT_TRUE(first->inputReactionActive);
  EXPECT_FALSE(HeadDamage(first));

  // About 0.45 s after the hit, past the input lock. The hero that was hit is inactive by now, so
  // the timer has to run on the ride. The next wait brings the total to about 1.05 s, when damage
  // is allowed again.
  Seconds(0.35f);
  EXPECT_TRUE(InputActive()) << "the ride's own timer turns input back on";
  EXPECT_TRUE(ride->inputReactionActive);
  Seconds(0.6f);
  EXPECT_TRUE(ride->isAllowedDamage);
}

TEST_F(LevelHeroContactsTest, ASwitchWithoutAStunHandsNothingOn) {
  LoadLevel();
  Frames(20);
  level->ChangeActivePlayer(1);
  EXPECT_TRUE(Hero()->isAllowedDamage);
  EXPECT_TRUE(Hero()->inputReactionActive);
}

TEST_F(LevelHeroContactsTest, AHeroHangingOnAVanishingHookLetsGoAndStaysInTheLevel) {
  LoadLevel("," + HookObject("hook_test", 0, 3, true));
  eng::GameObject* hook = eng::Find("hook_test");
  PlayerController* hero = Hero();
  hero->transform().setPosition({0.2f, 2.4f, 0});
  level->SetObjHook(hook);
  hero->SetHungState(true);
  const eng::Vec3 at = hero->transform().position();
  // Has to come before the Destroy: the hero is a child of the hook and would go with it unless it
  // is moved out first.
  level->HookDestroyed(hook);
  eng::Destroy(hook);
  Frame();
  EXPECT_FALSE(hero->GetHungState());
  EXPECT_TRUE(hero->gameObject()->activeInHierarchy());
  EXPECT_EQ(hero->transform().parent(), Plane());
  // A frame has run since the hero let go and it is free to move, hence a wider tolerance than
  // kEps.
  EXPECT_NEAR(hero->transform().position().x, at.x, 0.05f);
  EXPECT_EQ(level->Parts().forms.objCurHook.get(), nullptr);
}

TEST_F(LevelHeroContactsTest, TheRideBeneathAVanishingPieceMovesUnderThePlaneKeepingItsPlacement) {
  LoadLevel("," + HookObject("hook_test", 0, 3, true));
  eng::GameObject* hook = eng::Find("hook_test");
  level->ChangeActivePlayer(4);
  PlayerController* ride = Hero();
  ride->transform().setPosition({0.3f, 2.5f, 0});
  level->SetObjHook(hook);  // the ride never hangs, but it is carried
  const eng::Vec3 at = ride->transform().position();
  level->HookDestroyed(hook);
  eng::Destroy(hook);
  // Checked before any frame runs, so the move must be done by HookDestroyed itself and not by a
  // later update.
  EXPECT_EQ(ride->transform().parent(), Plane());
  EXPECT_NEAR(ride->transform().position().x, at.x, kEps);
  EXPECT_NEAR(ride->transform().position().y, at.y, kEps);
  EXPECT_NEAR(ride->transform().lossyScale().x, 1, kEps) << "not mirrored by the hook it left";
  Frame();
  EXPECT_TRUE(ride->gameObject()->activeInHierarchy());
}

TEST_F(LevelHeroContactsTest, AListHidingThePieceAHeroHangsBeneathReleasesItFirst) {
  // The hook sits inside "wall", and it is the wall that the list hides, so the hero hangs two
  // levels below the object being switched off.
  LoadLevel(std::string(",") + R"({"name": "wall", "children": [)" + HookObject("hook_test", 0, 3, false) + "]}" +
            R"(, {"name": "switch", "components": [{"type": "SetMultiActiveObj",
                  "AllObjects": [{"Obj": {"ref": "wall"}, "Active": false}]}]})");
  eng::GameObject* hook = eng::Find("hook_test");
  PlayerController* hero = Hero();
  hero->transform().setPosition({0, 2.4f, 0});
  level->SetObjHook(hook);
  hero->SetHungState(true);
  // The test does not call HookDestroyed here; SetAllActive has to bring about the release on its
  // own.
  eng::Find("switch")->GetComponent<SetMultiActiveObj>()->SetAllActive();
  EXPECT_FALSE(eng::Find("wall"));
  EXPECT_FALSE(hero->GetHungState());
  EXPECT_EQ(hero->transform().parent(), Plane());
  // Would be false if the hero were still below the hidden wall, even with its own active flag
  // set.
  EXPECT_TRUE(hero->gameObject()->activeInHierarchy());
}

}  // namespace
}  // namespace level_test
