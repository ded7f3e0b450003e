/*
 * Converts between a rect's anchor-based fields and its edges, size and pivot position. The pivot
 * setters measure their shift from CurrentPivotInParent, then change anchoredPosition and the
 * transform's local position together, so the two stay in step.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/game_object.h"
#include "engine/core/type_builder.h"

namespace eng {

ENG_REGISTER_COMPONENT(RectTransform);

Vec2 RectTransform::offsetMin() const {
  return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
}

Vec2 RectTransform::offsetMax() const {
  return {anchoredPosition.x + sizeDelta.x * (1 - pivot.x), anchoredPosition.y + sizeDelta.y * (1 - pivot.y)};
}

// Moves the min edges and leaves the max edges in place. With size 100, pivot 0.5 and position 0,
// the edges are -50 and 50; setting min to -30 shifts by 20, giving size 80 and position 10, so
// max is still 50.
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

// The rect's origin is its pivot: width 100 with pivot 0.25 spans -25 to 75.
Rect RectTransform::RectIn(Vec2 parentSize) const {
  float w = parentSize.x * (anchorMax.x - anchorMin.x) + sizeDelta.x;
  float h = parentSize.y * (anchorMax.y - anchorMin.y) + sizeDelta.y;
  return {-pivot.x * w, -pivot.y * h, w, h};
}

// The pivot fraction also picks the point between the anchors: a parent from -200 to 200 with
// anchors 0 and 0.5 and pivot 0.5 gives -100, before anchoredPosition is added.
Vec2 RectTransform::PivotPositionIn(const Rect& parent) const {
  float boxMinX = parent.x + anchorMin.x * parent.width, boxMaxX = parent.x + anchorMax.x * parent.width;
  float boxMinY = parent.y + anchorMin.y * parent.height, boxMaxY = parent.y + anchorMax.y * parent.height;
  return {boxMinX + (boxMaxX - boxMinX) * pivot.x + anchoredPosition.x,
          boxMinY + (boxMaxY - boxMinY) * pivot.y + anchoredPosition.y};
}

Vec2 RectTransform::CurrentPivotInParent() const {
  const GameObject* parent = gameObject()->parent();
  // Under a parent rect the answer comes from the anchors, not from the transform's stored
  // position.
  if (const auto* parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr)
    return PivotPositionIn(parentRect->rect());
  const Vec3 mirrored = gameObject()->transform().localPosition();
  return Vec2{mirrored.x, mirrored.y} + (anchoredPosition - laidOutAnchoredPosition_);
}

void RectTransform::SetPivotLocalPosition(Vec2 local) {
  // Must precede setLocalPosition, because CurrentPivotInParent may read the transform's position.
  anchoredPosition += local - CurrentPivotInParent();
  Transform& t = gameObject()->transform();
  t.setLocalPosition({local.x, local.y, t.localPosition().z});
}

void RectTransform::SetPivotLocalX(float x) {
  anchoredPosition.x += x - CurrentPivotInParent().x;
  Transform& t = gameObject()->transform();
  const Vec3 p = t.localPosition();
  t.setLocalPosition({x, p.y, p.z});
}

void RectTransform::SetPivotWorldPosition(Vec2 world) {
  const GameObject* parent = gameObject()->parent();
  // Without a parent, local and world positions are the same.
  SetPivotLocalPosition(parent ? parent->transform().InverseTransformPoint(world) : world);
}

}  // namespace eng
