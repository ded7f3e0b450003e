// The HUD panels: bar widths for every value as it comes, the growth
// animation, the form icons and the coin counter.
#include <gtest/gtest.h>

#include "engine/animation/animator_controller.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "services/common/object_names.h"
#include "services/models/model_ability.h"
#include "services/texts/icons_manager.h"
#include "support/engine_fixture.h"
#include "ui/hud/hud_bar.h"
#include "ui/hud/panel_boss_lifebar.h"
#include "ui/hud/panel_coins.h"
#include "ui/hud/panel_player_ability.h"
#include "ui/hud/panel_player_lifebar.h"

namespace {

// Checks the HUD panels against exact widths, sprites and texts. The parameterised cases pin down
// the conversion from points to bar width, and the panel tests then expect those same widths on
// real rectangles. The fixture builds each panel in code under one shared canvas and sets its
// public fields by hand, so a test can also leave parts out. Panels that need icons or the ability
// model call Services first and then run one frame, in which their start step takes both.
struct WidthCase {
  int points;
  float back;
  float fill;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// WidthCase. Failures then read "12 points" instead of a dump of the struct's bytes.
void PrintTo(const WidthCase& c, std::ostream* os) { *os << c.points << " points"; }

class HudBarWidthTest : public ::testing::TestWithParam<WidthCase> {};

// The table follows back = (3 × points + 1) × 4 and fill = (3 × points − 1) × 4. For 12 points
// that is 37 × 4 = 148 and 35 × 4 = 140, so the fill is 8 units narrower than the back at every
// value.
TEST_P(HudBarWidthTest, BarsStepByThreeUnitsScaledByFour) {
  EXPECT_FLOAT_EQ(HudBar::BackWidth(GetParam().points), GetParam().back);
  EXPECT_FLOAT_EQ(HudBar::FillWidth(GetParam().points), GetParam().fill);
}

// Unlimited (-1) and empty (0) bars get negative widths, which draw nothing.
INSTANTIATE_TEST_SUITE_P(Points, HudBarWidthTest,
                         ::testing::Values(WidthCase{12, 148, 140}, WidthCase{3, 40, 32}, WidthCase{24, 292, 284},
                                           WidthCase{1, 16, 8}, WidthCase{0, 4, -4}, WidthCase{-1, -8, -16}));

// A trigger-counting controller for the life bar's growth animation.
constexpr const char* kAddController = R"({
  "parameters": [{"name": "show_add", "type": "trigger"}],
  "states": [{"name": "Idle"}], "defaultState": "Idle"})";

class HudPanelsTest : public eng::test::EngineTest {
 protected:
  // The callers' starting width of 10 matches none of the widths expected later, so a bar that was
  // never resized fails its check. The height is theirs to choose and must survive the resizing.
  eng::RectTransform* Bar(const std::string& name, eng::GameObject* parent, eng::Vec2 size) {
    eng::GameObject* o = eng::CreateObject(name, parent);
    auto* rect = o->AddComponent<eng::RectTransform>();
    rect->sizeDelta = size;
    return rect;
  }
  eng::GameObject* Canvas() {
    // Made on first use and reused, so several panels in one test share a canvas. GoogleTest
    // builds a new fixture for each test, which starts this pointer at null again.
    if (!canvas) {
      canvas = eng::CreateObject("hud");
      canvas->AddComponent<eng::Canvas>();
    }
    return canvas;
  }
  // Leaves addAnm unset. A test that wants the growth animation adds an animator to the panel's
  // object itself.
  PanelPlayerLifebar* Lifebar() {
    eng::GameObject* o = eng::CreateObject("pnl_player_lifebar", Canvas());
    o->AddComponent<eng::RectTransform>();
    auto* panel = o->AddComponent<PanelPlayerLifebar>();
    panel->trBarBack = Bar("back", o, {10, 24});
    panel->trBarFill = Bar("fill", o, {10, 16});
    return panel;
  }
  // "global_manager" with the shipped icon table, and "model_ability" over
  // no slot (every form locked at its default maximum).
  void Services() {
    // The object names have to match ObjectNames::kServices and ObjectNames::kAbilityModel,
    // through which the tests look these objects up. Call this before the first frame, when the
    // panels fetch them.
    eng::GameObject* services = eng::CreateObject("global_manager");
    auto* icons = services->AddComponent<IconsManager>();
    icons->asset = Icons::Load("icons");
    eng::CreateObject("model_ability")->AddComponent<ModelAbility>();
  }
  PanelPlayerAbility* AbilityPanel() {
    eng::GameObject* o = eng::CreateObject("pnl_player_ability", Canvas());
    o->AddComponent<eng::RectTransform>();
    auto* panel = o->AddComponent<PanelPlayerAbility>();
    eng::GameObject* icon = eng::CreateObject("icon", o);
    // A deliberately wrong size, so that the later comparison with the sprite's native size proves
    // the icon was resized.
    icon->AddComponent<eng::RectTransform>()->sizeDelta = {1, 1};
    panel->imgIcon = icon->AddComponent<eng::Image>();
    panel->trBarBack = Bar("back", o, {10, 24});
    panel->trBarFill = Bar("fill", o, {10, 16});
    return panel;
  }
  eng::GameObject* canvas = nullptr;
};

