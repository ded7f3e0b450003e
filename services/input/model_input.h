#pragma once
// ModelInput: the game's input service, a component of the lasting services
// object "global_manager".
//
// It maps four sources onto the eight virtual buttons ("Left" .. "Start"): a
// keyboard key, a pad button and a pad axis bound to each button, and the
// on-screen button of the same name. Every frame (Update) it turns the press
// and release edges of the buttons, in button order, into calls of the top
// handler layer and raises onButtonUp after every release. It also answers
// held-state queries, keeps one axis latch per button (a stick pushed past
// the threshold gives one press until it comes back) and carries the global
// input switch.
//
// The layer stack always holds its empty bottom layer, from construction on;
// each scene removes what it pushed before it is left.
//
// "Gated" below: answers false/empty while the input switch is off.
// Broken limits (an index outside 0..7, a handler list that is neither empty
// nor eight long) log a warning and answer as "no handler"/false.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/events.h"
#include "engine/core/reflect.h"
#include "services/input/handler_layer.h"
#include "services/input/input_devices.h"
#include "services/save/json_parser.h"
#include "services/common/main_consts.h"
#include "services/save/ordered_map.h"
#include "services/common/service_order.h"

class ModelInput : public eng::Component {
  ENG_COMPONENT(ModelInput)
 public:
  using KeyMap = JsonParser::KeyMap;
  using AxisMap = JsonParser::AxisMap;
  // Virtual-button name -> binding text (a key-code name, or an axis text
  // such as "1-" for the pad), in the order the changes should apply.
  using ChangeMap = OrderedMap<std::string>;
  // The localised text of a text id (the text service's GetText).
  using TextLookup = std::function<std::string(const std::string& id)>;
  static constexpr int BtnCount = MainConsts::VirtualBtnCount;

  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.executionOrder(ServiceOrder::Input);
  }

  ModelInput();

  // The bindings live for the run, so the object is kept across scenes.
  void Awake() override;
  // Init with the JsonParser of the own object.
  void Start() override;
  // The per-frame dispatch.
  void Update() override;

  // The start step's work, callable directly (tests): makes sure the store
  // has loaded, writes the default bindings (and volumes) and saves when the
  // store has no settings yet, then builds the current maps from the stored
  // lists. Without a store the defaults are used and nothing is saved.
  void Init(JsonParser* store);

  // One dispatch pass: does nothing while input is off. For each button in
  // order: on a press edge the current press list's entry is called; on a
  // release edge the current release list's entry is called and then
  // onButtonUp(name) is raised. The current lists are read again at every
  // step, so a layer pushed or popped by a handler applies to the rest of
  // the pass. A handler that throws is logged and the pass goes on.
  void Dispatch();

  // --- Layers -------------------------------------------------------------------
  // The eight names in order; build layers index-aligned to it.
  const std::vector<std::string>& GetVirtualBtns() const { return virtualList; }
  // Pushes a layer; it is current at once. A null list counts as empty.
  void AddFunc(HandlerListRef down, HandlerListRef up);
  // Pops the top layer unless only the bottom layer is left.
  void RemoveLostFunc();
  // Pops every layer above the bottom one.
  void RemoveAllFunc();
  // Makes the last layer of the stack current.
  void ApplyLostFuncs();
  int LayerCount() const { return static_cast<int>(funcDown.size()); }

  // --- Edges and held state ---------------------------------------------------------
  // Press edge this frame (on-screen button, key, pad button, then axis; the
  // axis sets its latch). Not gated.
  bool GetKeyDown(const std::string& virtualName);
  // Release edge this frame; a latched axis back under the threshold (or no
  // longer bound to a readable axis) clears its latch. Not gated.
  bool GetKeyUp(const std::string& virtualName);
  // Held now; never touches a latch. Gated.
  bool GetPressKey(const std::string& virtualName) const;
  void SetPressAxis(const std::string& virtualName, bool pressed);
  void ResetPressAxis();
  bool GetPressAxis(const std::string& virtualName) const;

  void SetInputActive(bool active) { isInputActive = active; }
  bool IsInputActive() const { return isInputActive; }

  // The current press / release list's entry at index 0..7; empty when the
  // list is empty or has no handler there. Gated.
  ButtonHandler GetCurFuncDown(int index) const;
  ButtonHandler GetCurFuncUp(int index) const;
  // The current keyboard binding of button index 0..7 is keyCode.
  bool IsKeyboardBtnDuplicate(int keyCode, int index) const;

  // --- Binding texts and changes (model_input_bindings.cpp) ----------------------
  // Key-code names of the current keyboard bindings, in button order.
  std::vector<std::string> GetCurrentKeyboardBtns() const;
  // Pad binding texts in button order: the pad button's key-code name
  // ("JoystickButton2", "None" when unbound), replaced by the axis text
  // where one is bound.
  std::vector<std::string> GetCurrentGamepadBtns() const;
  // The display text of a binding text: "JoystickButton" becomes the
  // localised pad word (Consts::GamepadInScreenKey) and a blank; an axis
  // binding (its own text carries "+" or "-") gets the localised axis word
  // (Consts::GamepadInScreenAxis) and a blank in front. The sign test looks
  // at the binding text, not at the words put in, so a pad word that holds
  // a hyphen in some language still labels a button as a button. Keyboard
  // names and "None" pass unchanged.
  static std::string FixKeyName(const std::string& text, const TextLookup& getText);
  // Each entry in order rebinds its button; an entry whose button or key
  // name is unknown is logged and skipped, the rest applies. Then one save
  // and OnSaveKeyboard, also for an empty map.
  void ChangeCurrentKeyboard(const ChangeMap& changes);
  // As above for the pad: an axis text binds the axis and unbinds the pad
  // button, a key-code name binds the pad button and clears the axis, so the
  // two never hold for one button at once. One save, then OnSaveGamepad.
  void ChangeCurrentGamepad(const ChangeMap& changes);
  // The default tables back, one save, then the device's event.
  void SetDefaultKeyboard();
  void SetDefaultGamepad();
  // The three current maps into the store, which writes the file once.
  void SaveCurrentSettings();

  // Trace step of the input service: writes nothing.
  void LogTrace(const std::string&) const {}

  // Tests: the device reads (null restores eng::Input).
  void SetDevices(const InputDevices* devices) { devices_ = devices ? devices : &InputDevices::Engine(); }

  // --- Fields ---------------------------------------------------------------------
  eng::Ref<JsonParser> jsonParser;
  std::vector<std::string> virtualList;
  std::array<std::string, BtnCount> virtualBtns;
  std::array<std::int32_t, BtnCount> keyboardKeys;
  std::array<std::int32_t, BtnCount> gamepadKeys;
  std::array<std::string, BtnCount> gamepadAxis;
  KeyMap defaultKeyboardSettings;
  KeyMap defaultGamepadSettings;
  AxisMap defaultGamepadAxisSettings;
  KeyMap curKeyboardSettings;
  KeyMap curGamepadSettings;
  AxisMap curGamepadAxisSettings;
  std::vector<HandlerListRef> funcDown;  // last = top
  std::vector<HandlerListRef> funcUp;    // parallel to funcDown
  std::array<bool, BtnCount> axisPressState{};
  HandlerListRef curFuncDown;
  HandlerListRef curFuncUp;
  HandlerListRef emptyFuncDown;
  HandlerListRef emptyFuncUp;
  eng::Event<> OnSaveKeyboard;
  eng::Event<> OnSaveGamepad;
  eng::Event<const std::string&> onButtonUp;
  bool isInputActive = true;

 private:
  // Index of the name in virtualList, or -1.
  int IndexOf(const std::string& virtualName) const;
  bool IsIndexValid(int index, const char* operation) const;
  // One change-map entry; false (with a warning) when it names no button or
  // no binding the device can take.
  bool ApplyKeyboardChange(const std::string& virtualName, const std::string& keyName);
  bool ApplyGamepadChange(const std::string& virtualName, const std::string& text);
  // True when the bound axis of the name reads past the threshold; false
  // when it has no binding that names a defined axis.
  bool IsAxisPressed(const std::string& virtualName) const;
  void CallHandler(const HandlerListRef& list, int index, const char* edge);
  static ButtonHandler EntryOf(const HandlerListRef& list, int index);
  static void WarnIfMisshaped(const HandlerListRef& list, const char* half);

  const InputDevices* devices_ = &InputDevices::Engine();
};
