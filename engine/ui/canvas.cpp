/*
 * Works out how many screen pixels one canvas unit covers. Canvas::scaleFactor takes the render
 * system's size, or the default size when there is no such system, and passes it to the
 * CanvasScaler on the same object, whose ScaleFor turns it into a factor. Registration of the
 * scaler and group components is done here too.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/render/render_system.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_system.h"

namespace eng {

ENG_REGISTER_COMPONENT(Canvas);
ENG_REGISTER_COMPONENT(CanvasScaler);
ENG_REGISTER_COMPONENT(CanvasGroup);

bool Canvas::isRootCanvas() const {
  // Begins at the parent, so the canvas does not count itself.
  for (GameObject* o = gameObject() ? gameObject()->parent() : nullptr; o; o = o->parent())
    if (o->GetComponent<Canvas>()) return false;
  return true;
}

float Canvas::scaleFactor() const {
  if (renderMode == RenderMode::WorldSpace || !gameObject()) return 1;
  auto* scaler = gameObject()->GetComponent<CanvasScaler>();
  if (!scaler || !scaler->isActiveAndEnabled()) return 1;
  int w = RenderSystem::kDefaultWidth, h = RenderSystem::kDefaultHeight;
  if (auto* r = Engine::current().FindSystem<RenderSystem>()) {
    w = r->width();
    h = r->height();
  }
  return scaler->ScaleFor(w, h);
}

void Canvas::Awake() { Engine::current().GetSystem<UiSystem>(); }

float CanvasScaler::ScaleFor(int screenWidth, int screenHeight) const {
  auto broken = [&](const char* why) {
    warned_("CanvasScaler on '" + name() + "': " + why + "; using scale 1");
    return 1.0f;
  };
  if (uiScaleMode == ScaleMode::ConstantPixelSize) {
    // The negated comparison also catches NaN, which fails every comparison; infinity needs the
    // second test.
    if (!(scaleFactor > 0) || !std::isfinite(scaleFactor)) return broken("scaleFactor must be positive");
    return scaleFactor;
  }
  if (!(referenceResolution.x > 0) || !(referenceResolution.y > 0))
    return broken("referenceResolution must be positive");
  if (screenWidth <= 0 || screenHeight <= 0) return 1;
  float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  float logWidth = std::log2(screenWidth / referenceResolution.x);
  float logHeight = std::log2(screenHeight / referenceResolution.y);
  // Blending logarithms gives a geometric mean: 1600x600 against 800x600 has logs 1 and 0, so a
  // match of 0.5 gives about 1.41, not 1.5.
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

}  // namespace eng
