#pragma once
// RectTransform: a UI element's rectangle, laid out against its parent's.
//
// Canvas space has its origin at the bottom left with y up, in canvas units
// (screen pixels divided by the canvas's scale factor).
//
// An element's anchors (anchorMin, anchorMax: 0..1 of the parent rect) mark
// a reference box in the parent; sizeDelta is how much larger than that box
// the element is, and anchoredPosition places its pivot relative to the
// anchor point (the point of the box the pivot picks). offsetMin/offsetMax
// are the distances of the element's bottom-left and top-right corners from
// the box's; setting them changes anchoredPosition and sizeDelta.
// A negative width or height is stored as given and draws and hits nothing.
//
// The RectTransform sits beside the object's Transform and is the authority
// for UI placement: each layout pass writes the pivot's position in the
// parent's space into Transform::localPosition (z kept), so
// transform().position() reads where the element is. The Transform's local
// rotation and x/y scale are applied about the pivot. Writing the Transform's
// position of a UI element has no lasting effect; move it through
// anchoredPosition, or through SetPivotWorldPosition / SetPivotLocalPosition /
// SetPivotLocalX, which work out the anchoredPosition that puts the pivot
// there and mirror it into the Transform at once.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/reflect.h"

namespace eng {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vec2 size() const { return {width, height}; }
  Vec2 center() const { return {x + width / 2, y + height / 2}; }
  // False for any point when the width or height is not positive.
  bool Contains(Vec2 p) const {
    return width > 0 && height > 0 && p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  bool operator==(const Rect&) const = default;
};

class RectTransform : public Component {
  ENG_COMPONENT(RectTransform)
 public:
  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.field("anchorMin", &T::anchorMin);
    t.field("anchorMax", &T::anchorMax);
    t.field("pivot", &T::pivot);
    t.field("anchoredPosition", &T::anchoredPosition);
    t.field("sizeDelta", &T::sizeDelta);
  }

  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{};
  Vec2 sizeDelta{100, 100};

  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void setOffsetMin(Vec2 value);
  void setOffsetMax(Vec2 value);
  // Stretches to the anchors with the given corner offsets.
  void SetOffsets(Vec2 min, Vec2 max) {
    setOffsetMin(min);
    setOffsetMax(max);
  }

  // The element's rect in its own space (the pivot at the origin) inside a
  // parent rect of that size.
  Rect RectIn(Vec2 parentSize) const;
  // Where the pivot lies in the parent's space, for a parent rect given in
  // that space.
  Vec2 PivotPositionIn(const Rect& parentRect) const;

  // Moves the pivot to a point of the parent's space (where the Transform's
  // localPosition mirrors it), keeping the anchors, the size and z. The
  // parent's rect is the one of the last layout pass; under a parent without
  // a RectTransform (a root canvas) the mirror of that pass, moved by any
  // change of anchoredPosition since, stands in for it.
  void SetPivotLocalPosition(Vec2 local);
  // The same for x alone; y stays where it is.
  void SetPivotLocalX(float x);
  // Moves the pivot to a world point, carried into the parent's space through
  // the parent's Transform (its mirrored place, rotation and scale).
  void SetPivotWorldPosition(Vec2 world);

  // The rect as of the last layout pass (see UiSystem).
  const Rect& rect() const { return rect_; }
  // Written by the layout pass only.
  void StoreLayoutRect(const Rect& r) {
    rect_ = r;
    laidOutAnchoredPosition_ = anchoredPosition;
  }

 private:
  // Where the pivot lies in the parent's space for today's fields.
  Vec2 CurrentPivotInParent() const;
  Rect rect_;
  Vec2 laidOutAnchoredPosition_{};  // anchoredPosition as the last layout pass read it
};

}  // namespace eng
