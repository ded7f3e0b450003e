#pragma once
// How one pad's raw controls become the game's pad buttons 0..19 and axes
// 1..8. SDL pads, the fake pads of tests and nothing else go through here, so
// a test that drives a fake pad exercises exactly the mapping players get.
#include <array>
#include <vector>

#include "engine/input/key_codes.h"

namespace eng {

// The controls of a pad that SDL's GameController database maps, numbered as
// SDL numbers them (SDL_GameControllerButton). Names are positions on the
// pad, not labels: the SDL device asks SDL for positional buttons.
enum class PadControl {
  South, East, West, North, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
  DpadUp, DpadDown, DpadLeft, DpadRight, Misc1, Paddle1, Paddle2, Paddle3, Paddle4, Touchpad,
  Count
};
// The analogue controls, numbered as SDL_GameControllerAxis. Sticks read
// -32768..32767 with up negative; triggers 0..32767.
enum class PadStick { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight, Count };

inline constexpr int kPadControlCount = static_cast<int>(PadControl::Count);
inline constexpr int kPadStickCount = static_cast<int>(PadStick::Count);
inline constexpr int kPadAxisCount = 8;  // "Axis1".."Axis8"

// A trigger pressed beyond this fraction also reads as its pad button (6, 7).
inline constexpr float kTriggerButtonThreshold = 0.5f;

// Hat bits of a raw joystick, as SDL reports them.
enum PadHatBits { kHatUp = 1, kHatRight = 2, kHatDown = 4, kHatLeft = 8 };

// What the device knows about one pad.
struct PadRawState {
  // True when SDL has a GameController mapping for the pad; otherwise only
  // the raw joystick fields below are used.
  bool mapped = true;
  std::array<bool, kPadControlCount> controls{};
  std::array<int, kPadStickCount> sticks{};
  // Raw joystick: button n is pad button n, axis i is "Axis" + (i + 1) for
  // the first six axes, the first hat drives the d-pad axes 7 and 8.
  std::vector<bool> rawButtons;
  std::vector<int> rawAxes;
  int hat = 0;
};

// The game's view of one pad.
struct PadReading {
  std::array<bool, kPadButtonCount> buttons{};
  std::array<float, kPadAxisCount> axes{};  // index 0 is "Axis1"
};

// raw / 32767, clamped to -1..1.
float NormalizePadAxis(int raw);
PadReading ReadPad(const PadRawState& raw);

}  // namespace eng
