/*
 * Compares Platform's size with the remembered one; that starts at 0 x 0, which Platform never
 * reports.
 */
#include "engine/platform/screen_size_watch.h"

#include "engine/platform/platform.h"

namespace eng {

bool ScreenSizeWatch::Changed() {
  const int width = Platform::screenWidth(), height = Platform::screenHeight();
  if (width == width_ && height == height_) return false;
  width_ = width;
  height_ = height;
  return true;
}

}  // namespace eng
