#pragma once
// LevelRect: the size of a level rectangle (view block, gate, parallax box).
//
// A level rectangle is an object with a RectTransform whose sizeDelta is its
// size in rectangle units, 100 to one world unit: its object has world scale
// 0.01, so half its width in world units is sizeDelta.x / 200. Level
// rectangles sit outside any canvas, so no layout pass resizes them and the
// size is read straight from sizeDelta. Its position is the object's world
// position, the rectangle's centre.
#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace LevelRect {

// Rectangle units per world unit, doubled: the divisor that turns a width or
// height into a half-width or half-height in world units.
inline constexpr float kHalfSizeDivisor = 200;

// The rectangle's size in rectangle units, or nothing (with a warning naming
// `user`) when the object is missing or carries no RectTransform.
std::optional<eng::Vec2> SizeOf(const eng::GameObject* rect, const std::string& user);

}  // namespace LevelRect
