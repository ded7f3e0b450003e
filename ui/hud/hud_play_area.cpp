/*
 * Works out the share of the screen beside the camera's view and uses it as the side anchors of
 * this object's RectTransform. Start fits once; Update fits again only when the size watch reports
 * a change.
 */
#include "ui/hud/hud_play_area.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/platform/platform.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/camera/camera_extents.h"

ENG_REGISTER_COMPONENT(HudPlayArea);

float HudPlayArea::SideShare(int width, int height, float frameInset) {
  if (width <= 0 || height <= 0) return 0;
  // World units across half the screen, the camera showing its half-height
  // from the centre to the top edge.
  const float halfScreen = static_cast<float>(width) / static_cast<float>(height) * CameraExtents::kHalfHeight;
  const float halfArea = CameraExtents::ForScreen(width, height, CameraExtents::kSizeTarget).x - frameInset;
  // A half area of 12 on a half screen of 16 leaves 0.5 - 0.5 * 0.75 = 0.125 per side; an area
  // wider than the screen clamps to 0.
  return std::clamp(0.5f - 0.5f * halfArea / halfScreen, 0.0f, 0.5f);
}

void HudPlayArea::Start() {
  // The result is ignored because Fit follows either way.
  screenWatch.Changed();
  Fit();
}

void HudPlayArea::Update() {
  if (screenWatch.Changed()) Fit();
}

void HudPlayArea::Fit() {
  auto* rect = gameObject()->GetComponent<eng::RectTransform>();
  if (!rect) {
    eng::Log::Warning("HudPlayArea on '" + name() + "': no RectTransform; the HUD keeps its place");
    return;
  }
  const float side = SideShare(eng::Platform::screenWidth(), eng::Platform::screenHeight(), frameInset);
  rect->anchorMin = {side, 0};
  rect->anchorMax = {1 - side, 1};
  // Zero size and offset make the rect match its anchors exactly.
  rect->sizeDelta = {0, 0};
  rect->anchoredPosition = {0, 0};
}
