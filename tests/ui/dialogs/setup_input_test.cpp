// The rebinding dialog on the shipped menu scene, driven by scripted keys,
// pad buttons and pad axes through the engine's own input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_loader.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "services/input/model_input.h"
#include "services/save/json_parser.h"
#include "support/game_driver.h"
#include "ui/dialogs/dialog_common.h"
#include "ui/dialogs/dlg_setup_input.h"
#include "ui/dialogs/queue_dialog_controller.h"

namespace {

// Plays scripted keys, pad buttons and pad axes into the rebinding dialog and checks what it
// captures, shows and stores. Open shows the dialog for one device type, ChooseRowWith confirms a
// button's row to start a capture, and Run feeds the input that should end it. The checks read the
// dialog's unsaved copy, its row label and its message, then compare them with the bindings held
// by the input service and the save parser. Pad captures have an extra stage: nothing is taken
// until the confirming button or Return has been released, which isBtnUp reports. The last fixture
// builds a deliberately incomplete scene and calls the capture methods directly.
constexpr int kRebindJumpRow = 4;  // virtual-button index of "Jump"

class RebindDialogTest : public game_test::GameDriverTest {
 protected:
  RebindDialogTest() : GameDriverTest("cat_rebind") {}

  // Two frames run after the load before the dialog and the stack are looked up. The pointers are
  // then kept for the whole test, so a test that reloaded the scene would have to look them up
  // again.
  void SetUp() override {
    GameDriverTest::SetUp();
    ASSERT_NE(eng::LoadScene("menu"), nullptr);
    Frame();
    Frame();
    input = Service<ModelInput>();
    stack = eng::Find("queue_controller")->GetComponent<QueueDialogController>();
    dialog = eng::Find("dlg_setup_input")->GetComponent<DlgSetupInput>();
    // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests use the
    // three pointers without checking them.
    ASSERT_TRUE(input && stack && dialog);
  }

  // Script lines run from the next frame on (the first line in that frame).
  void Script(const std::string& text) { engine().GetSystem<eng::InputSystem>().LoadScriptText(text, "rebind"); }
  // The frame count has to cover the whole script. Taps are given two frames, a plain release one,
  // and a script with a wait in it more.
  void Run(const std::string& text, int frames) {
    Script(text);
    for (int i = 0; i < frames; ++i) Frame();
  }
  // Takes "keyboard" or "gamepad" and goes through the dialog queue, as opening from the menu
  // would, instead of showing the dialog directly.
  void Open(const std::string& type) {
    stack->ShowDlgSetupInput(type);
    Frame();
  }
  // The marker on the button's row; the script's key confirms it.
  void ChooseRowWith(int button, const std::string& confirm) {
    // The argument is a virtual-button index while the marker counts list rows, so the offset
    // skips the command rows at the top, such as save (1) and default (2).
    dialog->ownDlg->SetMarkerPos(DlgSetupInput::kFirstButtonRow + button);
    Run(confirm, 2);
  }
  // Reads the dialog's working copy, which can differ from the stored bindings until a save. A
  // missing entry gives "(none)", so the comparison fails with a readable value.
  std::string Copy(const char* button) const {
    const std::string* value = dialog->chagedBtns.Find(button);
    return value ? *value : "(none)";
  }
  // The row shows a wording for the player, not the stored name: "JoystickButton4" in the copy is
  // "Button 4" here, and "5+" is "Axis 5+".
  std::string Label(int button) const { return dialog->txtKeysList[static_cast<size_t>(button)]->text; }
  // The message area's text while it shows, else "".
  std::string Message() const {
    if (!dialog->objPressKey->activeSelf()) return "";
    const auto* text = dialog->objPressKey->GetComponentInChildren<eng::Text>(true);
    // A visible message area without a text component gets a value of its own, so it can't pass
    // for a hidden one.
    return text ? text->text : "(no text)";
  }
  bool Capturing() const { return dialog->isKeyboardChangeMode || dialog->isGamepadChangeMode; }

