/*
 * Lets the player rebind the virtual buttons of one device by editing a copy of its bindings. Show
 * picks the device and fills the copy and the labels; a button row calls BeginChangeBtn, after
 * which OnGUI (keyboard) or Update (pad) waits for a press and passes its name to EndChangeBtn.
 * That ends the capture, checks for a clash and updates the copy, and Hide either hands the copy
 * on or drops it. Labels, highlights and virtual buttons share one index, which the dialog's own
 * rows exceed by kFirstButtonRow.
 */
#include "ui/dialogs/dlg_setup_input.h"

#include <algorithm>
#include <cctype>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type_builder.h"
#include "engine/input/input.h"
#include "engine/input/key_codes.h"
#include "services/common/object_names.h"
#include "services/common/scene_lookup.h"
#include "services/input/handler_layer.h"
#include "ui/dialogs/queue_dialog_controller.h"

ENG_REGISTER_COMPONENT(DlgSetupInput);

namespace {
constexpr const char* kSelf = "DlgSetupInput";
constexpr const char* kButtonTextPrefix = "int_input_btn_";

// Lower-cases the virtual name behind the prefix: "Jump" gives "int_input_btn_jump". The cast to
// unsigned char is needed because std::tolower is undefined for negative char values.
std::string ButtonTextId(const std::string& virtualName) {
  std::string id = kButtonTextPrefix;
  for (char c : virtualName) id += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return id;
}

// Both limits are inclusive: with a press force of 0.5, the values 0.5 and -0.5 count as deflected
// and 0.49 does not.
bool IsDeflected(float value) {
  return value >= MainConsts::Consts::AxisPressForce || value <= -MainConsts::Consts::AxisPressForce;
}

std::string AxisName(int axis) { return MainConsts::Consts::AxisName + std::to_string(axis); }
}  // namespace

// --- Set-up ------------------------------------------------------------------------

void DlgSetupInput::Start() {
  modelInput = SceneLookup::ComponentOn<ModelInput>(ObjectNames::kServices, kSelf, "ModelInput");
  ownDlg = SceneLookup::ComponentOnObject<DialogCommon>(*gameObject(), kSelf, "DialogCommon");
  if (objViewBtn.size() != static_cast<size_t>(ModelInput::BtnCount))
    eng::Log::Warning(std::string(kSelf) + ": objViewBtn holds " + std::to_string(objViewBtn.size()) +
                      " highlights for 8 buttons; the missing ones never show");
  // Init needs both: the button names come from modelInput and the rows go into ownDlg.
  if (!ownDlg || !modelInput) return;
  Init();
}

void DlgSetupInput::Init() {
  virtualBtnList = modelInput->GetVirtualBtns();
  ownDlg->AddRow("int_back", "resume", [self = eng::Ref<DlgSetupInput>(this)] {
    if (self) self->Hide(false);
  }, true);
  ownDlg->AddRow("int_save", "save", [self = eng::Ref<DlgSetupInput>(this)] {
    if (self) self->Hide(true);
  }, true);
  ownDlg->AddRow("int_default", "default", [self = eng::Ref<DlgSetupInput>(this)] {
    if (!self) return;
    self->SetDefaultButton();
    // Must not save: the copy still holds the bindings from before the reset, and handing it over
    // would overwrite the defaults just restored.
    self->Hide(false);
  }, true);
  // The callback captures the index into virtualBtnList, not the dialog row: dialog row 3 calls
  // BeginChangeBtn(0).
  for (size_t i = 0; i < virtualBtnList.size(); ++i)
    ownDlg->AddRow(ButtonTextId(virtualBtnList[i]), "", [self = eng::Ref<DlgSetupInput>(this), i] {
      if (self) self->BeginChangeBtn(static_cast<int>(i));
    }, true);
  ownDlg->Init(false, "", false);
  // Comes after the rows are added, since it looks them up by position.
  FindKeyTexts();
  ShowMessage(false);
  SetMessagePressKey();
  if (ownDlg->stringsManager) {
    ownDlg->stringsManager->OnChangeLang.Subscribe(this, &DlgSetupInput::SetMessagePressKey);
    // Remembers the subscription so that OnDisable undoes it once and skips it if Init never got
    // this far.
    langSubscribed_ = true;
  }
}

void DlgSetupInput::FindKeyTexts() {
  txtKeysList.clear();
  const auto& rows = ownDlg->GetObjRaws();
  for (size_t i = 0; i < virtualBtnList.size(); ++i) {
    // Button 2, for example, has its text in dialog row 5.
    const size_t rowIndex = i + kFirstButtonRow;
    eng::GameObject* row = rowIndex < rows.size() ? rows[rowIndex].get() : nullptr;
    eng::GameObject* child = row ? row->transform().Find(txtObjKeyName) : nullptr;
    eng::Text* text = child ? child->GetComponent<eng::Text>() : nullptr;
    if (!text)
      eng::Log::Warning(std::string(kSelf) + ": row " + std::to_string(rowIndex) + " has no \"" + txtObjKeyName +
                        "\" text; its binding is not shown");
    // A null entry is stored too, so that later labels keep the index of their button; SetBtnText
    // skips the null ones.
    txtKeysList.emplace_back(text);
  }
}

