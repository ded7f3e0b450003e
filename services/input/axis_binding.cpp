/*
 * Turns a stored axis text into an axis name and a direction, and tests a reading against the
 * press threshold in that direction.
 */
#include "services/input/axis_binding.h"

#include "services/common/main_consts.h"

std::optional<AxisBinding> AxisBinding::Parse(const std::string& text) {
  // Also keeps back() off an empty string.
  if (text.size() < 2) return std::nullopt;
  const char signChar = text.back();
  if (signChar != '+' && signChar != '-') return std::nullopt;
  const std::string number = text.substr(0, text.size() - 1);
  // Canonical decimal only: the axis name is built from the text itself.
  if (number.size() != 1 || number[0] < '0' + FirstAxis || number[0] > '0' + LastAxis) return std::nullopt;
  // "2-" becomes the axis name ending in 2 with sign -1.
  return AxisBinding{std::string(MainConsts::Consts::AxisName) + number, signChar == '+' ? 1 : -1};
}

bool AxisBinding::IsPressed(float axisValue) const {
  const float force = MainConsts::Consts::AxisPressForce;
  return sign > 0 ? axisValue >= force : axisValue <= -force;
}
