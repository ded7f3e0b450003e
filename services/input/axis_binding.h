#pragma once
// AxisBinding: a stored axis binding text ("1-", "2+", "") read as the pad
// axis to sample and the direction that counts as pressed.
//
// Only the axes the platform defines ("Axis1".."Axis8") can be bound. Any
// other text (no sign, "9+", "01-", "x+") binds nothing and so never counts
// as pressed; it is not an error, because a hand-edited file may hold it.
#include <optional>
#include <string>

struct AxisBinding {
  static constexpr int FirstAxis = 1;
  static constexpr int LastAxis = 8;

  std::string axisName;  // "Axis" + number
  int sign = 0;          // +1 or -1

  // The binding of text, or nothing when it names no defined axis.
  static std::optional<AxisBinding> Parse(const std::string& text);

  // Past the press threshold in the bound direction (both bounds inclusive:
  // exactly 0.5 or -0.5 counts as pressed).
  bool IsPressed(float axisValue) const;
};
