#pragma once
// VerticalLayout: stacks an element's children from its top edge downwards,
// in sibling order, each one's top edge `spacing` below the bottom edge of
// the one before (the first `paddingTop` below the element's own top edge).
// With alignMiddle the stack as a whole is centred in the part of the rect
// below paddingTop instead (a short stack sits in the middle).
// Inactive children and children without a RectTransform take no place.
// Only the children's vertical placement is written (their
// anchoredPosition.y); their anchors, pivots, sizes and x stay theirs.
//
// The layout pass (UiSystem) arranges the children of every active, enabled
// VerticalLayout before it lays them out, so code may create children at
// any place and activate or deactivate them at will.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/ui/rect_transform.h"

namespace eng {

class VerticalLayout : public Component {
  ENG_COMPONENT(VerticalLayout)
 public:
  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.field("spacing", &T::spacing);
    t.field("paddingTop", &T::paddingTop);
    t.field("alignMiddle", &T::alignMiddle);
  }

  float spacing = 0;
  float paddingTop = 0;
  bool alignMiddle = false;

  // Places the children inside ownRect, the element's rect in its own space.
  void Arrange(const Rect& ownRect) const;

 private:
  // The children that take a place, in sibling order.
  std::vector<RectTransform*> Placed() const;
};

}  // namespace eng
