/*
 * Takes SDL events from the queue to the input state. Pump polls each event, offers it to the
 * hub's listeners and passes what they leave to Handle, which sorts it by type. Keys, mouse and
 * touch go straight to the sinks, while pads keep a raw copy of their state in pads_: an event
 * changes one value in that copy, and the whole copy is then sent on. Pads are keyed by SDL's
 * instance id, both here and in the sink.
 */
#include "engine/input/sdl_input_device.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/sdl_event_hub.h"
#include "engine/input/sdl_key_map.h"

namespace eng {
namespace {

// HandlePad and ReadWholeState index controls and sticks with SDL's own numbers, so both enums
// must keep SDL's order. The count checks stop the build if SDL's lists and ours differ in length.
static_assert(static_cast<int>(PadControl::South) == SDL_CONTROLLER_BUTTON_A);
static_assert(static_cast<int>(PadControl::DpadRight) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
static_assert(kPadControlCount == SDL_CONTROLLER_BUTTON_MAX);
static_assert(static_cast<int>(PadStick::TriggerRight) == SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
static_assert(kPadStickCount == SDL_CONTROLLER_AXIS_MAX);
static_assert(kHatUp == SDL_HAT_UP && kHatRight == SDL_HAT_RIGHT && kHatDown == SDL_HAT_DOWN && kHatLeft == SDL_HAT_LEFT);

// Touch positions come normalised to the window; the pointer is in pixels.
Vec2 FingerToWindowPixels(const SDL_TouchFingerEvent& e) {
  // The event may name no window, so the window with mouse focus and then the one with keyboard
  // focus stand in. With none of them the size stays 0 and the touch lands at (0, 0). In a window
  // 800 wide, x = 0.25 becomes 200.
  SDL_Window* window = SDL_GetWindowFromID(e.windowID);
  if (!window) window = SDL_GetMouseFocus();
  if (!window) window = SDL_GetKeyboardFocus();
  int w = 0, h = 0;
  if (window) SDL_GetWindowSize(window, &w, &h);
  return {e.x * static_cast<float>(w), e.y * static_cast<float>(h)};
}

}  // namespace

SdlInputDevice::SdlInputDevice() {
  // Positional face buttons: "south" is the bottom button on every pad,
  // whatever its label says (Nintendo pads swap A and B otherwise).
  SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
  // On failure subsystems_ stays 0, which makes Pump return at once and leaves the destructor
  // nothing to quit.
  if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
    Log::Warning(std::string("input: SDL events unavailable: ") + SDL_GetError());
    return;
  }
  subsystems_ |= SDL_INIT_EVENTS;
  // A failure here costs only the pads: the events bit is already set, so Pump still delivers
  // keyboard, mouse and touch. This subsystem also brings up SDL's joystick subsystem, which the
  // raw pads need.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    Log::Warning(std::string("input: game controllers unavailable: ") + SDL_GetError());
    return;
  }
  subsystems_ |= SDL_INIT_GAMECONTROLLER;
  // Pads already plugged in are announced by SDL as added events on the
  // first pump, like pads plugged in later.
}

SdlInputDevice::~SdlInputDevice() {
  // Handles are closed while their subsystem is still running; quitting it first would leave these
  // calls with dead pointers. Each pad has just one of the two handles set.
  for (auto& [id, pad] : pads_) {
    if (pad.controller) SDL_GameControllerClose(pad.controller);
    if (pad.joystick) SDL_JoystickClose(pad.joystick);
  }
  pads_.clear();
  if (subsystems_) SDL_QuitSubSystem(subsystems_);
}

void SdlInputDevice::Pump(InputSinks& sinks) {
  if (!(subsystems_ & SDL_INIT_EVENTS)) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    // Comes before Dispatch, so a listener that consumes the event cannot hold back the quit
    // request.
    if (e.type == SDL_QUIT && Engine::exists()) Engine::current().RequestQuit();
    if (SdlEventHub::Dispatch(e)) continue;
    Handle(e, sinks);
  }
}

void SdlInputDevice::Handle(const SDL_Event& e, InputSinks& sinks) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      HandleKey(e.key, sinks);
      break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      HandleMouse(e, sinks);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      HandleTouch(e.tfinger, sinks);
      break;
    // Anything not handled above ends up here, including events that have nothing to do with pads;
    // HandlePad ignores types it does not know.
    default:
      HandlePad(e, sinks);
      break;
  }
}

