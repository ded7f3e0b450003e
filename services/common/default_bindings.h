#pragma once
// The bindings a first start gives the eight virtual buttons, by button index
// (MainConsts::VirtualBtnNames order). Key codes are the engine's numbering;
// pad buttons are 330 + n.
#include <array>
#include <cstdint>

#include "services/common/main_consts.h"

namespace DefaultBindings {

// LeftArrow, RightArrow, UpArrow, DownArrow, W, Q, RightShift, Return.
inline constexpr std::array<std::int32_t, MainConsts::VirtualBtnCount> keyboardKeys = {276, 275, 273, 274,
                                                                                       119, 113, 303, 13};
// None for the directions (the stick drives them), then JoystickButton2, 3, 8, 9.
inline constexpr std::array<std::int32_t, MainConsts::VirtualBtnCount> gamepadKeys = {0, 0, 0, 0, 332, 333, 338, 339};
// The first stick for the directions, no axis for the rest.
inline constexpr std::array<const char*, MainConsts::VirtualBtnCount> gamepadAxis = {"1-", "1+", "2-", "2+",
                                                                                     "",   "",   "",   ""};

}  // namespace DefaultBindings
