#pragma once
// IntefaceLevelSettings: keeps an interface canvas inside narrow screens.
//
// At its start step, when the screen's width / height (in single precision)
// is below 4/3, the canvas scaler's match is set to 0, so the canvas scales
// by the screen width alone and its panels stay inside the frame; at 4/3 and
// above the scene's match stays. It acts only then: a later change of the
// screen's shape does not reach it. Without a scaler it warns and does
// nothing.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"
#include "engine/ui/canvas_scaler.h"

class IntefaceLevelSettings : public eng::Component {
  ENG_COMPONENT(IntefaceLevelSettings)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("canvasScaler", &T::canvasScaler);
  }

  void Start() override;

  // True when a screen of that size is narrower than 4/3, the ratio taken in
  // single precision (1024x768 is not; 1280x1024 is).
  static bool IsNarrow(int screenWidth, int screenHeight);

  eng::Ref<eng::CanvasScaler> canvasScaler;  // the interface canvas's scaler
};
