#pragma once
// A source of device events (SDL, or nothing in headless runs). The input
// system calls Pump once per frame, in the input step; the device turns what
// happened since the last call into changes of the sinks, in order.
#include "engine/input/key_states.h"
#include "engine/input/pad_set.h"
#include "engine/input/pointer_state.h"

namespace eng {

struct InputSinks {
  KeyStates& keys;
  PointerState& pointer;
  PadSet& pads;
};

class InputDevice {
 public:
  virtual ~InputDevice() = default;
  virtual void Pump(InputSinks& sinks) = 0;
};

// Headless runs: no devices at all, only scripts and fake pads.
class NullInputDevice : public InputDevice {
 public:
  void Pump(InputSinks&) override {}
};

}  // namespace eng
