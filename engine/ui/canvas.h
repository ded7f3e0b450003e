#pragma once
// Canvas: the root of a tree of UI elements.
//
//  - ScreenSpaceOverlay: laid out over the whole game screen (scaled by a
//    CanvasScaler on the same object) and drawn on top of the world, lower
//    sortingOrder first, ties in hierarchy order.
//  - WorldSpace: the canvas object's RectTransform (sizeDelta around its
//    pivot) placed in the world by its Transform, seen through the main
//    camera and drawn among the world sprites by sortingOrder: after every
//    sprite of its order, before the sprites of a higher one.
// Elements draw and take hits in hierarchy pre-order: later siblings are on
// top of earlier ones and children on top of their parent.
//
// A Canvas inside another canvas is part of the outer one (its renderMode and
// sortingOrder are not used); a disabled one hides its subtree.
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace eng {

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

template <>
struct EnumNames<RenderMode> {
  static constexpr std::pair<RenderMode, const char*> values[] = {
      {RenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"}, {RenderMode::WorldSpace, "WorldSpace"}};
};

class Canvas : public Component {
  ENG_COMPONENT(Canvas)
 public:
  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.field("renderMode", &T::renderMode);
    t.field("sortingOrder", &T::sortingOrder);
  }

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;

  // True when no ancestor carries a Canvas.
  bool isRootCanvas() const;
  // Screen pixels per canvas unit: the CanvasScaler's factor for the current
  // resolution; 1 without an enabled scaler and for world-space canvases.
  float scaleFactor() const;

  // Makes sure the UI system is running once a canvas exists.
  void Awake() override;
};

}  // namespace eng
