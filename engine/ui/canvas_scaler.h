#pragma once
// CanvasScaler: how a screen-space canvas's units relate to screen pixels.
//
//  - ConstantPixelSize: one canvas unit is scaleFactor pixels.
//  - ScaleWithScreenSize: the canvas is laid out as if the screen were
//    referenceResolution, scaled to the real screen. matchWidthOrHeight
//    blends (on a log scale) between fitting the width (0) and the height (1).
#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/reflect.h"

namespace eng {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

template <>
struct EnumNames<ScaleMode> {
  static constexpr std::pair<ScaleMode, const char*> values[] = {
      {ScaleMode::ConstantPixelSize, "ConstantPixelSize"}, {ScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"}};
};

class CanvasScaler : public Component {
  ENG_COMPONENT(CanvasScaler)
 public:
  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.field("uiScaleMode", &T::uiScaleMode);
    t.field("scaleFactor", &T::scaleFactor);
    t.field("referenceResolution", &T::referenceResolution);
    t.field("matchWidthOrHeight", &T::matchWidthOrHeight);
  }

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1;
  Vec2 referenceResolution{800, 600};
  float matchWidthOrHeight = 0;

  // Pixels per canvas unit on a screen of that size. Broken settings (a
  // non-positive factor or reference side) give 1, with one warning.
  float ScaleFor(int screenWidth, int screenHeight) const;

 private:
  mutable WarnOnce warned_;
};

}  // namespace eng