void DlgSetupInput::OnDisable() {
  if (!langSubscribed_) return;
  langSubscribed_ = false;
  if (ownDlg && ownDlg->stringsManager)
    ownDlg->stringsManager->OnChangeLang.Unsubscribe(this, &DlgSetupInput::SetMessagePressKey);
}

// --- Showing and closing --------------------------------------------------------------

void DlgSetupInput::Show(const std::string& type) {
  // Set before anything else, because SetAllBtnText asks IsKeyboard which table to read.
  curInputDeviceType = type;
  if (txtTitle) txtTitle->text = Text("int_" + type);
  SetAllBtnText();
  ShowMessage(false);
  if (ownDlg) ownDlg->Show(true);
}

void DlgSetupInput::Hide(bool need_save) {
  if (ownDlg) ownDlg->Hide();
  // The whole copy is handed over, unchanged bindings included, to the table of the device that
  // Show selected.
  if (need_save && modelInput) {
    if (IsKeyboard()) modelInput->ChangeCurrentKeyboard(chagedBtns);
    else modelInput->ChangeCurrentGamepad(chagedBtns);
  }
  chagedBtns.Clear();
}

void DlgSetupInput::SetAllBtnText() {
  if (!modelInput) return;
  const std::vector<std::string> bindings =
      IsKeyboard() ? modelInput->GetCurrentKeyboardBtns() : modelInput->GetCurrentGamepadBtns();
  // Starts the copy afresh from the current bindings, so edits from an earlier showing cannot leak
  // in. If the two lists differ in length, the shorter one sets the limit.
  chagedBtns.Clear();
  for (size_t i = 0; i < bindings.size() && i < virtualBtnList.size(); ++i) {
    SetBtnText(static_cast<int>(i), bindings[i]);
    chagedBtns.Set(virtualBtnList[i], bindings[i]);
  }
}

void DlgSetupInput::SetBtnText(int index, const std::string& text) {
  if (index < 0 || index >= static_cast<int>(txtKeysList.size())) return;
  if (eng::Text* label = txtKeysList[static_cast<size_t>(index)].get()) label->text = DisplayName(text);
}

// An index without a highlight, or an empty entry, is skipped, so a capture still works when its
// highlight is missing.
void DlgSetupInput::SetActiveView(int index, bool active) {
  if (index < 0 || index >= static_cast<int>(objViewBtn.size())) return;
  eng::GameObject* view = objViewBtn[static_cast<size_t>(index)].get();
  if (!view) return;
  view->SetActive(active);
  if (!active) return;
  if (auto* animator = view->GetComponent<eng::Animator>()) animator->Rebind();
}

void DlgSetupInput::SetDefaultButton() {
  if (!modelInput) return;
  if (IsKeyboard()) modelInput->SetDefaultKeyboard();
  else modelInput->SetDefaultGamepad();
}

// --- Messages ---------------------------------------------------------------------------

std::string DlgSetupInput::Text(const std::string& id) const {
  // Without a strings manager the id itself is shown.
  return ownDlg && ownDlg->stringsManager ? ownDlg->stringsManager->GetText(id) : id;
}

std::string DlgSetupInput::DisplayName(const std::string& binding) const {
  return ModelInput::FixKeyName(binding, [this](const std::string& id) { return Text(id); });
}

void DlgSetupInput::SetMessage(const std::string& text) {
  // The true argument includes inactive children. It matters because the text is set while the
  // message object is still hidden, as in BeginChangeBtn.
  eng::Text* label = objPressKey ? objPressKey->GetComponentInChildren<eng::Text>(true) : nullptr;
  if (label) label->text = text;
}

void DlgSetupInput::ShowMessage(bool shown) {
  if (objPressKey) objPressKey->SetActive(shown);
}

void DlgSetupInput::SetMessagePressKey() { SetMessage(Text("int_input_press_key")); }

void DlgSetupInput::SetMessageContainsKey(const std::string& key, const std::string& btnId) {
  SetMessage(Text("int_input_already_contains") + " " + Text(btnId) + "\n" + DisplayName(key));
}

// --- Capture ----------------------------------------------------------------------------

void DlgSetupInput::BeginChangeBtn(int index) {
  curNumberKey = index;
  captureBeganFrame_ = eng::Time::frameCount();
  // Stays off until EndChangeBtn switches it on again, so every way out of a capture has to pass
  // through there.
  if (modelInput) modelInput->SetInputActive(false);
  if (IsKeyboard()) {
    isKeyboardChangeMode = true;
  } else {
    // Resets what the previous pad capture left behind: EndChangeBtn leaves isBtnUp true, which
    // would skip both the wait for the release and the axis scan.
    isCheckedIgnore = false;
    ignoreList.clear();
    isGamepadChangeMode = true;
    isBtnUp = false;
  }
  SetActiveView(index, true);
  SetMessagePressKey();
  ShowMessage(true);
}

