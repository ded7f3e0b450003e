#include "engine/input/pad_mapping.h"

#include <algorithm>

namespace eng {
namespace {

// Pad button number of each mapped control; -1 where the control drives an
// axis instead (the d-pad) or has no button.
constexpr std::array<int, kPadControlCount> kButtonOfControl = {
    1,   // South
    2,   // East
    0,   // West
    3,   // North
    8,   // Back
    12,  // Guide
    9,   // Start
    10,  // LeftStick
    11,  // RightStick
    4,   // LeftShoulder
    5,   // RightShoulder
    -1,  // DpadUp
    -1,  // DpadDown
    -1,  // DpadLeft
    -1,  // DpadRight
    13,  // Misc1
    14,  // Paddle1
    15,  // Paddle2
    16,  // Paddle3
    17,  // Paddle4
    18,  // Touchpad
};

float DirectionAxis(bool negative, bool positive) { return (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f); }

PadReading ReadMapped(const PadRawState& raw) {
  PadReading r;
  for (int c = 0; c < kPadControlCount; ++c)
    if (raw.controls[c] && kButtonOfControl[c] >= 0) r.buttons[kButtonOfControl[c]] = true;
  for (int s = 0; s < kPadStickCount; ++s) r.axes[s] = NormalizePadAxis(raw.sticks[s]);
  // Triggers rest at 0 and only ever pull one way.
  r.axes[4] = std::max(0.0f, r.axes[4]);
  r.axes[5] = std::max(0.0f, r.axes[5]);
  r.buttons[6] = r.axes[4] > kTriggerButtonThreshold;
  r.buttons[7] = r.axes[5] > kTriggerButtonThreshold;
  auto on = [&](PadControl c) { return raw.controls[static_cast<int>(c)]; };
  r.axes[6] = DirectionAxis(on(PadControl::DpadLeft), on(PadControl::DpadRight));
  r.axes[7] = DirectionAxis(on(PadControl::DpadUp), on(PadControl::DpadDown));
  return r;
}

PadReading ReadJoystick(const PadRawState& raw) {
  PadReading r;
  int buttons = std::min<int>(static_cast<int>(raw.rawButtons.size()), kPadButtonCount);
  for (int b = 0; b < buttons; ++b) r.buttons[b] = raw.rawButtons[b];
  int axes = std::min<int>(static_cast<int>(raw.rawAxes.size()), 6);
  for (int a = 0; a < axes; ++a) r.axes[a] = NormalizePadAxis(raw.rawAxes[a]);
  r.axes[6] = DirectionAxis(raw.hat & kHatLeft, raw.hat & kHatRight);
  r.axes[7] = DirectionAxis(raw.hat & kHatUp, raw.hat & kHatDown);
  return r;
}

}  // namespace

float NormalizePadAxis(int raw) { return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f); }

PadReading ReadPad(const PadRawState& raw) { return raw.mapped ? ReadMapped(raw) : ReadJoystick(raw); }

}  // namespace eng
