#pragma once
// Device input as game code reads it. All state is per frame: computed in the
// first step of the frame from the devices (SDL, or in headless runs the
// scripted source) and stable for the rest of the frame.
//
// Keys are integers of one fixed numbering (see key_codes.h); pad buttons
// are keys 330 + n ("JoystickButton0".."JoystickButton19"). A key pressed and
// released within one frame reports both edges in that frame.
//
// The state lives in the engine's InputSystem (input_system.h), made on the
// first call here; the game makes it at start-up so that the very first
// frame already pumps the devices. Without an engine every read is
// "nothing pressed".
#include <string>

#include "engine/core/math.h"

namespace eng {

class Input {
 public:
  // Keyboard keys and pad buttons by key code.
  static bool GetKey(int keyCode);
  static bool GetKeyDown(int keyCode);
  static bool GetKeyUp(int keyCode);
  // Raw pad buttons by name "joystick button " + n (any pad); a key name
  // from key_codes.h ("Space") works too. Anything else reads false.
  static bool GetKey(const std::string& rawButtonName);
  // A key, a mouse button, a pad button or a touch went down this frame.
  static bool anyKeyDown();
  // "Axis1".."Axis8", -1..1, the largest magnitude over all pads. An
  // undefined name reads 0. Values are raw / 32767 with no dead zone or
  // smoothing, so GetAxisRaw reads the same; the game applies its own dead
  // zone where it wants one.
  static float GetAxis(const std::string& axisName);
  static float GetAxisRaw(const std::string& axisName);
  // For the rest of this frame every axis reads 0 and nothing reads held or
  // pressed: keys, pad buttons, anyKeyDown and the virtual buttons. The
  // pointer and the GUI pass's key events are left alone, so a click that
  // started before still completes in the UI.
  static void ResetInputAxes();

  // On-screen virtual buttons ("Left", "Right", "Up", "Down", "Jump", "Fire",
  // "Select", "Start"). Edges made during frame N are reported during the
  // whole of frame N+1; the held state changes at once; a press while held is
  // ignored.
  static void PressVirtualButton(const std::string& name);
  static void ReleaseVirtualButton(const std::string& name);
  static bool GetVirtualButton(const std::string& name);
  static bool GetVirtualButtonDown(const std::string& name);
  static bool GetVirtualButtonUp(const std::string& name);

  // Pointer (mouse or first touch) in window pixels, origin top left, as SDL
  // reports them. The left mouse button is also key Key::Mouse0.
  static Vec2 pointerPosition();
  static bool pointerDown();      // went down this frame
  static bool pointerUp();        // went up this frame
  static bool pointerHeld();
};

}  // namespace eng
