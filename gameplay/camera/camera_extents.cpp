/*
 * Turns a pixel size into the camera's half-extents: the half-height is fixed and only the
 * half-width depends on the screen.
 */
#include "gameplay/camera/camera_extents.h"

#include "engine/platform/platform.h"

namespace CameraExtents {

HalfSize ForScreen(int width, int height, float sizeTarget) {
  HalfSize out;
  out.y = kHalfHeight;
  if (height <= 0) {
    out.x = sizeTarget;
    return out;
  }
  // The casts keep the fraction: 1080 x 1920 gives 0.5625, where integer division would give 0.
  float aspect = static_cast<float>(width) / static_cast<float>(height);
  out.x = aspect < sizeTarget ? aspect : sizeTarget;
  return out;
}

HalfSize ForCurrentScreen(float sizeTarget) {
  return ForScreen(eng::Platform::screenWidth(), eng::Platform::screenHeight(), sizeTarget);
}

}  // namespace CameraExtents
