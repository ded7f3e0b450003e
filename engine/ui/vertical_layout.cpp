/*
 * Stacks child elements downwards by shifting their anchoredPosition.y. Arrange measures the
 * children that Placed returns and moves a running top edge past each one.
 */
#include "engine/ui/vertical_layout.h"

#include "engine/core/game_object.h"
#include "engine/core/type_builder.h"

namespace eng {

ENG_REGISTER_COMPONENT(VerticalLayout);

std::vector<RectTransform*> VerticalLayout::Placed() const {
  std::vector<RectTransform*> placed;
  for (const auto& childPtr : gameObject()->children()) {
    GameObject* child = childPtr.get();
    if (!child || child->destroyed() || !child->activeSelf()) continue;
    if (auto* rt = child->GetComponent<RectTransform>()) placed.push_back(rt);
  }
  return placed;
}

void VerticalLayout::Arrange(const Rect& ownRect) const {
  const std::vector<RectTransform*> placed = Placed();
  float top = ownRect.yMax() - paddingTop;
  // The empty check also keeps size() - 1 from wrapping around, as it is unsigned.
  if (alignMiddle && !placed.empty()) {
    float stackHeight = spacing * static_cast<float>(placed.size() - 1);
    for (const RectTransform* rt : placed) stackHeight += rt->RectIn(ownRect.size()).height;
    // Height 200, paddingTop 20 and a stack of 100 lower the start by 40.
    top -= (ownRect.height - paddingTop - stackHeight) / 2;
  }
  for (RectTransform* rt : placed) {
    const Rect childRect = rt->RectIn(ownRect.size());
    // Move the child so that its top edge (pivot y + childRect.yMax()) lies at top.
    const float pivotY = rt->PivotPositionIn(ownRect).y;
    // Adds only the remaining distance, so arranging again moves nothing.
    rt->anchoredPosition.y += top - childRect.yMax() - pivotY;
    top -= childRect.height + spacing;
  }
}

}  // namespace eng
