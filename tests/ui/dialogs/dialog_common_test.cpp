// The list framework on a plain test list: the marker, showing and hiding,
// the labels, the closing buttons, clicks, and the guards of broken limits.
#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "ui/dialogs/dlg_sure.h"

namespace dialog_test {
namespace {

// Rows write to the log instead of acting, so a test can tell from it whether a row ran, and in
// what order with its sound.
class DialogCommonTest : public DialogTest {
 protected:
  // Loads the scene and builds dlg_list with rows whose visibility is given;
  // row i's action logs "row i ran".
  DialogCommon* Build(const std::vector<bool>& visible, const std::string& closeButton = "",
                      bool dontClose = false) {
    LoadScene();
    DialogCommon* list = List("dlg_list");
    // The action takes i by value because it runs long after this loop has ended.
    for (size_t i = 0; i < visible.size(); ++i)
      list->AddRow("int_resume", "resume", [i] { eng::Log::Info("row " + std::to_string(i) + " ran"); },
                   visible[i]);
    list->Init(false, closeButton, dontClose);
    return list;
  }
  // Shows dlg_list on top of the input stack, as the dialog stack would.
  DialogCommon* Shown(const std::vector<bool>& visible) {
    DialogCommon* list = Build(visible);
    list->Show(true);
    return list;
  }
  // The column grows downwards, so y is 0 for the first row and negative for those below it.
  static float RowY(DialogCommon* list, int i) {
    return list->GetObjRaws()[static_cast<size_t>(i)]->GetComponent<eng::RectTransform>()->anchoredPosition.y;
  }
  static float MarkerY(DialogCommon* list) { return list->objMarker->GetComponent<eng::RectTransform>()->anchoredPosition.y; }
  static eng::Text* Label(DialogCommon* list, int i) {
    return list->GetObjRaws()[static_cast<size_t>(i)]->transform().Find("name_row")->GetComponent<eng::Text>();
  }
};

// --- Rows and the marker ---------------------------------------------------------

TEST_F(DialogCommonTest, RowsAreCopiesInAColumnThatKeepsTheirPlacesWhenHidden) {
  // The middle row is hidden, yet row 2 must stand at -160 and not move up to -80: places follow
  // the index, not the number of visible rows.
  DialogCommon* list = Build({true, false, true});
  ASSERT_EQ(list->GetObjRaws().size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(list->GetObjRaws()[static_cast<size_t>(i)]->name(), "obj_row_" + std::to_string(i));
    EXPECT_FLOAT_EQ(RowY(list, i), -80.0f * static_cast<float>(i));
  }
  EXPECT_FALSE(list->GetObjRaws()[1]->activeSelf());
  EXPECT_EQ(list->trAllSlots->transform().Find("row"), nullptr) << "the template is gone";
  EXPECT_EQ(list->GetSelectNumber(), 0);
  EXPECT_FLOAT_EQ(MarkerY(list), RowY(list, 0));
  EXPECT_FALSE(list->IsShown());
  // The icon of the row's icon id, at its native size.
  auto* icon = list->GetObjRaws()[0]->transform().Find("spr_icon")->GetComponent<eng::Image>();
  EXPECT_EQ(icon->sprite, list->iconsManager->GetSprite("resume"));
}

// One entry in visible stands for one row; start, delta and expected are row indices and a step,
// with hidden rows counted.
struct MarkerCase {
  const char* name;
  std::vector<bool> visible;
  int start;
  int delta;
  int expected;
};

class MarkerMoveTest : public DialogCommonTest, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(MarkerMoveTest, MovesToTheNextVisibleRowWithOneSound) {
  const MarkerCase& c = GetParam();
  DialogCommon* list = Build(c.visible);
  // Placing the marker directly is silent. If it played the sound too, the count below would be 2.
  list->SetMarkerPos(c.start);
  // Hidden rows are stepped over within one move. With rows {true, false, false, true} the step
  // from 0 passes 1 and 2 and stops at 3, with one sound and not three. With {true, true, false}
  // going up from 0 wraps to 2, which is hidden, and ends at 1.
  list->ChangeMarkerPos(c.delta);
  EXPECT_EQ(list->GetSelectNumber(), c.expected);
  EXPECT_FLOAT_EQ(MarkerY(list), RowY(list, c.expected));
  EXPECT_EQ(SoundCount("shot"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MarkerMoveTest,
    ::testing::Values(MarkerCase{"DownOneRow", {true, true, true}, 0, +1, 1},
                      MarkerCase{"DownFromTheLastWrapsToTheFirst", {true, true, true}, 2, +1, 0},
                      MarkerCase{"UpFromTheFirstWrapsToTheLast", {true, true, true}, 0, -1, 2},
                      MarkerCase{"DownPassesHiddenRows", {true, false, false, true}, 0, +1, 3},
                      MarkerCase{"UpWrapsPastHiddenRows", {true, true, false}, 0, -1, 1},
                      MarkerCase{"DownWrapsPastAHiddenFirstRow", {false, true, true}, 2, +1, 1},
                      MarkerCase{"AloneComesBackToItself", {false, true, false}, 1, +1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The search for a visible row has to give up after a full round; with every row hidden it would
// otherwise go on for ever. The selection stays at 0 in both directions.
TEST_F(DialogCommonTest, WithNoVisibleRowTheMarkerStaysAndNoSoundPlays) {
  DialogCommon* list = Build({false, false});
  list->ChangeMarkerPos(+1);
  list->ChangeMarkerPos(-1);
  EXPECT_EQ(list->GetSelectNumber(), 0);
  EXPECT_EQ(SoundCount("shot"), 0);
}

// The argument of Show decides whether the selection is reset. The reset does not look for a
// visible row: row 0 is hidden here, and the marker still goes to its place.
TEST_F(DialogCommonTest, ShowTrueSelectsRowZeroEvenHiddenShowFalseKeepsTheSelection) {
  DialogCommon* list = Build({false, true, true});
  list->SetMarkerPos(2);
  list->Show(false);
  EXPECT_EQ(list->GetSelectNumber(), 2);
  EXPECT_TRUE(list->IsShown());
  list->Hide();
  list->Show(true);
  EXPECT_EQ(list->GetSelectNumber(), 0);
  EXPECT_FLOAT_EQ(MarkerY(list), RowY(list, 0));
}

// The marker goes 0, 1, 2 and back to 1, which makes the three sounds. Jump then runs row 1
// without adding a fourth.
TEST_F(DialogCommonTest, UpDownAndJumpArriveThroughTheLayer) {
  Shown({true, true, true});
  Tap("Down");
  Tap("Down");
  Tap("Up");
  EXPECT_EQ(List("dlg_list")->GetSelectNumber(), 1);
  Tap("Jump");
  EXPECT_TRUE(log.Contains("row 1 ran"));
  EXPECT_EQ(SoundCount("shot"), 3);
}

TEST_F(DialogCommonTest, TheRowsSoundFollowsItsActionAndAnEmptyActionDoesNothing) {
  DialogCommon* list = Build({true, true});
  // Build gives each row an action, so the second one is emptied by hand.
  list->rowList[1].Func = nullptr;
  list->RunCurrentFunc();
  const auto ran = LinesWith("row 0 ran");
  const auto sound = LinesWith("Audio Sound \"get_xk\"");
  ASSERT_EQ(ran.size(), 1u);
  ASSERT_EQ(sound.size(), 1u);
  // Positions in the log stand for the order in time: the action's line has to come before that of
  // the sound.
  EXPECT_LT(ran[0], sound[0]);
  list->SetMarkerPos(1);
  list->RunCurrentFunc();
  // The count is still 1 from row 0, so a row with no action is silent as well.
  EXPECT_EQ(SoundCount("get_xk"), 1);
}

// --- Labels and the title -----------------------------------------------------------

TEST_F(DialogCommonTest, LabelsAndTitleFollowTheLanguageEvenWhileHidden) {
  LoadScene();
  DialogCommon* list = List("dlg_list");
  list->AddRow("int_resume", "", nullptr, true, " 3");
  // Added text alone must not make a label: this row has an addition but no text id.
  list->AddRow("", "", nullptr, true, " extra");
  list->Init(false, "", false);
  StringsManager* texts = list->stringsManager.get();
  // The language is set explicitly, so the comparisons do not depend on the one the scene starts
  // with.
  texts->ChangeLang("en", false);
  EXPECT_EQ(Label(list, 0)->text, texts->GetText("int_resume") + " 3");
  EXPECT_EQ(Label(list, 1)->text, "") << "no text id: no label, added text or not";
  EXPECT_EQ(list->titleText->text, texts->GetText("int_pause"));

  texts->ChangeLang("de", false);
  // The comparisons below take both sides from GetText and would agree even if it gave back the
  // bare id, so this makes sure there is a real text.
  ASSERT_NE(texts->GetText("int_resume"), "int_resume");
  // The dialog has not been shown at all, so the new texts were written while it was hidden.
  EXPECT_FALSE(list->IsShown());
  EXPECT_EQ(Label(list, 0)->text, texts->GetText("int_resume") + " 3");
  EXPECT_EQ(list->titleText->text, texts->GetText("int_pause"));

  list->ChangeAddTextRow(0, "");
  EXPECT_EQ(Label(list, 0)->text, texts->GetText("int_resume"));
}

TEST_F(DialogCommonTest, IgnoredTextLeavesLabelsButChangeAddTextStillWrites) {
  LoadScene();
  DialogCommon* list = List("dlg_list");
  list->AddRow("int_resume", "", nullptr, true);
  // The first argument stops Init from writing the labels. A later ChangeAddTextRow writes the
  // whole label, the row's text and the addition, so it undoes that for its row.
  list->Init(true, "", false);
  EXPECT_EQ(Label(list, 0)->text, "");
  list->ChangeAddTextRow(0, "!");
  EXPECT_EQ(Label(list, 0)->text, list->stringsManager->GetText("int_resume") + "!");
}

TEST_F(DialogCommonTest, AMissingTitleIsLoggedUnlessItIsADash) {
  LoadScene();
  DialogCommon* list = List("dlg_list");
  // The scene gives this dialog a title id, which has to be replaced before Init looks it up.
  list->titleID = "";
  list->Init(false, "", false);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "No Title in  dlg_list"));
  // The first message would still be found by the last check if the log were not cleared.
  log.Clear();
  list->titleID = "-";
  list->UpdateLang();
  EXPECT_FALSE(log.Contains("No Title"));
}

// --- Closing ----------------------------------------------------------------------------

struct CloseCase {
  const char* name;
  // A button that closes the dialog in addition to Fire. With dontClose set, neither of them does.
  std::string closeButton;
  bool dontClose;
  std::vector<std::string> closing;
  std::vector<std::string> notClosing;
};

class CloseButtonTest : public DialogCommonTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseButtonTest, OnlyTheGivenButtonsClose) {
  const CloseCase& c = GetParam();
  DialogCommon* list = Build({true}, c.closeButton, c.dontClose);
  int closes = 0;
  list->SetActionClose([&closes] { ++closes; });
  for (const std::string& button : c.notClosing) {
    // The dialog is shown afresh for each button, so one press cannot affect the result of the
    // next.
    list->Show(false);
    Tap(button);
    EXPECT_TRUE(list->IsShown()) << button;
    list->Hide();
  }
  for (const std::string& button : c.closing) {
    // Hide runs the close action too, so the loop above and earlier passes leave counts behind.
    closes = 0;
    list->Show(false);
    // Counted after Show, so the dialog's own layer is included and closing must take exactly that
    // one away.
    const int layers = InputLayers();
    Tap(button);
    EXPECT_FALSE(list->IsShown()) << button;
    EXPECT_EQ(InputLayers(), layers - 1) << button;
    EXPECT_EQ(closes, 1) << button;
  }
}

// In the last case Up is named as the close button but already moves the marker. The move wins,
// and the dialog stays open.
INSTANTIATE_TEST_SUITE_P(
    Cases, CloseButtonTest,
    ::testing::Values(CloseCase{"FireOnly", "", false, {"Fire"}, {"Start", "Select", "Left", "Right"}},
                      CloseCase{"FireAndStart", "Start", false, {"Fire", "Start"}, {"Select", "Left"}},
                      CloseCase{"FireAndSelect", "Select", false, {"Fire", "Select"}, {"Start"}},
                      CloseCase{"NoneWhenDontClose", "", true, {}, {"Fire", "Start", "Select"}},
                      CloseCase{"ANamedMoveButtonStillMoves", "Up", false, {"Fire"}, {"Up"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogCommonTest, ARowThatHidesTheDialogRunsTheCloseActionOnce) {
  LoadScene();
  DialogCommon* list = List("dlg_list");
  // The action hides its own dialog while the Jump press is still being handled. Whatever runs
  // after the action must cope with a closed dialog and must not run the close action again.
  list->AddRow("int_resume", "", [list] { list->Hide(); }, true);
  list->Init(false, "", false);
  int closes = 0;
  list->SetActionClose([&closes] { ++closes; });
  list->Show(true);
  Tap("Jump");
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(list->IsShown());
}

TEST_F(DialogCommonTest, HideOfADialogTheStackNeverHeldPopsTheTopLayerAndEndsThePause) {
  DialogCommon* list = Build({true});
  list->modelInput->AddFunc(MakeHandlerList({}), MakeHandlerList({}));  // someone else's layer
  const int layers = InputLayers();
  // The pause is set by hand, as this dialog was not opened through the stack.
  eng::Time::setTimeScale(0);
  // Hide does not check that the dialog is shown or owns the top layer. Called on a hidden dialog
  // it costs another owner its layer, so callers have to keep the two in step.
  list->Hide();
  EXPECT_EQ(InputLayers(), layers - 1) << "the top layer, whoever pushed it";
  EXPECT_EQ(eng::Time::timeScale(), 1) << "the stack is empty, so the pause ends";
}

TEST_F(DialogCommonTest, LeftAndRightSetAfterInitReachAShownDialog) {
  DialogCommon* list = Shown({true});
  int lefts = 0;
  int rights = 0;
  // The dialog's layer is already on the input stack here, so handlers set later must still be
  // reached through it. One press against two would reveal swapped sides.
  list->InitLeftRight([&lefts] { ++lefts; }, [&rights] { ++rights; });
  Tap("Left");
  Tap("Right");
  Tap("Right");
  EXPECT_EQ(lefts, 1);
  EXPECT_EQ(rights, 2);
}

// --- Clicks -------------------------------------------------------------------------------

TEST_F(DialogCommonTest, AClickSelectsAtOnceAndTheActionRunsWithTheNextDispatch) {
  DialogCommon* list = Shown({true, true, true});
  eng::GameObject* label = list->GetObjRaws()[2]->transform().Find("name_row");
  auto* button = label->GetComponent<eng::Button>();
  ASSERT_NE(button, nullptr) << "the row's text is its click target";
  EXPECT_TRUE(label->GetComponent<eng::Text>()->raycastTarget);
  // A click does two things at different times: the row is selected inside the call, while its
  // action waits for the next input dispatch, which the Frame below brings.
  EXPECT_TRUE(button->Click());
  EXPECT_EQ(list->GetSelectNumber(), 2);
  EXPECT_FALSE(log.Contains("row 2 ran"));
  Frame();
  const auto ran = LinesWith("row 2 ran");
  const auto sound = LinesWith("Audio Sound \"get_xk\"");
  ASSERT_EQ(ran.size(), 1u);
  ASSERT_EQ(sound.size(), 1u);
  EXPECT_LT(ran[0], sound[0]);
}

TEST_F(DialogCommonTest, APointerClickOnTheRowReachesItThroughTheUi) {
  DialogCommon* list = Shown({true, true});
  Frame();
  auto& ui = engine().GetSystem<eng::UiSystem>();
  eng::Quad quad;
  ASSERT_TRUE(ui.ScreenQuad(list->GetObjRaws()[1]->transform().Find("name_row"), quad));
  // The mean of two opposite corners is the middle of the label. The UI has to find the button
  // from this point, whereas the previous test calls Click on it directly.
  const eng::Vec2 centre{(quad[0].x + quad[2].x) / 2, (quad[0].y + quad[2].y) / 2};
  ui.SimulateClick(centre);
  EXPECT_EQ(list->GetSelectNumber(), 1);
  Frame();
  EXPECT_TRUE(log.Contains("row 1 ran"));
}

TEST_F(DialogCommonTest, AClickOnADialogUnderTheTopOneIsIgnored) {
  DialogCommon* lower = Shown({true, true, true});
  auto* sure = Dialog<DlgSure>("dlg_sure");
  // This dialog now owns the top input layer. If the click below were passed on as a Jump, that
  // press would reach this dialog and confirm it, which the check on its log line rules out.
  sure->Show([] { eng::Log::Info("sure ran"); });
  lower->GetObjRaws()[2]->transform().Find("name_row")->GetComponent<eng::Button>()->Click();
  Frame();
  EXPECT_EQ(lower->GetSelectNumber(), 0);
  EXPECT_FALSE(log.Contains("row 2 ran"));
  EXPECT_FALSE(log.Contains("sure ran")) << "no Jump was simulated for the top dialog either";
  EXPECT_TRUE(sure->ownDlg->IsShown());
}

TEST_F(DialogCommonTest, SpotClicksSendTheirMessagesToTheOwnObject) {
  LoadScene();
  DialogCommon* list = List("dlg_list");
  list->AddRow("int_resume", "", nullptr, true);
  list->Init(false, "", false);
  list->Show(true);
  list->ClickMinus(0);
  list->ClickPlus(0);
  list->ClickClearSpot(0);
  // No receiver on the test list: SendMessage finds none, which is no error.
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
  EXPECT_EQ(list->GetSelectNumber(), 0);
}

// --- Guards ----------------------------------------------------------------------------------

TEST_F(DialogCommonTest, IndicesOutsideTheRowsAreWarnedAndSkipped) {
  DialogCommon* list = Build({true, true});
  // Clearing first keeps earlier warnings out of the exact count: four calls with a bad index,
  // four warnings. Index 2 is the first one past two rows, and -1 tests the lower end.
  log.Clear();
  list->SetMarkerPos(5);
  list->SetAvaliableRow(-1);
  list->ChangeAddTextRow(2, "x");
  EXPECT_EQ(list->GetTrSlot(9), nullptr);
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 4);
  EXPECT_EQ(list->GetSelectNumber(), 0);
}

TEST_F(DialogCommonTest, JumpOnAListWithoutRowsDoesNothing) {
  DialogCommon* list = Build({});
  list->Show(true);
  // Both ways to run a row are tried on the empty list, the button through the layer and the
  // direct call. The selected number is no valid index here, so neither may use it to reach a row.
  Tap("Jump");
  list->RunCurrentFunc();
  EXPECT_EQ(SoundCount("get_xk"), 0);
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
}

}  // namespace
}  // namespace dialog_test
