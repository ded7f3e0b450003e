/*
 * Answers game code's input questions from the running engine's InputSystem, holding no state of
 * its own. Each call fetches the system anew and falls back to a neutral result when there is no
 * engine. Names are turned into key codes or axis indices here, so the system below works with
 * numbers except for the virtual buttons.
 */
#include "engine/input/input.h"

#include <cerrno>
#include <cstdlib>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input_system.h"

namespace eng {
namespace {

// The running engine's input, or null between engines (reads are then all
// "nothing pressed").
InputSystem* System() { return Engine::exists() ? &Engine::current().GetSystem<InputSystem>() : nullptr; }

// "Axis1".."Axis8" to 0..7, else -1.
int AxisIndex(const std::string& name) {
  // "Axis3" gives '3' - '1' = 2, while "Axis9", "Axis10" and "axis1" all give -1.
  if (name.size() != 5 || name.compare(0, 4, "Axis") != 0) return -1;
  char digit = name[4];
  return digit >= '1' && digit <= '8' ? digit - '1' : -1;
}

// "joystick button N" to the key of pad button N, else Key::None.
int RawPadButtonKey(const std::string& name) {
  static const std::string prefix = "joystick button ";
  // The size test also rejects the bare prefix; its empty number would pass the digit loop and be
  // read by atoi as button 0.
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return Key::None;
  std::string number = name.substr(prefix.size());
  // At most two characters go on, which keeps atoi far from overflow; "joystick button 7" passes
  // 7, but "007" is refused.
  if (number.size() > 2) return Key::None;
  for (char ch : number)
    if (ch < '0' || ch > '9') return Key::None;
  return PadButtonKey(std::atoi(number.c_str()));
}

}  // namespace

bool Input::GetKey(int keyCode) {
  auto* s = System();
  return s && s->key(keyCode);
}

bool Input::GetKeyDown(int keyCode) {
  auto* s = System();
  return s && s->keyDown(keyCode);
}

bool Input::GetKeyUp(int keyCode) {
  auto* s = System();
  return s && s->keyUp(keyCode);
}

bool Input::GetKey(const std::string& rawButtonName) {
  int key = RawPadButtonKey(rawButtonName);
  // Key names are tried only after the pad form has failed; ParseKey then delivers the code
  // through key.
  if (key == Key::None && !ParseKey(rawButtonName, key)) return false;
  return GetKey(key);
}

bool Input::anyKeyDown() {
  auto* s = System();
  return s && s->anyKeyDown();
}

float Input::GetAxis(const std::string& axisName) {
  auto* s = System();
  // An unknown name is passed on as -1, so axis() must accept that index and read it as 0.
  return s ? s->axis(AxisIndex(axisName)) : 0.0f;
}

float Input::GetAxisRaw(const std::string& axisName) { return GetAxis(axisName); }

void Input::ResetInputAxes() {
  if (auto* s = System()) s->ResetInputAxes();
}

void Input::PressVirtualButton(const std::string& name) {
  auto* s = System();
  // The warning is for a name that Press refuses; without an engine the call does nothing and logs
  // nothing.
  if (s && !s->virtualButtons().Press(name)) Log::Warning("input: no on-screen button '" + name + "'");
}

void Input::ReleaseVirtualButton(const std::string& name) {
  auto* s = System();
  if (s && !s->virtualButtons().Release(name)) Log::Warning("input: no on-screen button '" + name + "'");
}

bool Input::GetVirtualButton(const std::string& name) {
  auto* s = System();
  // The reset test hides the button whatever state virtualButtons() holds for it, and the two edge
  // reads below must repeat it to agree with this one.
  return s && !s->inputReset() && s->virtualButtons().held(name);
}

bool Input::GetVirtualButtonDown(const std::string& name) {
  auto* s = System();
  return s && !s->inputReset() && s->virtualButtons().wentDown(name);
}

bool Input::GetVirtualButtonUp(const std::string& name) {
  auto* s = System();
  return s && !s->inputReset() && s->virtualButtons().wentUp(name);
}

Vec2 Input::pointerPosition() {
  auto* s = System();
  return s ? s->pointer().position() : Vec2{};
}

bool Input::pointerDown() {
  auto* s = System();
  // Unlike the virtual button reads, the pointer reads make no inputReset() test, which lets a
  // click in progress finish.
  return s && s->pointer().wentDown();
}

bool Input::pointerUp() {
  auto* s = System();
  return s && s->pointer().wentUp();
}

bool Input::pointerHeld() {
  auto* s = System();
  return s && s->pointer().held();
}

}  // namespace eng
