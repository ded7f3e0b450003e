#include "engine/ui/rect_transform.h"

namespace eng {

ENG_REGISTER_COMPONENT(RectTransform);

Vec2 RectTransform::offsetMin() const {
  return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
}

Vec2 RectTransform::offsetMax() const {
  return {anchoredPosition.x + sizeDelta.x * (1 - pivot.x), anchoredPosition.y + sizeDelta.y * (1 - pivot.y)};
}

void RectTransform::setOffsetMin(Vec2 value) {
  Vec2 shift = value - offsetMin();
  sizeDelta -= shift;
  anchoredPosition += Vec2{shift.x * (1 - pivot.x), shift.y * (1 - pivot.y)};
}

void RectTransform::setOffsetMax(Vec2 value) {
  Vec2 shift = value - offsetMax();
  sizeDelta += shift;
  anchoredPosition += Vec2{shift.x * pivot.x, shift.y * pivot.y};
}

Rect RectTransform::RectIn(Vec2 parentSize) const {
  float w = parentSize.x * (anchorMax.x - anchorMin.x) + sizeDelta.x;
  float h = parentSize.y * (anchorMax.y - anchorMin.y) + sizeDelta.y;
  return {-pivot.x * w, -pivot.y * h, w, h};
}

Vec2 RectTransform::PivotPositionIn(const Rect& parent) const {
  float boxMinX = parent.x + anchorMin.x * parent.width, boxMaxX = parent.x + anchorMax.x * parent.width;
  float boxMinY = parent.y + anchorMin.y * parent.height, boxMaxY = parent.y + anchorMax.y * parent.height;
  return {boxMinX + (boxMaxX - boxMinX) * pivot.x + anchoredPosition.x,
          boxMinY + (boxMaxY - boxMinY) * pivot.y + anchoredPosition.y};
}

}  // namespace eng