void SdlInputDevice::HandleKey(const SDL_KeyboardEvent& e, InputSinks& sinks) {
  if (e.repeat) return;  // one event per physical press
  int key = KeyFromSdl(e.keysym.sym);
  // Keys without a game code stop here, so the sinks never see Key::None from the keyboard.
  if (key == Key::None) return;
  if (e.type == SDL_KEYDOWN) sinks.keys.Press(key);
  else sinks.keys.Release(key);
}

void SdlInputDevice::HandleMouse(const SDL_Event& e, InputSinks& sinks) {
  if (e.type == SDL_MOUSEMOTION) {
    if (e.motion.which == SDL_TOUCH_MOUSEID) return;  // touches arrive as fingers
    sinks.pointer.Move({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
    return;
  }
  const SDL_MouseButtonEvent& b = e.button;
  if (b.which == SDL_TOUCH_MOUSEID) return;
  Vec2 at{static_cast<float>(b.x), static_cast<float>(b.y)};
  bool down = e.type == SDL_MOUSEBUTTONDOWN;
  int key = MouseKeyFromSdl(b.button);
  if (down) sinks.keys.Press(key);
  else sinks.keys.Release(key);
  // Every button has been reported as a key by now; only the left one also drives the pointer.
  if (b.button != SDL_BUTTON_LEFT) return;
  if (down) sinks.pointer.Press(at);
  else sinks.pointer.Release(at);
}

void SdlInputDevice::HandleTouch(const SDL_TouchFingerEvent& e, InputSinks& sinks) {
  Vec2 at = FingerToWindowPixels(e);
  if (e.type == SDL_FINGERDOWN) sinks.pointer.FingerDown(e.fingerId, at);
  else if (e.type == SDL_FINGERUP) sinks.pointer.FingerUp(e.fingerId, at);
  else sinks.pointer.FingerMove(e.fingerId, at);
}

void SdlInputDevice::HandlePad(const SDL_Event& e, InputSinks& sinks) {
  switch (e.type) {
    // SDL sends the joystick added and removed events for mapped pads too, so these two cases
    // cover both kinds of pad.
    case SDL_JOYDEVICEADDED:
      OpenDevice(e.jdevice.which, sinks);
      return;
    case SDL_JOYDEVICEREMOVED:
      CloseDevice(e.jdevice.which, sinks);
      return;
    case SDL_CONTROLLERDEVICEREMAPPED:
      // A new mapping can give the same physical button another meaning, so the stored values are
      // all read again instead of waiting for the next events.
      if (OpenPad* pad = Find(e.cdevice.which)) {
        ReadWholeState(*pad);
        sinks.pads.SetRaw(e.cdevice.which, pad->raw, sinks.keys);
      }
      return;
    default:
      break;
  }
  OpenPad* pad = nullptr;
  SDL_JoystickID id = -1;
  bool changed = false;
  // Guards the array writes below, since the index comes from the event. For raw joysticks the
  // limit is the size that ReadWholeState set when the pad was opened.
  auto within = [](int i, size_t n) { return i >= 0 && static_cast<size_t>(i) < n; };
  switch (e.type) {
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      id = e.cbutton.which;
      pad = Find(id);
      if (pad && pad->controller && within(e.cbutton.button, pad->raw.controls.size())) {
        pad->raw.controls[e.cbutton.button] = e.type == SDL_CONTROLLERBUTTONDOWN;
        changed = true;
      }
      break;
    case SDL_CONTROLLERAXISMOTION:
      id = e.caxis.which;
      pad = Find(id);
      if (pad && pad->controller && within(e.caxis.axis, pad->raw.sticks.size())) {
        pad->raw.sticks[e.caxis.axis] = e.caxis.value;
        changed = true;
      }
      break;
    // Joystick events also arrive for mapped pads; only raw joysticks use them.
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
      id = e.jbutton.which;
      pad = Find(id);
      if (pad && !pad->controller && within(e.jbutton.button, pad->raw.rawButtons.size())) {
        pad->raw.rawButtons[e.jbutton.button] = e.type == SDL_JOYBUTTONDOWN;
        changed = true;
      }
      break;
    case SDL_JOYAXISMOTION:
      id = e.jaxis.which;
      pad = Find(id);
      if (pad && !pad->controller && within(e.jaxis.axis, pad->raw.rawAxes.size())) {
        pad->raw.rawAxes[e.jaxis.axis] = e.jaxis.value;
        changed = true;
      }
      break;
    case SDL_JOYHATMOTION:
      id = e.jhat.which;
      pad = Find(id);
      // Only the first hat is kept, matching the single hat field of PadRawState.
      if (pad && !pad->controller && e.jhat.hat == 0) {
        pad->raw.hat = e.jhat.value;
        changed = true;
      }
      break;
    default:
      break;
  }
  // changed is set only in branches that found a pad, so pad is not null here. The full state is
  // sent even though a single value changed.
  if (changed) sinks.pads.SetRaw(id, pad->raw, sinks.keys);
}

void SdlInputDevice::OpenDevice(int deviceIndex, InputSinks& sinks) {
  // The added event carries a device index, which shifts as pads come and go, while all later
  // events carry the instance id. The id is therefore looked up first and used as the key.
  SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  if (id < 0 || Find(id)) return;  // gone again, or announced twice
  OpenPad pad;
  if (SDL_IsGameController(deviceIndex)) {
    pad.controller = SDL_GameControllerOpen(deviceIndex);
  } else {
    pad.joystick = SDL_JoystickOpen(deviceIndex);
  }
  if (!pad.controller && !pad.joystick) {
    Log::Warning(std::string("input: cannot open pad: ") + SDL_GetError());
    return;
  }
  // Reading the state before the first SetRaw makes buttons already held at connection count as
  // pressed, without waiting for an event.
  ReadWholeState(pad);
  const char* name = pad.controller ? SDL_GameControllerName(pad.controller) : SDL_JoystickName(pad.joystick);
  Log::Info(std::string("input: pad connected: ") + (name ? name : "unnamed") +
            (pad.controller ? "" : " (no mapping, raw buttons)"));
  // Copies the handles into the map, which owns them from here on; CloseDevice or the destructor
  // closes them.
  auto& stored = pads_[id] = pad;
  sinks.pads.SetRaw(id, stored.raw, sinks.keys);
}

void SdlInputDevice::CloseDevice(SDL_JoystickID id, InputSinks& sinks) {
  auto it = pads_.find(id);
  if (it == pads_.end()) return;
  if (it->second.controller) SDL_GameControllerClose(it->second.controller);
  if (it->second.joystick) SDL_JoystickClose(it->second.joystick);
  pads_.erase(it);
  // Removing the pad from the sink also releases the buttons it was holding, which would otherwise
  // stay down because no more events come for it.
  sinks.pads.Remove(id, sinks.keys);
  Log::Info("input: pad disconnected");
}

void SdlInputDevice::ReadWholeState(OpenPad& pad) {
  PadRawState& raw = pad.raw;
  // Starts from defaults so that nothing from an earlier read survives.
  raw = PadRawState{};
  if (pad.controller) {
    raw.mapped = true;
    for (int c = 0; c < kPadControlCount; ++c)
      raw.controls[c] = SDL_GameControllerGetButton(pad.controller, static_cast<SDL_GameControllerButton>(c));
    for (int s = 0; s < kPadStickCount; ++s)
      raw.sticks[s] = SDL_GameControllerGetAxis(pad.controller, static_cast<SDL_GameControllerAxis>(s));
    return;
  }
  raw.mapped = false;
  int buttons = SDL_JoystickNumButtons(pad.joystick), axes = SDL_JoystickNumAxes(pad.joystick);
  // SDL reports a failed count as a negative number; that gives an empty vector here, and the
  // loops below then do not run.
  raw.rawButtons.resize(buttons > 0 ? buttons : 0);
  raw.rawAxes.resize(axes > 0 ? axes : 0);
  for (int b = 0; b < buttons; ++b) raw.rawButtons[b] = SDL_JoystickGetButton(pad.joystick, b);
  for (int a = 0; a < axes; ++a) raw.rawAxes[a] = SDL_JoystickGetAxis(pad.joystick, a);
  raw.hat = SDL_JoystickNumHats(pad.joystick) > 0 ? SDL_JoystickGetHat(pad.joystick, 0) : 0;
}

// The pointer leads into pads_ and holds until that pad is erased; adding other pads does not move
// it.
SdlInputDevice::OpenPad* SdlInputDevice::Find(SDL_JoystickID id) {
  auto it = pads_.find(id);
  return it == pads_.end() ? nullptr : &it->second;
}

}  // namespace eng