void DlgSetupInput::OnGUI(const eng::GuiEvent& event) {
  if (!isKeyboardChangeMode || event.type != eng::GuiEventType::KeyDown || event.keyCode == eng::Key::None) return;
  // A capture begun in frame 100 accepts key-downs from frame 101 on.
  if (eng::Time::frameCount() <= captureBeganFrame_) return;
  const std::string name = eng::KeyName(event.keyCode);
  // A key without a name is passed over and the capture goes on waiting.
  if (!name.empty()) EndChangeBtn(name);
}

void DlgSetupInput::Update() {
  NoteJumpRelease();
  if (!isGamepadChangeMode) return;
  // Runs at most once per capture. If the release is seen in the first Update, there is no scan
  // and the ignore list stays empty.
  if (!isBtnUp && !isCheckedIgnore) ScanRestingAxes();
  if (!isBtnUp) return;
  const std::string result = CapturedPadBinding();
  // A press that yields no binding, such as a mouse button, passes an empty name and so ends the
  // capture without a change. With nothing pressed or deflected, the wait goes on.
  if (eng::Input::anyKeyDown() || !result.empty()) EndChangeBtn(result);
}

bool DlgSetupInput::IsMenuScene() const { return ownDlg && ownDlg->queueDlg && ownDlg->queueDlg->IsMenu(); }

// The menu's raw Return stands for "Jump" there, so its release is the
// release that ends the wait as well.
void DlgSetupInput::NoteJumpRelease() {
  if (isBtnUp || !modelInput) return;
  const bool jumpUp = modelInput->GetKeyUp(MainConsts::Consts::JumpBtnName);
  if (jumpUp || (IsMenuScene() && eng::Input::GetKeyUp(eng::Key::Return))) isBtnUp = true;
}

void DlgSetupInput::ScanRestingAxes() {
  std::string message;
  // Axes are numbered from 1. If axis 3 rests at -1, its name goes on the list and
  // CapturedPadBinding skips that axis in both directions.
  for (int axis = 1; axis <= gamepadAxisCount; ++axis) {
    const float value = eng::Input::GetAxis(AxisName(axis));
    if (!IsDeflected(value)) continue;
    ignoreList.push_back(AxisName(axis));
    message += ", " + AxisName(axis) + (value >= MainConsts::Consts::AxisPressForce ? "+" : "-");
  }
  isCheckedIgnore = true;
  if (!message.empty()) eng::Log::Info(message);
}

std::string DlgSetupInput::CapturedPadBinding() const {
  // Buttons are tried before axes, so a button pressed while a stick is deflected wins. Button 2
  // returns GamepadCodeName followed by "2"; axis 3 at -0.8 returns "3-".
  for (int button = 0; button < gamepadBtnCount; ++button)
    if (eng::Input::GetKeyDown(eng::PadButtonKey(button)))
      return MainConsts::Consts::GamepadCodeName + std::to_string(button);
  for (int axis = 1; axis <= gamepadAxisCount; ++axis) {
    if (std::find(ignoreList.begin(), ignoreList.end(), AxisName(axis)) != ignoreList.end()) continue;
    const float value = eng::Input::GetAxis(AxisName(axis));
    if (IsDeflected(value)) return std::to_string(axis) + (value > 0 ? "+" : "-");
  }
  return "";
}

std::string DlgSetupInput::HolderOf(const std::string& binding) const {
  for (const auto& [virtualName, bound] : chagedBtns)
    if (bound == binding) return virtualName;
  return "";
}

void DlgSetupInput::EndChangeBtn(const std::string& newKeyName) {
  if (IsKeyboard()) {
    isKeyboardChangeMode = false;
  } else {
    isGamepadChangeMode = false;
    // Stops NoteJumpRelease from polling until the next capture.
    isBtnUp = true;
  }
  ShowMessage(false);
  // An empty name means cancelled: the copy and the label keep the old binding.
  if (!newKeyName.empty()) {
    const std::string holder = HolderOf(newKeyName);
    if (!holder.empty()) {
      // The copy stays unchanged. The message is shown again with the clash text and remains until
      // the next capture, or until the dialog is next shown.
      SetMessageContainsKey(newKeyName, ButtonTextId(holder));
      ShowMessage(true);
    } else if (curNumberKey >= 0 && curNumberKey < static_cast<int>(virtualBtnList.size())) {
      chagedBtns.Set(virtualBtnList[static_cast<size_t>(curNumberKey)], newKeyName);
      SetBtnText(curNumberKey, newKeyName);
    }
  }
  SetActiveView(curNumberKey, false);
  if (!modelInput) return;
  modelInput->SetInputActive(true);
  // A stick still held latches here, so it does not count as a fresh press
  // in the dialog.
  for (size_t i = 0; i < 4 && i < virtualBtnList.size(); ++i) modelInput->GetKeyDown(virtualBtnList[i]);
  eng::Input::ResetInputAxes();
}
