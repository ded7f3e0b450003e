// Hero variants: making them at start, switching between them (under a hook
// too), heads for the hidden codes.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "engine/core/world.h"
#include "level_fixture.h"
#include "services/common/object_names.h"

namespace level_test {
namespace {

// Compares the world scale, parents included, and keeps the sign: a mirrored hero has x = -1,
// which is 2 away from 1 and fails, as does a hero left with a hook's 0.01.
bool IsUnitScale(eng::GameObject* o) {
  eng::Vec2 s = o->transform().lossyScale();
  return std::fabs(s.x - 1) < kEps && std::fabs(s.y - 1) < kEps;
}

TEST_F(LevelTest, StartMakesEveryVariantUnderThePlaneWithOnlyTheFirstFormActive) {
  LoadLevel();
  ASSERT_EQ(level->GetAllPlayers().size(), 4u);
  ASSERT_EQ(level->Parts().forms.objExtraPlayers.size(), 2u);
  eng::GameObject* plane = eng::Find(ObjectNames::kLevelRoot);
  int active = 0;
  // as_const gives both addresses the same pointer type, which the braced list needs to be
  // iterated.
  for (auto* list : {&level->GetAllPlayers(), &std::as_const(level->Parts().forms.objExtraPlayers)})
    for (auto& hero : *list) {
      ASSERT_TRUE(hero);
      EXPECT_EQ(hero->transform().parent(), plane);
      active += hero->activeSelf() ? 1 : 0;
    }
  // The count runs over all six heroes, so together with the next check it proves that the first
  // form is active and no other one is.
  EXPECT_EQ(active, 1);
  EXPECT_EQ(level->GetActivePlayer(), level->GetAllPlayers()[0].get());
}

TEST_F(LevelTest, SwitchingFormTakesTheOldHerosPlaceAndFacing) {
  LoadLevel();
  Frames(20);
  PlayerController* first = Hero();
  first->SetFaceRight(false);
  const eng::Vec3 at = first->transform().position();
  level->ChangeActivePlayer(2);
  PlayerController* tank = Hero();
  ASSERT_NE(tank, first);
  EXPECT_EQ(level->GetActivePlayer(), level->GetAllPlayers()[2].get());
  EXPECT_FALSE(first->gameObject()->activeSelf());
  EXPECT_TRUE(tank->gameObject()->activeSelf());
  EXPECT_NEAR(tank->transform().position().x, at.x, kEps);
  EXPECT_NEAR(tank->transform().position().y, at.y, kEps);
  EXPECT_FALSE(tank->GetFaceRight());
  auto* ability = eng::Find(ObjectNames::kAbilityModel)->GetComponent<ModelAbility>();
  EXPECT_EQ(ability->GetIndexCurrent(), 2);
}

TEST_F(LevelTest, TheRideKeepsTheFirstFormCurrentAndShowsItsIcon) {
  LoadLevel();
  level->ChangeActivePlayer(1);
  // Indexes run on from the main forms into the extra ones: with four main forms, 4 is
  // objExtraPlayers[0]. Form 1 was active just before, so the ability index of 0 below shows that
  // the ride resets it and does not keep the last form.
  level->ChangeActivePlayer(4);
  EXPECT_EQ(level->GetActivePlayer(), level->Parts().forms.objExtraPlayers[0].get());
  EXPECT_EQ(eng::Find(ObjectNames::kAbilityModel)->GetComponent<ModelAbility>()->GetIndexCurrent(), 0);
  auto* panel = eng::Find(ObjectNames::kPlayerAbilityPanel)->GetComponent<PanelPlayerAbility>();
  EXPECT_FLOAT_EQ(panel->trBarFill->sizeDelta.x, -4);
  EXPECT_FLOAT_EQ(panel->trBarBack->sizeDelta.x, -8);  // standart: unlimited
}

TEST_F(LevelTest, AnIndexWithoutAVariantIsRefusedWithAWarning) {
  LoadLevel();
  eng::GameObject* before = level->GetActivePlayer();
  // Four main and two extra variants make 0..5 valid, so 6 is the first index past the end and -1
  // the first below the start.
  level->ChangeActivePlayer(6);
  level->ChangeActivePlayer(-1);
  EXPECT_EQ(level->GetActivePlayer(), before);
  EXPECT_TRUE(before->activeSelf());
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "no hero variant 6"));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "no hero variant -1"));
}

// A hanging hero is a child of its hook. Hooks are level rectangles, scaled
// 0.01, and may be mirrored: whichever form hangs there, every form must come
// back from it at its own size and unmirrored.
class LevelHookTest : public LevelTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LevelHookTest, SwitchingFormWhileHangingPassesTheHookOnAndParksTheOldFormUnscaled) {
  const bool mirrored = GetParam();
  LoadLevel("," + HookObject("hook_test", 0, 3, mirrored));
  eng::GameObject* hook = eng::Find("hook_test");
  ASSERT_NE(hook, nullptr);
  PlayerController* first = Hero();
  first->transform().setPosition({0.2f, 2.4f, 0});
  level->SetObjHook(hook);
  first->SetHungState(true);
  first->SetFaceRight(false);
  // Read after hanging and turning, so the new form is compared with the place the hero really has
  // on the hook, whatever those calls did to it.
  const eng::Vec3 at = first->transform().position();

