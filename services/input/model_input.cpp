/*
 * Polls the bound devices once per Update and turns press and release edges into calls on the top
 * handler layer. Key, pad and on-screen edges come ready-made from the devices; an axis gives only
 * a position, so axisPressState remembers whether its press was already reported. The two layer
 * stacks grow and shrink together, and curFuncDown and curFuncUp are refreshed from their tops
 * after each change. Init has to run before the stored bindings count, since the current maps are
 * empty until then.
 */
#include "services/input/model_input.h"

#include <exception>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/core/world.h"
#include "services/common/default_bindings.h"
#include "services/input/axis_binding.h"

ENG_REGISTER_COMPONENT(ModelInput);

namespace {
constexpr const char* kLogPrefix = "[Model Input]: ";
}

ModelInput::ModelInput()
    : emptyFuncDown(std::make_shared<HandlerList>()), emptyFuncUp(std::make_shared<HandlerList>()) {
  for (int i = 0; i < BtnCount; ++i) {
    virtualBtns[i] = MainConsts::VirtualBtnNames[i];
    keyboardKeys[i] = DefaultBindings::keyboardKeys[i];
    gamepadKeys[i] = DefaultBindings::gamepadKeys[i];
    gamepadAxis[i] = DefaultBindings::gamepadAxis[i];
  }
  // Filled in button order; the binding lists in model_input_bindings.cpp are read back in map
  // order and rely on it.
  for (int i = 0; i < BtnCount; ++i) {
    defaultKeyboardSettings.Set(virtualBtns[i], keyboardKeys[i]);
    defaultGamepadSettings.Set(virtualBtns[i], gamepadKeys[i]);
  }
  for (int i = 0; i < BtnCount; ++i) defaultGamepadAxisSettings.Set(virtualBtns[i], gamepadAxis[i]);
  virtualList.assign(virtualBtns.begin(), virtualBtns.end());
  // The bottom layer is there from the start, so a layer pushed before this
  // service's start step can never end up beneath it.
  funcDown.push_back(emptyFuncDown);
  funcUp.push_back(emptyFuncUp);
  ApplyLostFuncs();
}

void ModelInput::Awake() { eng::DontDestroyOnLoad(gameObject()); }

void ModelInput::Start() { Init(gameObject()->GetComponent<JsonParser>()); }

void ModelInput::Update() { Dispatch(); }

void ModelInput::Init(JsonParser* store) {
  jsonParser = store;
  axisPressState.fill(false);
  if (!store) {
    eng::Log::Warning(std::string(kLogPrefix) + "no JsonParser beside the input service; default bindings, not saved");
    curKeyboardSettings = defaultKeyboardSettings;
    curGamepadSettings = defaultGamepadSettings;
    curGamepadAxisSettings = defaultGamepadAxisSettings;
    return;
  }
  // Must come before the settings check: a store that has not read its file could look
  // uninitialised, and the defaults would then be saved over the player's bindings.
  store->EnsureLoaded();
  if (!store->IsSettingsInitialized()) {
    store->SettingsInitialize(defaultKeyboardSettings, defaultGamepadSettings, defaultGamepadAxisSettings);
    store->SaveData();
  }
  curKeyboardSettings = store->GetKeyboardSettings();
  curGamepadSettings = store->GetGamepadSettings();
  curGamepadAxisSettings = store->GetGamepadAxisSettings();
}

// --- Dispatch -------------------------------------------------------------------

void ModelInput::Dispatch() {
  // Latches are frozen while input is off. A stick let go in that time reports its release on the
  // first pass after input is back, and one pushed and still held reports its press then.
  if (!isInputActive) return;
  for (int i = 0; i < BtnCount; ++i) {
    const std::string name = virtualList[i];
    if (GetKeyDown(name)) CallHandler(curFuncDown, i, "press");
    // Looked up after the press handler has run, so if that handler pops its layer, a release in
    // the same pass goes to the layer below.
    if (GetKeyUp(name)) {
      CallHandler(curFuncUp, i, "release");
      onButtonUp.Raise(name);
    }
  }
}

