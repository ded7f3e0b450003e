#pragma once
// CameraExtents: the level camera's half-width and half-height in world
// units, shared by the camera and its borders.
//
// The half-height is always 1. The half-width follows the screen's aspect but
// never exceeds the cap, so a wide screen does not let the player see past a
// view block more than a 4:3 screen would.
namespace CameraExtents {

// 4/3 in single precision: the widest half-width the game allows.
inline constexpr float kSizeTarget = 4.0f / 3.0f;
inline constexpr float kHalfHeight = 1.0f;

struct HalfSize {
  float x = kSizeTarget;
  float y = kHalfHeight;
};

// From a screen of width x height pixels: x = min(aspect, sizeTarget) when the
// aspect is below the cap (the cap otherwise), y = 1. A screen with no height
// counts as the cap's aspect.
HalfSize ForScreen(int width, int height, float sizeTarget);
// The same for the platform's current screen.
HalfSize ForCurrentScreen(float sizeTarget);

}  // namespace CameraExtents