  ModelInput* input = nullptr;
  QueueDialogController* stack = nullptr;
  DlgSetupInput* dialog = nullptr;
};

// --- Keyboard ----------------------------------------------------------------------

struct RebindConfirmCase {
  const char* name;
  const char* confirm;  // the key that chooses the row
};

class RebindConfirmTest : public RebindDialogTest, public ::testing::WithParamInterface<RebindConfirmCase> {};

// The confirming tap has a press and a release, and neither may end the capture it has just
// started. After that tap the dialog must still be waiting, and the following Space is the first
// key it takes.
TEST_P(RebindConfirmTest, TheKeyThatChoseTheRowIsNotCapturedTheNextOneIs) {
  Open("keyboard");
  ChooseRowWith(kRebindJumpRow, std::string("key tap ") + GetParam().confirm + "\n");
  EXPECT_TRUE(dialog->isKeyboardChangeMode);
  // Virtual-button input is off during a capture, so the key being bound can't also move the
  // marker or confirm a row.
  EXPECT_FALSE(input->IsInputActive());
  EXPECT_EQ(Message(), "Press a key or button");
  EXPECT_TRUE(dialog->objViewBtn[kRebindJumpRow]->activeSelf());

  Run("key tap Space\n", 2);
  EXPECT_FALSE(Capturing());
  EXPECT_TRUE(input->IsInputActive());
  EXPECT_EQ(Copy("Jump"), "Space");
  EXPECT_EQ(Label(kRebindJumpRow), "Space");
  EXPECT_EQ(Message(), "");
  EXPECT_FALSE(dialog->objViewBtn[kRebindJumpRow]->activeSelf());
  EXPECT_EQ(input->GetCurrentKeyboardBtns()[kRebindJumpRow], "W") << "nothing is stored before the save row";
}

// W is the key stored for Jump. Return is not bound to Jump here but confirms menu rows as well,
// so a capture has to ignore the confirming key on both routes.
INSTANTIATE_TEST_SUITE_P(Keys, RebindConfirmTest,
                         ::testing::Values(RebindConfirmCase{"W", "W"}, RebindConfirmCase{"MenuReturn", "Return"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RebindDialogTest, AKeyAlreadyBoundIsRefusedNamingItsHolder) {
  Open("keyboard");
  struct Step {
    const char* key;
    const char* message;
  };
  // The first step presses the key Jump already has: even the row's own binding counts as taken,
  // and the message names Jump itself. The second step starts a new capture on the same open
  // dialog, which shows that a refusal leaves it usable.
  for (const Step& step : {Step{"W", "Already used by: Jump\nW"}, Step{"Q", "Already used by: Fire\nQ"}}) {
    ChooseRowWith(kRebindJumpRow, "key tap W\n");
    Run(std::string("key tap ") + step.key + "\n", 2);
    // A refusal ends the capture instead of waiting for another key, and the message stays up
    // afterwards.
    EXPECT_FALSE(Capturing());
    EXPECT_EQ(Message(), step.message);
    EXPECT_EQ(Copy("Jump"), "W");
    EXPECT_EQ(Copy("Fire"), "Q");
  }
}

TEST_F(RebindDialogTest, EscapeCanBeBoundInKeyboardMode) {
  Open("keyboard");
  // Index 5 is "Fire". Escape has to be taken as an ordinary key here, not as a way to cancel the
  // capture.
  ChooseRowWith(5, "key tap W\n");
  Run("key tap Escape\n", 2);
  EXPECT_EQ(Copy("Fire"), "Escape");
}

TEST_F(RebindDialogTest, SaveWritesEveryChangeAtOnceBackKeepsTheStoredBindings) {
  int saved = 0;
  // Counts the keyboard save events: none may come from leaving without saving, and exactly one
  // from a save that carries two changed bindings.
  input->OnSaveKeyboard.Subscribe("count", [&] { ++saved; });
  Open("keyboard");
  ChooseRowWith(kRebindJumpRow, "key tap W\n");
  Run("key tap Space\n", 2);
  ChooseRowWith(5, "key tap W\n");
  Run("key tap E\n", 2);
  // Hiding with false is the way out without saving. Both captured keys are dropped, so Jump is
  // still W in the input service.
  dialog->Hide(false);
  EXPECT_EQ(input->GetCurrentKeyboardBtns()[kRebindJumpRow], "W");
  EXPECT_EQ(saved, 0);

  Open("keyboard");
  EXPECT_EQ(Label(kRebindJumpRow), "W") << "reopened, the rows show the stored bindings";
  ChooseRowWith(kRebindJumpRow, "key tap W\n");
  Run("key tap Space\n", 2);
  ChooseRowWith(5, "key tap W\n");
  Run("key tap E\n", 2);
  dialog->ownDlg->SetMarkerPos(1);  // save
  Run("key tap Space\n", 2);        // Space is "Jump" only once saved: the row runs from W
  EXPECT_TRUE(dialog->ownDlg->IsShown());
  // The stored Jump key is still W at this point, so this tap is the one that runs the save row
  // and closes the dialog.
  Run("key tap W\n", 2);
  EXPECT_FALSE(dialog->ownDlg->IsShown());
  EXPECT_EQ(saved, 1);
  // The save holds numeric key codes: Space is written as 32 and E as 101, the ASCII codes of the
  // space and of "e". Left was never rebound and must come through the save with its code
  // unchanged.
  const JsonParser::KeyMap stored = Service<JsonParser>()->GetKeyboardSettings();
  EXPECT_EQ(*stored.Find("Jump"), 32);
  EXPECT_EQ(*stored.Find("Fire"), 101);
  EXPECT_EQ(*stored.Find("Left"), 276);
  EXPECT_TRUE(dialog->chagedBtns.empty());
}

// --- Pad ------------------------------------------------------------------------------

// Starts a pad capture of "Jump" with pad button 2 (the pad's "Jump"), held.
class RebindPadTest : public RebindDialogTest {
 protected:
  // Leaves the capture in its first stage: the mode is on, but button 2 is still down, so isBtnUp
  // is false and pad input is not taken yet.
  void StartHeld() {
    Open("gamepad");
    ChooseRowWith(kRebindJumpRow, "pad button 2 down\n");
    ASSERT_TRUE(dialog->isGamepadChangeMode);
    ASSERT_FALSE(dialog->isBtnUp);
  }
  // One frame is enough for the dialog to see the release. From here on the next pad button or
  // deflected axis is taken.
  void ReleaseJump() {
    Run("pad button 2 up\n", 1);
    ASSERT_TRUE(dialog->isBtnUp);
  }
};

TEST_F(RebindPadTest, NothingBindsBeforeTheJumpReleaseThenTheLowestButtonWins) {
  StartHeld();
  Run("pad button 5 down\nwait 1\npad button 5 up\n", 3);
  EXPECT_TRUE(dialog->isGamepadChangeMode) << "a button before the release is not taken";
  ReleaseJump();
  // There is no wait between the lines, so all three inputs are on together. Button 4 wins
  // although button 7 comes first in the script: the lower number goes first, and a button goes
  // before an axis.
  Run("pad button 7 down\npad button 4 down\npad axis Axis5 1\n", 2);
  EXPECT_FALSE(Capturing());
  EXPECT_EQ(Copy("Jump"), "JoystickButton4");
  EXPECT_EQ(Label(kRebindJumpRow), "Button 4");
}

struct RebindAxisCase {
  const char* name;
  const char* value;
  const char* bound;  // "" = nothing taken, the capture goes on
};

class RebindAxisTest : public RebindPadTest, public ::testing::WithParamInterface<RebindAxisCase> {};

// The threshold is 0.5 and includes it: 0.5 binds "6+" and -0.5 binds "6-", while 0.49 either way
// leaves the capture waiting and Jump on JoystickButton2.
TEST_P(RebindAxisTest, HalfWayCountsAsDeflected) {
  StartHeld();
  ReleaseJump();
  Run(std::string("pad axis Axis6 ") + GetParam().value + "\n", 2);
  const std::string bound = GetParam().bound;
  EXPECT_EQ(dialog->isGamepadChangeMode, bound.empty());
  EXPECT_EQ(Copy("Jump"), bound.empty() ? "JoystickButton2" : bound);
}

INSTANTIATE_TEST_SUITE_P(Axes, RebindAxisTest,
                         ::testing::Values(RebindAxisCase{"Plus", "0.5", "6+"}, RebindAxisCase{"Minus", "-0.5", "6-"},
                                           RebindAxisCase{"Under", "0.49", ""}, RebindAxisCase{"UnderMinus", "-0.49", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RebindPadTest, AxesRestingDeflectedAreIgnoredAndLogged) {
  // Both axes are deflected before the capture starts, like a trigger that rests at one end. If
  // they counted, axis 3 would be bound as soon as button 2 was released.
  Run("pad axis Axis3 1\npad axis Axis4 -0.8\n", 1);
  StartHeld();
  std::vector<std::string> lines;
  // rfind with position 0 can match only at the start of the line, so this is a prefix test. Both
  // resting axes are expected in a single log line, with their signs.
  for (const auto& line : log.lines())
    if (line.text.rfind(", Axis", 0) == 0) lines.push_back(line.text);
  EXPECT_EQ(lines, (std::vector<std::string>{", Axis3+, Axis4-"}));
  ReleaseJump();
  // Axes 3 and 4 are still deflected and have lower numbers, yet axis 7 is the one bound, because
  // the first two were set aside when the capture began.
  Run("pad axis Axis7 0.9\n", 2);
  EXPECT_EQ(Copy("Jump"), "7+");
}

TEST_F(RebindPadTest, AnAxisBoundElsewhereIsRefused) {
  StartHeld();
  ReleaseJump();
  // Direction is part of the binding: axis 1 pushed to -1 is "1-", which Left holds. The message
  // shows it in the row wording, "Axis 1-".
  Run("pad axis Axis1 -1\n", 2);
  EXPECT_EQ(Message(), "Already used by: Left\nAxis 1-");
  EXPECT_EQ(Copy("Jump"), "JoystickButton2");
}

// A key does not bind in pad mode. It ends the capture with the old binding kept, no message left
// showing and virtual-button input switched on again.
TEST_F(RebindPadTest, AKeyboardKeyCancelsAPadCapture) {
  StartHeld();
  ReleaseJump();
  Run("key tap K\n", 2);
  EXPECT_FALSE(Capturing());
  EXPECT_TRUE(input->IsInputActive());
  EXPECT_EQ(Copy("Jump"), "JoystickButton2");
  EXPECT_EQ(Message(), "");
}

// The row is confirmed by Return, so pad button 2 never goes down. If the dialog waited for that
// button's release alone, the capture would never start taking input.
TEST_F(RebindPadTest, TheMenusRawReturnReleaseEndsTheWait) {
  Open("gamepad");
  ChooseRowWith(kRebindJumpRow, "key down Return\n");
  ASSERT_TRUE(dialog->isGamepadChangeMode);
  EXPECT_FALSE(dialog->isBtnUp);
  Run("key up Return\n", 1);
  EXPECT_TRUE(dialog->isBtnUp);
  // Button 0 is a valid binding, so zero must not be treated as "no button".
  Run("pad button 0 down\n", 2);
  EXPECT_EQ(Copy("Jump"), "JoystickButton0");
}

TEST_F(RebindPadTest, SaveAppliesButtonsAndAxesAndDefaultRestoresThem) {
  StartHeld();
  ReleaseJump();
  Run("pad axis Axis5 0.8\n", 2);
  // The axis returns to rest so that it is no longer deflected once "5+" is Jump and the dialog
  // opens again.
  Run("pad axis Axis5 0\n", 1);
  dialog->Hide(true);
  EXPECT_EQ(input->GetCurrentGamepadBtns()[kRebindJumpRow], "5+");
  // An axis has no button code, so the numeric settings hold 0 for Jump while the binding itself
  // reads "5+".
  EXPECT_EQ(*input->curGamepadSettings.Find("Jump"), 0);

  Open("gamepad");
  EXPECT_EQ(Label(kRebindJumpRow), "Axis 5+");
  dialog->ownDlg->SetMarkerPos(2);  // default
  // Keyboard keys still drive the list in the pad dialog. The default row needs no separate save:
  // it closes the dialog and the input service has JoystickButton2 back at once.
  Run("key tap W\n", 2);
  EXPECT_FALSE(dialog->ownDlg->IsShown());
  EXPECT_EQ(input->GetCurrentGamepadBtns()[kRebindJumpRow], "JoystickButton2");
}

}  // namespace

namespace {

// A rebinding dialog built wrong: two highlights and a row template without
// its "txt_key" label.
class RebindBrokenSceneTest : public game_test::GameDriverTest {
 protected:
  RebindBrokenSceneTest() : GameDriverTest("cat_rebind_broken") {}
};

TEST_F(RebindBrokenSceneTest, MissingHighlightsAndLabelsWarnAndTheDialogStillWorks) {
  const std::string rect = R"({"type": "RectTransform"})";
  // The refs are full paths from the root object, so renaming or moving a child in this text means
  // changing every path that runs through it.
  eng::SceneLoader::RegisterSceneText("rebind_broken", R"({"objects": [
    {"name": "global_manager", "components": [{"type": "GlobalManager", "nextScene": "menu"},
      {"type": "JsonParser", "isCrypt": false}, {"type": "ModelInput"},
      {"type": "StringsManager", "asset": "strings"}, {"type": "IconsManager", "asset": "icons"}, {"type": "ModelAudio"}]},
    {"name": "dlg_canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "queue_controller", "components": [{"type": "QueueDialogController"}]},
      {"name": "dlg_setup_input", "components": [)" + rect + R"(,
        {"type": "DialogCommon", "titleID": "-", "ownActive": {"ref": "dlg_canvas/dlg_setup_input/active"},
         "trAllSlots": {"ref": "dlg_canvas/dlg_setup_input/active/slots"},
         "objMarker": {"ref": "dlg_canvas/dlg_setup_input/active/slots/marker"},
         "slotSample": {"ref": "dlg_canvas/dlg_setup_input/active/slots/row"}},
        {"type": "DlgSetupInput", "objPressKey": {"ref": "dlg_canvas/dlg_setup_input/active/press"},
         "objViewBtn": [{"ref": "dlg_canvas/dlg_setup_input/active/view_0"}, {"ref": "dlg_canvas/dlg_setup_input/active/view_1"}]}],
       "children": [{"name": "active", "components": [)" + rect + R"(, {"type": "Image"}], "children": [
         {"name": "slots", "components": [)" + rect + R"(], "children": [
           {"name": "row", "components": [)" + rect + R"(], "children": [
             {"name": "name_row", "components": [)" + rect + R"(, {"type": "Text"}]}]},
           {"name": "marker", "components": [)" + rect + R"(]}]},
         {"name": "press", "components": [)" + rect + R"(, {"type": "Text"}]},
         {"name": "view_0", "active": false, "components": [)" + rect + R"(]},
         {"name": "view_1", "active": false, "components": [)" + rect + R"(]}]}]}]}]})");
  ASSERT_NE(eng::LoadScene("rebind_broken"), nullptr);
  Frame();
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "objViewBtn holds 2 highlights"));
  EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "row 10 has no \"txt_key\" text"));

  auto* dialog = eng::Find("dlg_setup_input")->GetComponent<DlgSetupInput>();
  eng::FindObjectOfType<QueueDialogController>()->ShowDlgSetupInput("keyboard");
  // Starts and ends the capture by direct calls, so no scripted input is needed. Index 7 lies past
  // the two highlights, and its row has no label to update, but "Start" must still reach the copy
  // and then the save.
  dialog->BeginChangeBtn(7);  // no highlight, no label
  dialog->EndChangeBtn("Space");
  EXPECT_EQ(*dialog->chagedBtns.Find("Start"), "Space");
  dialog->Hide(true);
  EXPECT_EQ(Service<ModelInput>()->GetCurrentKeyboardBtns()[7], "Space");
}

}  // namespace