TEST_F(HudPanelsTest, LifebarSizesBackFromTheMaximumAndFillFromTheCountKeepingHeights) {
  PanelPlayerLifebar* bar = Lifebar();
  // 3 of 12 gives a back of 12 × 12 + 4 = 148 from the maximum and a fill of 3 × 12 − 4 = 32 from
  // the count.
  bar->SetProgressBar(3, 12, false);
  EXPECT_EQ(bar->trBarBack->sizeDelta, eng::Vec2(148, 24));
  EXPECT_EQ(bar->trBarFill->sizeDelta, eng::Vec2(32, 16));
  // An empty bar of 24 keeps its full back, while the fill goes to -4. The heights of 24 and 16
  // are untouched in both calls.
  bar->SetProgressBar(0, 24, false);
  EXPECT_EQ(bar->trBarBack->sizeDelta, eng::Vec2(292, 24));
  EXPECT_EQ(bar->trBarFill->sizeDelta, eng::Vec2(-4, 16));
}

TEST_F(HudPanelsTest, LifebarSetsTheGrowthTriggerOnlyWhenAsked) {
  // The text must be registered under this name before Load asks for it.
  eng::AnimatorController::RegisterText("hud_test_add", kAddController);
  PanelPlayerLifebar* bar = Lifebar();
  auto* anim = bar->gameObject()->AddComponent<eng::Animator>();
  anim->setController(eng::AnimatorController::Load("hud_test_add"));
  bar->addAnm = anim;
  bar->SetProgressBar(3, 12, false);
  // GetBool reads the trigger's pending state. The controller has no transition that could use the
  // trigger up, so once set it can still be seen by the second check.
  EXPECT_FALSE(anim->GetBool("show_add"));
  bar->SetProgressBar(3, 13, true);
  EXPECT_TRUE(anim->GetBool("show_add"));
  // The growth call still sizes the bar as usual: 13 points give 13 × 12 + 4 = 160.
  EXPECT_FLOAT_EQ(bar->trBarBack->sizeDelta.x, 160);
}

TEST_F(HudPanelsTest, LifebarWithoutItsPartsWarnsAndDoesNothingElse) {
  eng::GameObject* o = eng::CreateObject("pnl_player_lifebar");
  auto* bar = o->AddComponent<PanelPlayerLifebar>();
  // Asks for the growth animation too, so all three parts are wanted. Three warnings from a single
  // call show that one missing part does not stop the others from being looked at.
  bar->SetProgressBar(3, 12, true);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "trBarBack is not set"));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "trBarFill is not set"));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "addAnm is not set"));
}

TEST_F(HudPanelsTest, AbilityPanelShowsTheFormIconAndItsEnergy) {
  Services();
  PanelPlayerAbility* panel = AbilityPanel();
  Frames(1);  // start steps: the panel takes the icons and the model
  auto* model = eng::Find(ObjectNames::kAbilityModel)->GetComponent<ModelAbility>();
  model->SetIndexCurrent(1);  // arrow: 12 of 12
  // The list gives access to the model's own entries, so UpdateAbility sees the lowered count: the
  // fill becomes 5 × 12 − 4 = 56, while the back stays at 148 for the maximum of 12.
  model->GetList()[1].EnergyCount = 5;
  panel->UpdateAbility(1);
  auto icons = eng::Find(ObjectNames::kServices)->GetComponent<IconsManager>();
  // Without this check a missing icon would make the next comparison pass with null on both sides.
  ASSERT_NE(icons->GetSprite("ability_arrow"), nullptr);
  EXPECT_EQ(panel->imgIcon->sprite, icons->GetSprite("ability_arrow"));
  EXPECT_EQ(panel->imgIcon->gameObject()->GetComponent<eng::RectTransform>()->sizeDelta,
            panel->imgIcon->nativeSize());
  EXPECT_FLOAT_EQ(panel->trBarBack->sizeDelta.x, 148);
  EXPECT_FLOAT_EQ(panel->trBarFill->sizeDelta.x, 56);
  // Changes the fill alone, to the full 140, without going through the model.
  panel->SetProgressBar(12);
  EXPECT_FLOAT_EQ(panel->trBarFill->sizeDelta.x, 140);
}

