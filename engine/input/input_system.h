#pragma once
// InputSystem: the engine system behind the static Input API. In step 1 of
// every frame (BeginFrame) it starts the frame's edges, applies the changes
// queued since the last frame (fake pads, injected keys), pumps the device
// (SDL in windowed runs, nothing when the engine is headless) and plays the
// script commands due this frame; afterwards the state is stable for the
// rest of the frame. It also supplies the GUI pass with one key-down event
// per physical key press.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/input_device.h"
#include "engine/input/input_script.h"
#include "engine/input/virtual_buttons.h"

namespace eng {

class InputSystem : public EngineSystem {
 public:
  InputSystem();
  ~InputSystem() override;

  // Before every other system: everything else in the frame reads input.
  int order() const override { return -1000; }
  void BeginFrame() override;
  void CollectGuiEvents(std::vector<GuiEvent>& events) override;
  void Shutdown() override;

  // --- Scripts (see input_script.h for the syntax) --------------------
  // Replaces any running script; it starts with the next frame. On a bad or
  // unreadable script logs one error per problem ("FILE:LINE: ...") and
  // returns false, leaving the running script as it was.
  bool LoadScript(const std::string& path);
  bool LoadScriptText(const std::string& text, const std::string& sourceName = "script");
  // True while commands are left to play.
  bool scriptRunning() const { return scriptCursor_ < script_.commands.size(); }

  // --- Fake pads (tests) ------------------------------------------------
  // A pad that goes through the same mapping as SDL pads. Mapped pads take
  // PadControl / PadStick values; unmapped ones raw buttons, axes and a hat.
  // Every change takes effect in the next frame's input step, in call order.
  // Returns the pad's id.
  int ConnectFakePad(bool mapped = true);
  void SetFakePadControl(int pad, PadControl control, bool down);
  void SetFakePadStick(int pad, PadStick stick, int rawValue);
  void SetFakePadRawButton(int pad, int button, bool down);
  void SetFakePadRawAxis(int pad, int axis, int rawValue);
  void SetFakePadHat(int pad, int hatBits);
  void DisconnectFakePad(int pad);

  // --- Injection (tests, tools) -----------------------------------------
  // A key or pointer change that takes effect in the next frame's input step.
  void InjectKey(int keyCode, bool down);
  void InjectPointer(Vec2 windowPixels, bool down);

  // --- Reading (what Input forwards to) ---------------------------------
  bool key(int keyCode) const;
  bool keyDown(int keyCode) const;
  bool keyUp(int keyCode) const;
  bool anyKeyDown() const;
  // index 0..7 for "Axis1".."Axis8"; 0 otherwise.
  float axis(int index) const;
  void ResetInputAxes() { inputReset_ = true; }
  bool inputReset() const { return inputReset_; }
  VirtualButtons& virtualButtons() { return virtual_; }
  const PointerState& pointer() const { return pointer_; }
  int padCount() const { return pads_.count(); }

 private:
  void ApplyQueued();
  void PlayDueScriptCommands();
  void Apply(const ScriptCommand& c);
  PadRawState* FakePad(int pad, const char* what);
  void QueueFakePadState(int pad);

  std::unique_ptr<InputDevice> device_;
  KeyStates keys_;
  PointerState pointer_;
  PadSet pads_;
  VirtualButtons virtual_;
  std::array<float, kPadAxisCount> axes_{};
  bool inputReset_ = false;

  std::vector<std::function<void()>> queued_;
  std::map<int, PadRawState> fakePads_;
  int nextFakePadId_ = -1;  // SDL pad ids are never negative

  InputScript script_;
  size_t scriptCursor_ = 0;
  long long scriptFrame_ = 0;
  PadReading scriptPad_;
};

}  // namespace eng