void ModelInput::CallHandler(const HandlerListRef& list, int index, const char* edge) {
  // A copy: the handler may pop its own layer and so free the list it sits in.
  ButtonHandler handler = EntryOf(list, index);
  if (!handler) return;
  try {
    handler();
  } catch (const std::exception& e) {
    eng::Log::Error(std::string(kLogPrefix) + edge + " handler of \"" + virtualList[index] + "\" failed: " + e.what());
  }
}

ButtonHandler ModelInput::EntryOf(const HandlerListRef& list, int index) {
  // The bounds check is what lets an empty list, such as the bottom layer's, stand for no handler
  // on any button.
  if (!list || index < 0 || index >= static_cast<int>(list->size())) return {};
  return (*list)[index];
}

// --- Layers -----------------------------------------------------------------------

void ModelInput::WarnIfMisshaped(const HandlerListRef& list, const char* half) {
  // Only warns; the list is still pushed. With five handlers, indexes 5 to 7 answer empty through
  // EntryOf, and entries past the eighth are not dispatched.
  if (!list || list->empty() || list->size() == static_cast<size_t>(BtnCount)) return;
  eng::Log::Warning(std::string(kLogPrefix) + "a " + half + " list of " + std::to_string(list->size()) +
                    " handlers was pushed; buttons beyond it have none");
}

void ModelInput::AddFunc(HandlerListRef down, HandlerListRef up) {
  WarnIfMisshaped(down, "press");
  WarnIfMisshaped(up, "release");
  // A null half becomes a fresh empty list, so both stacks gain one entry and stay parallel.
  funcDown.push_back(down ? std::move(down) : std::make_shared<HandlerList>());
  funcUp.push_back(up ? std::move(up) : std::make_shared<HandlerList>());
  ApplyLostFuncs();
}

void ModelInput::RemoveLostFunc() {
  // Testing one stack is enough because pushes and pops always touch both.
  if (funcDown.size() <= 1) return;
  funcDown.pop_back();
  funcUp.pop_back();
  ApplyLostFuncs();
}

void ModelInput::RemoveAllFunc() {
  if (funcDown.size() > 1) funcDown.resize(1);
  if (funcUp.size() > 1) funcUp.resize(1);
  ApplyLostFuncs();
}

void ModelInput::ApplyLostFuncs() {
  curFuncDown = funcDown.empty() ? emptyFuncDown : funcDown.back();
  curFuncUp = funcUp.empty() ? emptyFuncUp : funcUp.back();
}

// --- Edges and held state -------------------------------------------------------------

int ModelInput::IndexOf(const std::string& virtualName) const {
  for (size_t i = 0; i < virtualList.size(); ++i)
    if (virtualList[i] == virtualName) return static_cast<int>(i);
  return -1;
}

bool ModelInput::IsIndexValid(int index, const char* operation) const {
  if (index >= 0 && index < BtnCount) return true;
  eng::Log::Warning(std::string(kLogPrefix) + operation + "(" + std::to_string(index) +
                    "): not a virtual button index; answered as none");
  return false;
}

bool ModelInput::IsAxisPressed(const std::string& virtualName) const {
  // The text is parsed on every call, so a rebinding takes effect at the next reading with no
  // cached axis to refresh.
  const std::string* text = curGamepadAxisSettings.Find(virtualName);
  if (!text) return false;
  auto binding = AxisBinding::Parse(*text);
  return binding && binding->IsPressed(devices_->GetAxis(binding->axisName));
}

