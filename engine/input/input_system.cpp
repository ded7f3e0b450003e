/*
 * Gathers input from several sources into the key, pointer, pad and virtual button states that the
 * read methods answer from. Fake pad and injection calls change none of these at once: they append
 * closures to queued_, which the next BeginFrame runs before it pumps the device and then plays
 * the due script commands. Pad changes reach keys_ too, because the pad set is handed keys_ with
 * each update. The closures capture this, so they must not outlive the object.
 */
#include "engine/input/input_system.h"

#include <climits>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/input/sdl_input_device.h"

namespace eng {
namespace {

// Fake pads count down from -1 and SDL ids are never negative, so the lowest int stays clear of
// both.
constexpr int kScriptPadId = INT_MIN;

bool HeadlessEngine() { return !Engine::exists() || Engine::current().config().headless; }

}  // namespace

InputSystem::InputSystem() {
  if (HeadlessEngine()) device_ = std::make_unique<NullInputDevice>();
  else device_ = std::make_unique<SdlInputDevice>();
}

InputSystem::~InputSystem() = default;

void InputSystem::Shutdown() {
  // Closes the pads and SDL's input subsystems before the engine goes.
  device_ = std::make_unique<NullInputDevice>();
  pads_.Clear(keys_);
  queued_.clear();
}

void InputSystem::BeginFrame() {
  keys_.BeginFrame();
  pointer_.BeginFrame();
  // Before anything of this frame can press a virtual button, so that only
  // last frame's edges are promoted.
  virtual_.BeginFrame();
  inputReset_ = false;
  ApplyQueued();
  InputSinks sinks{keys_, pointer_, pads_};
  device_->Pump(sinks);
  PlayDueScriptCommands();
  // Copied after the script has played, so an axis value set by a due command is readable this
  // frame.
  for (int i = 0; i < kPadAxisCount; ++i) axes_[i] = pads_.Axis(i);
}

void InputSystem::CollectGuiEvents(std::vector<GuiEvent>& events) {
  // Walks the press list, not the edge bits, so a key pressed twice in a frame gives two events;
  // ResetInputAxes does not suppress them.
  for (int key : keys_.pressesThisFrame())
    if (IsKeyboardKey(key)) events.push_back({GuiEventType::KeyDown, key});
}

void InputSystem::ApplyQueued() {
  // Moved out first, so a change that queues another leaves it for the next frame and cannot
  // disturb this loop.
  auto queued = std::move(queued_);
  queued_.clear();
  for (auto& change : queued) change();
}

// --- Scripts ---------------------------------------------------------------

bool InputSystem::LoadScript(const std::string& path) {
  std::string text;
  if (!Files::ReadText(path, text)) {
    Log::Error("input script: cannot read '" + path + "'");
    return false;
  }
  return LoadScriptText(text, path);
}

bool InputSystem::LoadScriptText(const std::string& text, const std::string& sourceName) {
  // Parsed into a local, so a failure leaves the script, cursor and frame count untouched.
  InputScript parsed;
  std::vector<std::string> errors;
  if (!ParseInputScript(text, sourceName, parsed, errors)) {
    for (auto& e : errors) Log::Error("input script: " + e);
    return false;
  }
  script_ = std::move(parsed);
  scriptCursor_ = 0;
  scriptFrame_ = 0;
  return true;
}

// scriptFrame_ is the number of the frame being played and advances once per call while commands
// are left. For "wait 2, key down Space, wait 2, key up Space" the commands carry frames 2 and 4:
// the third call presses, the fifth releases and logs the end. The early return keeps that message
// from repeating.
void InputSystem::PlayDueScriptCommands() {
  if (!scriptRunning()) return;
  while (scriptCursor_ < script_.commands.size() && script_.commands[scriptCursor_].frame <= scriptFrame_)
    Apply(script_.commands[scriptCursor_++]);
  ++scriptFrame_;
  if (!scriptRunning()) Log::Info("input script: played to the end");
}

void InputSystem::Apply(const ScriptCommand& c) {
  switch (c.action) {
    case ScriptAction::KeyDown:
    case ScriptAction::KeyUp: {
      bool down = c.action == ScriptAction::KeyDown;
      if (IsPadButtonKey(c.code)) {  // keep the pad set's idea of held buttons right
        // The code is turned back into an index: JoystickButton3 is 333, so 333 - 330 gives 3.
        scriptPad_.buttons[c.code - Key::JoystickButton0] = down;
        pads_.SetReading(kScriptPadId, scriptPad_, keys_);
      } else if (down) {
        keys_.Press(c.code);
      } else {
        keys_.Release(c.code);
      }
      break;
    }
    case ScriptAction::PadButtonDown:
    case ScriptAction::PadButtonUp:
      // Here code is already the button index. The whole scriptPad_ is sent each time, so other
      // buttons and axes keep their values.
      scriptPad_.buttons[c.code] = c.action == ScriptAction::PadButtonDown;
      pads_.SetReading(kScriptPadId, scriptPad_, keys_);
      break;
    case ScriptAction::PadAxis:
      scriptPad_.axes[c.code] = c.value;
      pads_.SetReading(kScriptPadId, scriptPad_, keys_);
      break;
    case ScriptAction::VirtualPress: virtual_.Press(c.name); break;
    case ScriptAction::VirtualRelease: virtual_.Release(c.name); break;
    case ScriptAction::PointerMove: pointer_.Move(c.point); break;
    case ScriptAction::PointerDown:
      pointer_.Press(c.point);
      keys_.Press(Key::Mouse0);
      break;
    case ScriptAction::PointerUp:
      pointer_.Release(c.point);
      keys_.Release(Key::Mouse0);
      break;
    case ScriptAction::Quit:
      if (Engine::exists()) Engine::current().RequestQuit();
      break;
  }
}

// --- Fake pads -------------------------------------------------------------

int InputSystem::ConnectFakePad(bool mapped) {
  int id = nextFakePadId_--;
  PadRawState& raw = fakePads_[id];
  raw.mapped = mapped;
  if (!mapped) {
    raw.rawButtons.assign(kPadButtonCount, false);
    raw.rawAxes.assign(6, 0);
  }
  QueueFakePadState(id);
  return id;
}

PadRawState* InputSystem::FakePad(int pad, const char* what) {
  auto it = fakePads_.find(pad);
  if (it == fakePads_.end()) {
    Log::Warning(std::string("input: ") + what + " on unknown fake pad " + std::to_string(pad));
    return nullptr;
  }
  return &it->second;
}

void InputSystem::QueueFakePadState(int pad) {
  // Copied by value: a button set down and then up before the next frame is handed on as two
  // states in call order, not just the last one.
  PadRawState snapshot = fakePads_[pad];
  queued_.push_back([this, pad, snapshot] { pads_.SetRaw(pad, snapshot, keys_); });
}

void InputSystem::SetFakePadControl(int pad, PadControl control, bool down) {
  int c = static_cast<int>(control);
  PadRawState* raw = FakePad(pad, "SetFakePadControl");
  if (!raw || c < 0 || c >= kPadControlCount) return;
  raw->controls[c] = down;
  QueueFakePadState(pad);
}

void InputSystem::SetFakePadStick(int pad, PadStick stick, int rawValue) {
  int s = static_cast<int>(stick);
  PadRawState* raw = FakePad(pad, "SetFakePadStick");
  if (!raw || s < 0 || s >= kPadStickCount) return;
  raw->sticks[s] = rawValue;
  QueueFakePadState(pad);
}

void InputSystem::SetFakePadRawButton(int pad, int button, bool down) {
  PadRawState* raw = FakePad(pad, "SetFakePadRawButton");
  if (!raw || button < 0) return;
  // Grows to fit, so button 25 makes 26 entries, though ReadJoystick reads no further than button
  // 19.
  if (static_cast<size_t>(button) >= raw->rawButtons.size()) raw->rawButtons.resize(button + 1, false);
  raw->rawButtons[button] = down;
  QueueFakePadState(pad);
}

void InputSystem::SetFakePadRawAxis(int pad, int axis, int rawValue) {
  PadRawState* raw = FakePad(pad, "SetFakePadRawAxis");
  if (!raw || axis < 0 || axis >= 64) return;
  if (static_cast<size_t>(axis) >= raw->rawAxes.size()) raw->rawAxes.resize(axis + 1, 0);
  raw->rawAxes[axis] = rawValue;
  QueueFakePadState(pad);
}

void InputSystem::SetFakePadHat(int pad, int hatBits) {
  PadRawState* raw = FakePad(pad, "SetFakePadHat");
  if (!raw) return;
  raw->hat = hatBits;
  QueueFakePadState(pad);
}

void InputSystem::DisconnectFakePad(int pad) {
  // Gone from the map at once, so later setters warn and do nothing, while states queued earlier
  // carry their own copies and still apply before the removal.
  if (!fakePads_.erase(pad)) return;
  queued_.push_back([this, pad] { pads_.Remove(pad, keys_); });
}

// --- Injection -------------------------------------------------------------

void InputSystem::InjectKey(int keyCode, bool down) {
  if (IsPadButtonKey(keyCode)) {
    Log::Warning("input: InjectKey of a pad button; use a fake pad");
    return;
  }
  queued_.push_back([this, keyCode, down] { down ? keys_.Press(keyCode) : keys_.Release(keyCode); });
}

void InputSystem::InjectPointer(Vec2 windowPixels, bool down) {
  queued_.push_back([this, windowPixels, down] {
    if (down) {
      pointer_.Press(windowPixels);
      keys_.Press(Key::Mouse0);
    } else {
      pointer_.Release(windowPixels);
      keys_.Release(Key::Mouse0);
    }
  });
}

// --- Reading ---------------------------------------------------------------

bool InputSystem::key(int keyCode) const { return !inputReset_ && keys_.held(keyCode); }
// A reset masks reads without touching keys_, so a key still held reads as held next frame, but
// its down edge is lost.
bool InputSystem::keyDown(int keyCode) const { return !inputReset_ && keys_.wentDown(keyCode); }
bool InputSystem::keyUp(int keyCode) const { return !inputReset_ && keys_.wentUp(keyCode); }

bool InputSystem::anyKeyDown() const {
  return !inputReset_ && (keys_.anyWentDown() || pointer_.touchWentDown());
}

float InputSystem::axis(int index) const {
  if (inputReset_ || index < 0 || index >= kPadAxisCount) return 0;
  return axes_[index];
}

}  // namespace eng
