#pragma once
// The windowed-mode input device: drains SDL's event queue once per frame,
// offers every event to the SdlEventHub listeners, turns SDL_QUIT into a quit
// request, and feeds keyboard, mouse, touch and pads into the input state.
//
// Pads come through SDL's GameController API (SDL's mapping database, which
// honours SDL_GAMECONTROLLERCONFIG and SDL_GAMECONTROLLERCONFIG_FILE) with
// hot-plug; a pad SDL has no mapping for is read as a raw joystick.
//
// Only the events and game-controller subsystems are initialised here; video
// belongs to the renderer.
#include <SDL2/SDL.h>

#include <map>

#include "engine/input/input_device.h"

namespace eng {

class SdlInputDevice : public InputDevice {
 public:
  SdlInputDevice();
  ~SdlInputDevice() override;
  SdlInputDevice(const SdlInputDevice&) = delete;
  SdlInputDevice& operator=(const SdlInputDevice&) = delete;

  void Pump(InputSinks& sinks) override;

 private:
  struct OpenPad {
    SDL_GameController* controller = nullptr;  // set for mapped pads
    SDL_Joystick* joystick = nullptr;          // set for raw joysticks
    PadRawState raw;
  };
  void Handle(const SDL_Event& e, InputSinks& sinks);
  void HandleKey(const SDL_KeyboardEvent& e, InputSinks& sinks);
  void HandleMouse(const SDL_Event& e, InputSinks& sinks);
  void HandleTouch(const SDL_TouchFingerEvent& e, InputSinks& sinks);
  void HandlePad(const SDL_Event& e, InputSinks& sinks);
  void OpenDevice(int deviceIndex, InputSinks& sinks);
  void CloseDevice(SDL_JoystickID id, InputSinks& sinks);
  void ReadWholeState(OpenPad& pad);
  OpenPad* Find(SDL_JoystickID id);

  Uint32 subsystems_ = 0;  // what this device initialised and must quit
  std::map<SDL_JoystickID, OpenPad> pads_;
};

}  // namespace eng
