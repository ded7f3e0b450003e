#pragma once
// InputDevices: the device reads of the input service, behind a seam so the
// mapping and dispatch logic can be driven by a scripted fake in tests. The
// engine's implementation reads eng::Input; all answers are per frame.
#include <string>

class InputDevices {
 public:
  virtual ~InputDevices() = default;
  // Keyboard keys and pad buttons by key code (pad button n is 330 + n).
  virtual bool GetKey(int keyCode) const = 0;
  virtual bool GetKeyDown(int keyCode) const = 0;
  virtual bool GetKeyUp(int keyCode) const = 0;
  // A pad axis by name ("Axis1".."Axis8"), -1..1; other names read 0.
  virtual float GetAxis(const std::string& axisName) const = 0;
  // The on-screen button of a virtual name.
  virtual bool GetButton(const std::string& virtualName) const = 0;
  virtual bool GetButtonDown(const std::string& virtualName) const = 0;
  virtual bool GetButtonUp(const std::string& virtualName) const = 0;

  // Reads eng::Input; lives for the run.
  static const InputDevices& Engine();
};
