/*
 * Each helper prefers the object's RectTransform and falls back to its Transform. Components are
 * looked up again on every call, so nothing is kept between calls. Depth is left alone in both
 * cases.
 */
#include "ui/dialogs/ui_placement.h"

#include "engine/ui/rect_transform.h"

namespace UiPlacement {

void SetLocalXY(eng::GameObject& object, float x, float y) {
  if (auto* rect = object.GetComponent<eng::RectTransform>()) {
    rect->anchoredPosition = {x, y};
    return;
  }
  const eng::Vec3 p = object.transform().localPosition();
  object.transform().setLocalPosition({x, y, p.z});
}

void SetLocalX(eng::GameObject& object, float x) {
  if (auto* rect = object.GetComponent<eng::RectTransform>()) {
    rect->anchoredPosition.x = x;
    return;
  }
  const eng::Vec3 p = object.transform().localPosition();
  object.transform().setLocalPosition({x, p.y, p.z});
}

void AlignY(eng::GameObject& mover, const eng::GameObject& target) {
  auto* moverRect = mover.GetComponent<eng::RectTransform>();
  auto* targetRect = target.GetComponent<eng::RectTransform>();
  if (moverRect && targetRect && mover.parent() == target.parent()) {
    // With equal vertical anchors the parent's size cancels out; with
    // different ones the parent's last laid-out rect decides.
    eng::Rect parentRect{0, 0, 100, 100};
    // A parent without a RectTransform leaves the 100 by 100 rect in use for both pivots.
    if (auto* parent = mover.parent() ? mover.parent()->GetComponent<eng::RectTransform>() : nullptr)
      parentRect = parent->rect();
    // Both pivots are measured in the same rect, so a target at 40 and a mover at 25 give 15,
    // which is added to the mover's offset.
    const float dy = targetRect->PivotPositionIn(parentRect).y - moverRect->PivotPositionIn(parentRect).y;
    moverRect->anchoredPosition.y += dy;
    return;
  }
  const eng::Vec3 p = mover.transform().position();
  mover.transform().setPosition({p.x, target.transform().position().y, p.z});
}

}  // namespace UiPlacement