// A key or button edge answers before the axis is looked at, so the latch is set only when the
// axis itself gives the press. Setting it uses the edge up: a second call in the same frame no
// longer sees that axis press, so a caller outside Dispatch can take it away from the handlers.
bool ModelInput::GetKeyDown(const std::string& virtualName) {
  if (const std::int32_t* key = curKeyboardSettings.Find(virtualName)) {
    if (devices_->GetButtonDown(virtualName)) return true;
    if (devices_->GetKeyDown(*key)) return true;
  }
  if (const std::int32_t* pad = curGamepadSettings.Find(virtualName))
    if (*pad != 0 && devices_->GetKeyDown(*pad)) return true;
  const int index = IndexOf(virtualName);
  // With "1+" bound and readings 0.2, 0.7, 0.9, 0.3, the press is reported at 0.7, the latch
  // silences 0.9, and GetKeyUp reports the release at 0.3.
  if (index < 0 || axisPressState[index] || !curGamepadAxisSettings.Contains(virtualName)) return false;
  if (!IsAxisPressed(virtualName)) return false;
  axisPressState[index] = true;
  return true;
}

bool ModelInput::GetKeyUp(const std::string& virtualName) {
  if (const std::int32_t* key = curKeyboardSettings.Find(virtualName)) {
    if (devices_->GetButtonUp(virtualName)) return true;
    if (devices_->GetKeyUp(*key)) return true;
  }
  if (const std::int32_t* pad = curGamepadSettings.Find(virtualName))
    if (*pad != 0 && devices_->GetKeyUp(*pad)) return true;
  const int index = IndexOf(virtualName);
  // Without a latch there was no reported axis press, so a stick resting at the centre gives no
  // release.
  if (index < 0 || !axisPressState[index] || !curGamepadAxisSettings.Contains(virtualName)) return false;
  if (IsAxisPressed(virtualName)) return false;
  axisPressState[index] = false;
  return true;
}

bool ModelInput::GetPressKey(const std::string& virtualName) const {
  if (!isInputActive) return false;
  // Asked for whatever name is passed, whereas the edge methods ask the on-screen button only for
  // names in the keyboard map.
  if (devices_->GetButton(virtualName)) return true;
  if (const std::int32_t* key = curKeyboardSettings.Find(virtualName))
    if (devices_->GetKey(*key)) return true;
  if (const std::int32_t* pad = curGamepadSettings.Find(virtualName))
    if (*pad != 0 && devices_->GetKey(*pad)) return true;
  return IsAxisPressed(virtualName);
}

void ModelInput::SetPressAxis(const std::string& virtualName, bool pressed) {
  const int index = IndexOf(virtualName);
  if (index < 0) {
    eng::Log::Warning(std::string(kLogPrefix) + "SetPressAxis: \"" + virtualName + "\" is not a virtual button");
    return;
  }
  // Latching by hand swallows the press of a stick already pushed, yet its release is still
  // reported; unlatching a pushed stick makes it press again on the next poll.
  axisPressState[index] = pressed;
}

// Cleared latches give no release edge.
void ModelInput::ResetPressAxis() { axisPressState.fill(false); }

bool ModelInput::GetPressAxis(const std::string& virtualName) const {
  const int index = IndexOf(virtualName);
  return index >= 0 && axisPressState[index];
}

ButtonHandler ModelInput::GetCurFuncDown(int index) const {
  // The switch is tested first, so a bad index draws no warning while input is off.
  if (!isInputActive || !IsIndexValid(index, "GetCurFuncDown")) return {};
  return EntryOf(curFuncDown, index);
}

ButtonHandler ModelInput::GetCurFuncUp(int index) const {
  if (!isInputActive || !IsIndexValid(index, "GetCurFuncUp")) return {};
  return EntryOf(curFuncUp, index);
}

bool ModelInput::IsKeyboardBtnDuplicate(int keyCode, int index) const {
  if (!IsIndexValid(index, "IsKeyboardBtnDuplicate")) return false;
  const std::int32_t* key = curKeyboardSettings.Find(virtualList[index]);
  return key && *key == keyCode;
}
