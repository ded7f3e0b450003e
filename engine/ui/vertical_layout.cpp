#include "engine/ui/vertical_layout.h"

#include "engine/core/game_object.h"
#include "engine/core/type_builder.h"

namespace eng {

ENG_REGISTER_COMPONENT(VerticalLayout);

void VerticalLayout::Arrange(const Rect& ownRect) const {
  float top = ownRect.yMax() - paddingTop;
  for (const auto& childPtr : gameObject()->children()) {
    GameObject* child = childPtr.get();
    if (!child || child->destroyed() || !child->activeSelf()) continue;
    auto* rt = child->GetComponent<RectTransform>();
    if (!rt) continue;
    const Rect childRect = rt->RectIn(ownRect.size());
    // Move the child so that its top edge (pivot y + childRect.yMax()) lies at top.
    const float pivotY = rt->PivotPositionIn(ownRect).y;
    rt->anchoredPosition.y += top - childRect.yMax() - pivotY;
    top -= childRect.height + spacing;
  }
}

}  // namespace eng
