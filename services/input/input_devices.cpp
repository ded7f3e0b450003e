/*
 * Forwards each device question straight to eng::Input and keeps no state of its own, so input
 * logic written against the interface needs no engine calls.
 */
#include "services/input/input_devices.h"

#include "engine/input/input.h"

namespace {

class EngineInputDevices final : public InputDevices {
 public:
  bool GetKey(int keyCode) const override { return eng::Input::GetKey(keyCode); }
  bool GetKeyDown(int keyCode) const override { return eng::Input::GetKeyDown(keyCode); }
  bool GetKeyUp(int keyCode) const override { return eng::Input::GetKeyUp(keyCode); }
  float GetAxis(const std::string& axisName) const override { return eng::Input::GetAxis(axisName); }
  bool GetButton(const std::string& name) const override { return eng::Input::GetVirtualButton(name); }
  bool GetButtonDown(const std::string& name) const override { return eng::Input::GetVirtualButtonDown(name); }
  bool GetButtonUp(const std::string& name) const override { return eng::Input::GetVirtualButtonUp(name); }
};

}  // namespace

const InputDevices& InputDevices::Engine() {
  // One instance, built on first call and shared; callers such as ModelInput may hold its address
  // without owning it.
  static const EngineInputDevices engine;
  return engine;
}