TEST_F(HudPanelsTest, AbilityPanelOfASpecialFormShowsItsIconAnEmptyFillAndTheStandartBack) {
  Services();
  PanelPlayerAbility* panel = AbilityPanel();
  Frames(1);
  // A special form has no energy of its own to show: the fill is that of 0 points, -4, and the
  // back is that of -1, (3 × -1 + 1) × 4 = -8.
  panel->SetSpecialAbility(0);
  auto icons = eng::Find(ObjectNames::kServices)->GetComponent<IconsManager>();
  EXPECT_EQ(panel->imgIcon->sprite, icons->GetSprite("ability_car_ufo"));
  EXPECT_FLOAT_EQ(panel->trBarFill->sizeDelta.x, -4);
  EXPECT_FLOAT_EQ(panel->trBarBack->sizeDelta.x, -8);  // standart is unlimited
}

TEST_F(HudPanelsTest, BossPanelHidesItselfAtStartAndShowsIconsById) {
  Services();
  eng::GameObject* o = eng::CreateObject("pnl_boss_lifebar", Canvas());
  o->AddComponent<eng::RectTransform>();
  auto* panel = o->AddComponent<PanelBossLifebar>();
  eng::GameObject* shown = eng::CreateObject("active", o);
  shown->AddComponent<eng::RectTransform>();
  // The panel hides this child and not its own object, so the panel itself stays active and
  // SetActive can bring the child back.
  panel->objActive = shown;
  panel->trBarFill = Bar("fill", shown, {10, 16});
  eng::GameObject* icon = eng::CreateObject("icon", shown);
  icon->AddComponent<eng::RectTransform>()->sizeDelta = {48, 48};
  panel->iconBoss = icon->AddComponent<eng::Image>();
  Frames(1);
  EXPECT_FALSE(shown->activeSelf());
  panel->SetActive(true);
  EXPECT_TRUE(shown->activeSelf());
  panel->SetProgressBar(24);
  EXPECT_FLOAT_EQ(panel->trBarFill->sizeDelta.x, 284);
  auto icons = eng::Find(ObjectNames::kServices)->GetComponent<IconsManager>();
  panel->SetIcon("boss_toad");
  EXPECT_EQ(panel->iconBoss->sprite, icons->GetSprite("boss_toad"));
  // The boss icon keeps the size set in the scene, unlike the ability icon, which takes its
  // sprite's native size.
  EXPECT_EQ(icon->GetComponent<eng::RectTransform>()->sizeDelta, eng::Vec2(48, 48));
  // An unknown id clears the picture, so the previous boss's icon can't stay on screen.
  panel->SetIcon("boss_nobody");
  EXPECT_EQ(panel->iconBoss->sprite, nullptr);
}

TEST_F(HudPanelsTest, CoinsReadCountSlashFifty) {
  eng::GameObject* o = eng::CreateObject("pnl_coins", Canvas());
  auto* panel = o->AddComponent<PanelCoins>();
  eng::GameObject* text = eng::CreateObject("count", o);
  text->AddComponent<eng::RectTransform>();
  panel->textCount = text->AddComponent<eng::Text>();
  panel->SetCount(0);
  EXPECT_EQ(panel->textCount->text, "0/50");
  panel->SetCount(7);
  EXPECT_EQ(panel->textCount->text, "7/50");
  // The 50 is just the text after the slash. The count is not clamped to it, so 73 is shown in
  // full.
  panel->SetCount(73);
  EXPECT_EQ(panel->textCount->text, "73/50");
}

}  // namespace
