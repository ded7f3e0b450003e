/*
 * Makes a canvas scale by width on narrow screens, decided once at start from the platform's
 * screen size.
 */
#include "services/screen/inteface_level_settings.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/platform/platform.h"

ENG_REGISTER_COMPONENT(IntefaceLevelSettings);

bool IntefaceLevelSettings::IsNarrow(int screenWidth, int screenHeight) {
  // Keeps a zero height out of the division; a size without area counts as not narrow.
  if (screenWidth <= 0 || screenHeight <= 0) return false;
  // Integer division would give 1 for 1280x1024 instead of 1.25.
  const float ratio = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
  return ratio < 4.0f / 3.0f;
}

void IntefaceLevelSettings::Start() {
  if (!canvasScaler) {
    eng::Log::Warning("IntefaceLevelSettings on '" + gameObject()->name() +
                      "': no canvasScaler; the canvas keeps its scaling");
    return;
  }
  if (IsNarrow(eng::Platform::screenWidth(), eng::Platform::screenHeight())) canvasScaler->matchWidthOrHeight = 0;
}