  level->ChangeActivePlayer(1);
  PlayerController* arrow = Hero();
  EXPECT_EQ(arrow->transform().parent(), hook);
  EXPECT_TRUE(arrow->GetHungState());
  EXPECT_FALSE(arrow->GetFaceRight());
  EXPECT_NEAR(arrow->transform().position().x, at.x, kEps);
  EXPECT_NEAR(arrow->transform().position().y, at.y, kEps);
  // Under a hook scaled 0.01 a hero needs a local scale of 100 to keep its size, and -100 on x
  // when the hook is mirrored, since -100 times -0.01 is 1.
  EXPECT_TRUE(IsUnitScale(arrow->gameObject()));

  EXPECT_EQ(first->transform().parent(), eng::Find(ObjectNames::kLevelRoot));
  EXPECT_FALSE(first->gameObject()->activeSelf());
  // The parked form must shed the hook's scale when it moves back under the plane, or it would
  // return at the wrong size or mirrored.
  EXPECT_TRUE(IsUnitScale(first->gameObject()));

  // Back to the first form, still on the hook: it arrives at its own size.
  level->ChangeActivePlayer(0);
  // The switch reuses the parked object instead of making a new hero, so the pointer from the
  // start of the test is still good.
  EXPECT_EQ(Hero(), first);
  EXPECT_EQ(first->transform().parent(), hook);
  EXPECT_TRUE(IsUnitScale(first->gameObject()));
  EXPECT_TRUE(IsUnitScale(arrow->gameObject()));

  // Letting go puts it back under the plane, still unscaled.
  Press("Down");
  Frame();
  Press("Jump");
  Frame();
  EXPECT_FALSE(first->GetHungState());
  EXPECT_EQ(first->transform().parent(), eng::Find(ObjectNames::kLevelRoot));
  EXPECT_TRUE(IsUnitScale(first->gameObject()));
  // The controller must forget the hook as well, not just the hero.
  EXPECT_EQ(level->Parts().forms.objCurHook.get(), nullptr);
}

// Runs the test once on a plain hook and once on a mirrored one; the lambda supplies the readable
// ending of each test's name.
INSTANTIATE_TEST_SUITE_P(Hooks, LevelHookTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "Mirrored" : "Plain");
                         });

TEST_F(LevelTest, SlideAbilityWithOnlyTheCurrentFormEnabledComesBackToIt) {
  LoadLevel();
  auto* ability = eng::Find(ObjectNames::kAbilityModel)->GetComponent<ModelAbility>();
  // With every other form off, the slide has to pass over the disabled ones and stop when it comes
  // round to form 0 again.
  for (auto& entry : ability->GetList()) entry.Enabled = false;
  ability->GetList()[0].Enabled = true;
  level->Parts().forms.SlideAbilityUp();
  EXPECT_EQ(level->GetActivePlayer(), level->GetAllPlayers()[0].get());
  ability->GetList()[3].Enabled = true;
  level->Parts().forms.SlideAbilityDown();  // wraps from 0 to the last form
  EXPECT_EQ(level->GetActivePlayer(), level->GetAllPlayers()[3].get());
  level->AllowShowAbility(false);
  // Forms 0 and 3 are both enabled, so sliding up from 3 would reach 0. Staying on 3 shows that
  // the lock also covers sliding, not only the picker.
  level->Parts().forms.SlideAbilityUp();
  EXPECT_EQ(level->GetActivePlayer(), level->GetAllPlayers()[3].get());
}

// --- Heads for the hidden codes -------------------------------------------------

eng::AnimatorController* HeadOf(const eng::Ref<eng::GameObject>& hero) {
  auto* controller = hero->GetComponent<PlayerController>();
  // Null for a hero without a head animator, so callers have to allow for that before they
  // compare.
  return controller->animatorPlayerHead ? controller->animatorPlayerHead->controller().get() : nullptr;
}

TEST_F(LevelTest, AHeadCodeGivesEveryVariantButGrixTheExtraHead) {
  // Set before the first frame because the heroes are made in the start steps. The code is a
  // zero-based index into anmExtraHeadPlayer, so 1 means "player_head_extra_1".
  LoadLevel("", [this] { Manager()->SetHeadCode(1); });
  auto extra = eng::AnimatorController::Load("player_head_extra_1");
  for (auto& hero : level->GetAllPlayers())
    if (hero->GetComponent<PlayerController>()->animatorPlayerHead) {
      // Compares pointers, so it relies on Load giving the same shared controller for the same
      // name.
      EXPECT_EQ(HeadOf(hero), extra.get());
    }
  eng::GameObject* grix = level->Parts().forms.objExtraPlayers[1].get();
  // Makes sure the second extra variant still is the grix; if the fixture's list were reordered,
  // the check below would test the wrong hero.
  ASSERT_NE(grix->name().find("obj_player_grix"), std::string::npos);
  if (HeadOf(level->Parts().forms.objExtraPlayers[1])) {
    EXPECT_NE(HeadOf(level->Parts().forms.objExtraPlayers[1]), extra.get());
  }
}

TEST_F(LevelTest, AHeadCodeBeyondTheHeadListIsSkippedWithAWarning) {
  // The fixture lists two extra heads, with indexes 0 and 1, so 2 is the first code past the end.
  // The hero keeps its own head and all the forms are still made.
  LoadLevel("", [this] { Manager()->SetHeadCode(2); });
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "head code 2 has no head animation"));
  auto own = eng::AnimatorController::Load("player_head");
  EXPECT_EQ(HeadOf(level->GetAllPlayers()[0]), own.get());
  EXPECT_EQ(level->GetAllPlayers().size(), 4u);
}

}  // namespace
}  // namespace level_test
