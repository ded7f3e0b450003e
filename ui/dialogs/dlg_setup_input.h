#pragma once
// DlgSetupInput: the rebinding dialog ("dlg_setup_input") for one device,
// "keyboard" or "gamepad", opened from the controls dialog.
//
// Rows: back, save, default, then one row per virtual button whose "txt_key"
// child shows its binding. Choosing a button row starts a capture: input is
// switched off (nothing navigates or closes the dialog meanwhile), the row's
// highlight shows and the message area asks for a key. Changes go into an
// edited copy (chagedBtns); only the save row hands it to the input service,
// which applies all eight, saves once and raises its saved event. Back,
// "Fire" and the default row discard the copy (the default row first puts
// the device's default table back and saves it).
//
// The keyboard capture reads the GUI pass's key-downs, but only from frames
// after the one in which the capture began: the press that chose the row
// (W, or Return in the menu) reaches the GUI pass in that same frame and
// would otherwise bind itself. Any key is taken, Escape too.
//
// The pad capture runs every frame. It waits for the release of "Jump" that
// chose the row (in the menu, whose raw Return acts as "Jump", that key's
// release counts too); before that, one scan notes the axes already
// deflected (resting triggers), which are ignored for this capture and named
// in one log line. After the release the lowest pad button pressed this frame
// wins, then the first deflected axis (|value| >= 0.5); any other key or
// mouse button cancels the capture.
//
// A binding that some button already holds in the copy (the captured button
// itself included) is refused: the message names the holder and the key.
//
// Broken limits are warnings and skipped steps: objViewBtn without eight
// entries, a button row without its "txt_key" text.
#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/gui_event.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"
#include "engine/ui/text.h"
#include "services/input/model_input.h"
#include "ui/dialogs/dialog_common.h"

class DlgSetupInput : public eng::Component {
  ENG_COMPONENT(DlgSetupInput)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("objPressKey", &T::objPressKey);
    t.field("txtTitle", &T::txtTitle);
    t.field("objViewBtn", &T::objViewBtn);
  }

  static constexpr int gamepadBtnCount = 20;
  static constexpr int gamepadAxisCount = 8;
  static constexpr const char* txtObjKeyName = "txt_key";
  // Rows before the eight button rows: back, save, default.
  static constexpr int kFirstButtonRow = 3;

  void Start() override;
  void OnDisable() override;
  // The pad capture.
  void Update() override;
  // The keyboard capture.
  void OnGUI(const eng::GuiEvent& event) override;

  void Show(const std::string& type);
  void Hide(bool need_save);
  void BeginChangeBtn(int index);
  void EndChangeBtn(const std::string& newKeyName);
  void SetAllBtnText();
  void SetBtnText(int index, const std::string& text);
  void SetActiveView(int index, bool active);
  void SetMessagePressKey();
  void SetMessageContainsKey(const std::string& key, const std::string& btnId);
  void SetDefaultButton();
  // Trace step: writes nothing.
  void LogTrace(const std::string&) const {}

  // --- Scene-set fields ---------------------------------------------------------
  eng::Ref<eng::GameObject> objPressKey;
  eng::Ref<eng::Text> txtTitle;
  std::vector<eng::Ref<eng::GameObject>> objViewBtn;

  // --- Found at the start step and runtime state ------------------------------------
  eng::Ref<DialogCommon> ownDlg;
  eng::Ref<ModelInput> modelInput;
  bool isKeyboardChangeMode = false;
  bool isGamepadChangeMode = false;
  bool isBtnUp = false;
  bool isCheckedIgnore = false;
  std::vector<eng::Ref<eng::Text>> txtKeysList;
  std::vector<std::string> virtualBtnList;
  int curNumberKey = 0;
  std::string curInputDeviceType;
  ModelInput::ChangeMap chagedBtns;
  std::vector<std::string> ignoreList;

 private:
  void Init();
  void FindKeyTexts();
  bool IsKeyboard() const { return curInputDeviceType == MainConsts::Consts::KeyboardName; }
  std::string Text(const std::string& id) const;
  std::string DisplayName(const std::string& binding) const;
  void SetMessage(const std::string& text);
  void ShowMessage(bool shown);
  // The first button of the copy holding binding, or "".
  std::string HolderOf(const std::string& binding) const;
  // Steps of the pad capture.
  void NoteJumpRelease();
  void ScanRestingAxes();
  std::string CapturedPadBinding() const;
  bool IsMenuScene() const;

  long long captureBeganFrame_ = -1;
  bool langSubscribed_ = false;
};
