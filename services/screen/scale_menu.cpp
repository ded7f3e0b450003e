/*
 * Decides once, at the start step, whether to use the tablet layout, then writes it straight into
 * the scaler, two elements and a panel. Nothing remembers that this happened: the scaler's height
 * is doubled relative to its present value, so a second ApplyTabletLayout would double it again,
 * while the other writes set fixed values.
 */
#include "services/screen/scale_menu.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/platform/platform.h"
#include "engine/ui/canvas_scaler.h"

ENG_REGISTER_COMPONENT(ScaleMenu);

namespace {

// Screen inches along one side; endless when the dpi is unknown (0).
float Inches(int pixels, float dpi) {
  // With a 0-pixel side the plain division would be 0/0, a NaN that makes the diagonal test false.
  if (dpi == 0) return std::numeric_limits<float>::infinity();
  return static_cast<float>(pixels) / dpi;
}

}  // namespace

bool ScaleMenu::IsTablet() {
  const int width = eng::Platform::screenWidth();
  const int height = eng::Platform::screenHeight();
  if (static_cast<float>(std::max(width, height)) < MinTabletSide) return false;
  const eng::PlatformKind kind = eng::Platform::kind();
  if (kind != eng::PlatformKind::Android && kind != eng::PlatformKind::IPhone) return false;
  const float dpi = eng::Platform::screenDpi();
  const float across = Inches(width, dpi);
  const float down = Inches(height, dpi);
  // 2048 x 1536 at 264 dpi is about 7.76 by 5.82 inches, diagonal 9.7: a tablet. 1920 x 1080 at
  // 400 dpi gives 5.5: not one.
  return std::sqrt(across * across + down * down) >= MinTabletDiagonal;
}

void ScaleMenu::Start() {
  if (IsTablet() || table) ApplyTabletLayout();
}

void ScaleMenu::ApplyTabletLayout() {
  const std::string where = "ScaleMenu on '" + gameObject()->name() + "'";
  if (auto* scaler = gameObject()->GetComponent<eng::CanvasScaler>())
    scaler->referenceResolution.y *= 2;
  else
    eng::Log::Warning(where + ": no CanvasScaler on its object; the canvas keeps its reference resolution");
  MoveDown(start.get(), "start");
  MoveDown(select.get(), "select");
  // The second pair is negative because it moves the right and top edges inward from their
  // anchors.
  if (cb)
    cb->SetOffsets({120, 100}, {-120, -200});
  else
    eng::Log::Warning(where + ": no cb; the panel keeps its insets");
}

void ScaleMenu::MoveDown(eng::RectTransform* element, const char* field) {
  if (!element) {
    eng::Log::Warning("ScaleMenu on '" + gameObject()->name() + "': no " + field + "; it stays where it is");
    return;
  }
  element->anchoredPosition.y = TabletMenuY;
}
