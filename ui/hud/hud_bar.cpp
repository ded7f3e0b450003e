/*
 * Converts a point count into bar widths and writes a width to a bar's RectTransform.
 */
#include "ui/hud/hud_bar.h"

#include "engine/core/log.h"

namespace HudBar {

namespace {
constexpr float kUnitsPerPoint = 3;
constexpr float kScale = 4;
}  // namespace

float BackWidth(int points) { return (static_cast<float>(points) * kUnitsPerPoint + 1) * kScale; }

// For the same count the fill is 8 units narrower than the back; a count of 0 gives -4.
float FillWidth(int points) { return (static_cast<float>(points) * kUnitsPerPoint - 1) * kScale; }

void SetWidth(const eng::Ref<eng::RectTransform>& bar, float width, const std::string& panel,
              const char* field) {
  eng::RectTransform* rect = bar.get();
  if (!rect) {
    eng::Log::Warning(panel + ": " + field + " is not set; the bar is not drawn");
    return;
  }
  rect->sizeDelta.x = width;
}

}  // namespace HudBar
