// The level dialogs: the pause rows with and without the map, the form
// picker's rows, marker and bars, the on-screen controls after each way of
// closing, and the fail sequence.
#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "ui/dialogs/dlg_ability.h"
#include "ui/dialogs/dlg_fail.h"
#include "ui/dialogs/dlg_pause.h"
#include "ui/dialogs/dlg_sure.h"

namespace dialog_test {
namespace {

// Adds two readers for the level dialogs' rows and bars to the common scene. Neither checks for
// null, so the dialog or the bar has to exist.
class LevelDialogsTest : public DialogTest {
 protected:
  // Gives the row texts in list order. The rows are built at the start, so this works before the
  // dialog is opened.
  std::vector<std::string> RowTexts(const std::string& dialog) const {
    std::vector<std::string> out;
    for (const auto& row : List(dialog)->Rows()) out.push_back(row.Text);
    return out;
  }
  static float Width(const eng::Ref<eng::RectTransform>& rect) { return rect->sizeDelta.x; }
};

// --- The pause dialog --------------------------------------------------------------

struct PauseRowsCase {
  const char* name;
  bool mapOpen;
  std::vector<std::string> rows;
};

class PauseRowsTest : public LevelDialogsTest, public ::testing::WithParamInterface<PauseRowsCase> {};

TEST_P(PauseRowsTest, TheMapRowNeedsTheFirstSmallIsland) {
  // The map flag goes in with the scene, because the rows are chosen once the dialogs start and
  // not at each opening.
  LoadScene(SceneOptions{"small_island", GetParam().mapOpen, {}});
  EXPECT_EQ(RowTexts("dlg_pause"), GetParam().rows);
  // "Down" from the settings row goes to the row below it, whichever it is.
  Stack()->ShowDlgPause();
  // Three presses lead from row 0 past the settings in row 2 to row 3, which is "int_to_main_menu"
  // without the map and "int_to_map" with it.
  Tap("Down");
  Tap("Down");
  Tap("Down");
  EXPECT_EQ(List("dlg_pause")->Rows()[3].Text, GetParam().rows[3]);
  EXPECT_EQ(List("dlg_pause")->GetSelectNumber(), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Slots, PauseRowsTest,
    ::testing::Values(PauseRowsCase{"WithoutTheMap", false,
                                    {"int_resume", "int_last_checkpoint", "int_settings", "int_to_main_menu"}},
                      PauseRowsCase{"WithTheMap", true,
                                    {"int_resume", "int_last_checkpoint", "int_settings", "int_to_map",
                                     "int_to_main_menu"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct LeaveCase {
  const char* name;
  // Presses of "Down" from the first row to the one under test; they count the map row, which
  // these cases have unlocked.
  int downs;
  // The call the level must have recorded last once "yes" is chosen.
  const char* call;
};

class PauseLeaveTest : public LevelDialogsTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(PauseLeaveTest, EachWayOutAsksFirstAndYesLeaves) {
  LoadScene(SceneOptions{"small_island", true, {}});
  Stack()->ShowDlgPause();
  for (int i = 0; i < GetParam().downs; ++i) Tap("Down");
  Tap("Jump");
  EXPECT_TRUE(Dialog<DlgSure>("dlg_sure")->ownDlg->IsShown());
  // This is the last of the calls made by opening the pause, so the confirmation has added none.
  EXPECT_EQ(Level()->calls.back(), "CurrentPlayerDirReset") << "nothing left before the answer";
  // Moves the marker from "no", where it starts, to "yes".
  Tap("Down");
  Tap("Jump");
  // The leave call is still the last one, so closing the confirmation after it recorded nothing
  // further.
  EXPECT_EQ(Level()->calls.back(), GetParam().call);
}

INSTANTIATE_TEST_SUITE_P(Rows, PauseLeaveTest,
                         ::testing::Values(LeaveCase{"LastCheckpoint", 1, "RestartLevel"},
                                           LeaveCase{"Map", 3, "LoadMap"}, LeaveCase{"Menu", 4, "LoadMenu"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelDialogsTest, SettingsOpenOnTopOfThePauseAndFireReturns) {
  LoadScene();
  Stack()->ShowDlgPause();
  // Two presses reach the settings in row 2.
  Tap("Down");
  Tap("Down");
  Tap("Jump");
  EXPECT_TRUE(List("dlg_settings")->IsShown());
  EXPECT_EQ(Stack()->Stack().size(), 2u);
  Tap("Fire");
  EXPECT_TRUE(List("dlg_pause")->IsShown());
  // The pause dialog is still stacked, so time stays stopped.
  EXPECT_EQ(eng::Time::timeScale(), 0);
}

// --- The on-screen controls ----------------------------------------------------------

struct ControlsCase {
  const char* name;
  // True opens the form picker, false the pause dialog.
  bool ability;
  // Takes the base class because the fixture that can tap is declared further down; the cases cast
  // back to it.
  std::function<void(LevelDialogsTest&)> close;
  // The controls' alpha after closing: 1 when shown again, 0 when they stay hidden.
  float alpha;
};

class ControlsAfterCloseTest : public LevelDialogsTest, public ::testing::WithParamInterface<ControlsCase> {
 public:
  // The case functions are not members of the fixture, so they need a public way to press a
  // button.
  void TapButton(const std::string& button) { Tap(button); }
};

TEST_P(ControlsAfterCloseTest, OnlyTheDialogsOwnHideShowsThemAgain) {
  LoadScene();
  const ControlsCase& c = GetParam();
  if (c.ability) Stack()->ShowDlgAbility();
  else Stack()->ShowDlgPause();
  // Either dialog hides the controls on opening and stops them from catching touches.
  EXPECT_EQ(ControlsAlpha(), 0);
  EXPECT_FALSE(ControlsBlockRaycasts());
  c.close(*this);
  EXPECT_TRUE(Stack()->Stack().empty());
  // Choosing a row goes through the dialog's own hide and gives 1. "Fire" and the buttons that
  // toggle a dialog close it by another way and leave 0.
  EXPECT_EQ(ControlsAlpha(), c.alpha);
  EXPECT_EQ(ControlsBlockRaycasts(), c.alpha == 1);
}

// The casts hold because the test passes itself, a ControlsAfterCloseTest, to the function.
INSTANTIATE_TEST_SUITE_P(
    Ways, ControlsAfterCloseTest,
    ::testing::Values(
        ControlsCase{"PauseByStart", false, [](LevelDialogsTest& t) { static_cast<ControlsAfterCloseTest&>(t).TapButton("Start"); }, 0},
        ControlsCase{"PauseByFire", false, [](LevelDialogsTest& t) { static_cast<ControlsAfterCloseTest&>(t).TapButton("Fire"); }, 0},
        ControlsCase{"PauseByResume", false, [](LevelDialogsTest& t) { static_cast<ControlsAfterCloseTest&>(t).TapButton("Jump"); }, 1},
        ControlsCase{"AbilityBySelect", true, [](LevelDialogsTest& t) { static_cast<ControlsAfterCloseTest&>(t).TapButton("Select"); }, 0},
        ControlsCase{"AbilityByFire", true, [](LevelDialogsTest& t) { static_cast<ControlsAfterCloseTest&>(t).TapButton("Fire"); }, 0},
        ControlsCase{"AbilityByChoice", true, [](LevelDialogsTest& t) { static_cast<ControlsAfterCloseTest&>(t).TapButton("Jump"); }, 1},
        ControlsCase{"AbilityByRowClick", true,
                     [](LevelDialogsTest& t) {
                       eng::Find("dlg_ability")->GetComponent<DialogCommon>()->ClickAbilityRow(0);
                       static_cast<ControlsAfterCloseTest&>(t).TapButton("Up");  // lets the simulated Jump arrive
                     },
                     1}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The form picker -------------------------------------------------------------------

TEST_F(LevelDialogsTest, OneIconRowPerFormShownOnceUnlocked) {
  LoadScene();
  DialogCommon* list = List("dlg_ability");
  ASSERT_EQ(list->Rows().size(), 4u);
  // Row i belongs to form i, the same index that unlocking, the bars and ChangeActivePlayer use.
  const char* forms[] = {"standart", "arrow", "tank", "cane"};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(list->Rows()[i].IconID, std::string("ability_") + forms[i]);
    EXPECT_EQ(list->Rows()[i].Text, "");
    // Locked forms keep a hidden row, so an unlock does not shift the indices.
    EXPECT_EQ(list->GetObjRaws()[i]->activeSelf(), i == 0) << "a new slot has the standart form only";
  }
  // The whole row catches clicks through a fully transparent image.
  auto* rowImage = list->GetObjRaws()[0]->GetComponent<eng::Image>();
  ASSERT_NE(rowImage, nullptr);
  EXPECT_EQ(rowImage->color.a, 0);
}

TEST_F(LevelDialogsTest, AChoiceSwitchesTheFormAndTheMarkerStaysForTheNextOpening) {
  LoadScene();
  // Form 1 stays locked, which leaves a hidden row between the two shown ones.
  Stack()->DlgAbilitySetAvaliable(2);  // unlocked while the picker is closed
  Stack()->ShowDlgAbility();
  // A single press goes from row 0 to row 2: the marker skips the hidden row 1.
  Tap("Down");
  EXPECT_EQ(List("dlg_ability")->GetSelectNumber(), 2) << "the new form's row is reached";
  Tap("Jump");
  EXPECT_EQ(Level()->calls.back(), "SetGameSceneActive true");
  // Searched for in the whole list, since closing the picker records its own call after the
  // switch.
  EXPECT_NE(std::find(Level()->calls.begin(), Level()->calls.end(), "ChangeActivePlayer 2"), Level()->calls.end());
  EXPECT_FALSE(List("dlg_ability")->IsShown());
  Stack()->ShowDlgAbility();
  EXPECT_EQ(List("dlg_ability")->GetSelectNumber(), 2);
  // Closes the picker without choosing.
  Tap("Select");
  EXPECT_TRUE(Stack()->Stack().empty());
}

// The panel ends below its last shown row: short while only standart is
// won, as tall as the column once the last form is, and hidden rows above
// the last keep their place.
TEST_F(LevelDialogsTest, ThePickersPanelFitsItsShownRows) {
  LoadScene();
  auto* panel = eng::Find("dlg_ability")->GetComponent<eng::RectTransform>();
  // Works out the bottom edge of a row, measured down from the panel's top. The column's y is
  // negative downwards, hence the sign change. Row 0's height stands for all rows, so they must be
  // equally tall.
  const auto rowBottom = [this](int row) {
    DialogCommon* list = List("dlg_ability");
    const float top = -list->trAllSlots->GetComponent<eng::RectTransform>()->anchoredPosition.y;
    const float height = list->GetObjRaws()[0]->GetComponent<eng::RectTransform>()->sizeDelta.y;
    return top + row * list->posYDelta + height;
  };
  struct Step {
    int unlock;  // -1: none
    int lastRow;
  };
  // The unlocks add up: first row 0 alone, then rows 0 and 2, then 0, 2 and 3. Row 1 stays hidden
  // throughout, yet its space counts in the second and third step.
  for (const Step& s : {Step{-1, 0}, Step{2, 2}, Step{3, 3}}) {
    if (s.unlock >= 0) Stack()->DlgAbilitySetAvaliable(s.unlock);
    // The panel is measured after a fresh opening each time, so the picker is closed again at the
    // end of the step.
    Stack()->ShowDlgAbility();
    EXPECT_FLOAT_EQ(panel->sizeDelta.y, rowBottom(s.lastRow) + DlgAbility::kPanelBottomMargin) << s.lastRow;
    Tap("Select");
  }
  EXPECT_LT(rowBottom(0) + DlgAbility::kPanelBottomMargin, 300) << "one form makes a short panel";
}

struct BarCase {
  int count;
  int max;
  float back;
  float fill;
};

class AbilityBarTest : public LevelDialogsTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(AbilityBarTest, BarsAreSizedByTheHudFormulasAsComputed) {
  LoadScene();
  auto* picker = Dialog<DlgAbility>("dlg_ability");
  // Form 1 is addressed while the picker is closed; the bars are sized all the same.
  Stack()->DlgAbilityUpdateEnergyCount(1, GetParam().count, GetParam().max);
  EXPECT_FLOAT_EQ(Width(picker->barList[1].trBarBack), GetParam().back);
  EXPECT_FLOAT_EQ(Width(picker->barList[1].trBarFill), GetParam().fill);
  EXPECT_FLOAT_EQ(picker->barList[1].trBarBack->sizeDelta.y, 24) << "heights kept";
}

// The widths follow 12 * max + 4 for the back and 12 * count - 4 for the fill: 12 * 12 + 4 = 148
// and 12 * 5 - 4 = 56. Nothing is clamped, so a count of 0 gives -4 and a max of -1 gives -8.
INSTANTIATE_TEST_SUITE_P(Values, AbilityBarTest,
                         ::testing::Values(BarCase{12, 12, 148, 140}, BarCase{5, 12, 148, 56},
                                           BarCase{0, 12, 148, -4}, BarCase{0, -1, -8, -4}));

TEST_F(LevelDialogsTest, TheStartStepSizesEveryBarFromTheModelAndTheLifeRelayReachesTheOwnBar) {
  LoadScene();
  auto* picker = Dialog<DlgAbility>("dlg_ability");
  ASSERT_EQ(picker->barList.size(), 4u);
  // No update was sent yet, so the start step set this width; -8 is what a maximum of -1 gives.
  EXPECT_FLOAT_EQ(Width(picker->barList[0].trBarBack), -8) << "the standart form is unlimited";
  Stack()->DlgAbilityUpdateLifeCount(7, 12);
  EXPECT_FLOAT_EQ(picker->panelPlayerLifebar->trBarBack->sizeDelta.x, 148);
  // 7 lives give 12 * 7 - 4 = 80. The life bar is a separate one and not an entry of barList.
  EXPECT_FLOAT_EQ(picker->panelPlayerLifebar->trBarFill->sizeDelta.x, 80);
}

TEST_F(LevelDialogsTest, FormIndicesOutsideTheBarsAreWarnedAndSkipped) {
  LoadScene();
  // The count below is exact, so warnings from the start must be gone.
  log.Clear();
  // 4 is one past the last form and -1, in the next call, one before the first; each has to give
  // one warning.
  Stack()->DlgAbilityUpdateEnergyCount(4, 1, 1);
  Stack()->DlgAbilitySetAvaliable(-1);
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 2);
}

// --- The fail sequence ---------------------------------------------------------------------

TEST_F(LevelDialogsTest, TheFailThemePlaysOnceAndTheActionRunsAfterTheDelayOfScaledTime) {
  LoadScene();
  int runs = 0;
  eng::Time::setTimeScale(0.7f);
  Stack()->ShowDlgFail(0.2f, [&runs] { ++runs; }, false);
  // The theme is asked for as the sequence starts, before a frame has run.
  EXPECT_EQ(LinesWith("Audio SubTheme \"theme_fail\"").size(), 1u);
  // The fail dialog counts as stacked although its list is not on screen.
  EXPECT_FALSE(List("dlg_fail")->IsShown());
  Frames(12);  // 12 frames of 1/60 s at 0.7: 0.14 s of scaled time
  // On unscaled time these 12 frames would already make up the 0.2 s delay, so this check tells
  // the two clocks apart.
  EXPECT_EQ(runs, 0);
  // 24 frames make 0.28 s of scaled time, past the delay.
  Frames(12);
  EXPECT_EQ(runs, 1);
  // 30 more frames are 0.35 s of scaled time, longer than the whole delay, so a repeating timer
  // would show.
  Frames(30);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(Stack()->Stack().size(), 1u) << "nothing closes the fail dialog";
}

TEST_F(LevelDialogsTest, TheFailDialogsEmptyListIsNeverShown) {
  LoadScene();
  log.Clear();
  // Called on the dialog directly, past the controller, to reach the list's own refusal to open
  // without rows; no layer may be left behind.
  Dialog<DlgFail>("dlg_fail")->ShowDialog();
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "ShowDialog"));
  EXPECT_EQ(InputLayers(), 1);
  EXPECT_FALSE(List("dlg_fail")->IsShown());
}

TEST_F(LevelDialogsTest, WithoutControlButtonsTheDialogsWarnAndStillOpen) {
  // Leaving out "hud" takes "ControlButtons" with it.
  LoadScene(SceneOptions{"small_island", false, {"hud"}});
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "ControlButtons"));
  Stack()->ShowDlgPause();
  EXPECT_TRUE(List("dlg_pause")->IsShown());
  // Chooses the first row, "int_resume". This way of closing would show the controls again, so it
  // has to cope with their absence too.
  Tap("Jump");
  EXPECT_TRUE(Stack()->Stack().empty());
}

}  // namespace
}  // namespace dialog_test
