/*
 * Reads a level rectangle's size and reports failure as an empty optional, so callers must test
 * the result before using it.
 */
#include "gameplay/camera/level_rect.h"

#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"

namespace LevelRect {

std::optional<eng::Vec2> SizeOf(const eng::GameObject* rect, const std::string& user) {
  if (!rect) {
    eng::Log::Warning(user + ": no rectangle set");
    return std::nullopt;
  }
  auto* rt = rect->GetComponent<eng::RectTransform>();
  if (!rt) {
    eng::Log::Warning(user + ": rectangle '" + rect->name() + "' has no RectTransform");
    return std::nullopt;
  }
  return rt->sizeDelta;
}

}  // namespace LevelRect
