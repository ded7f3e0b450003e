/*
 * Checks and stores the size of a box and describes it as one polygon centred on the offset.
 */
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/physics/collider2d.h"

namespace eng {

ENG_REGISTER_COMPONENT(BoxCollider2D);

void BoxCollider2D::setSize(Vec2 size) {
  if (!(size.x >= 0 && size.y >= 0) || !std::isfinite(size.x) || !std::isfinite(size.y)) {
    Log::Warning("BoxCollider2D.size on '" + name() + "' must be finite and not negative: ignored");
    return;
  }
  size_ = size;
  GeometryChanged();
}

std::vector<ColliderShape2D> BoxCollider2D::LocalShapes() const {
  Vec2 h = size_ * 0.5f, o = offset();
  ColliderShape2D box;
  // Counter-clockwise from the lowest x and y: size (2, 1) without offset runs (-1, -0.5), (1,
  // -0.5), (1, 0.5), (-1, 0.5).
  box.points = {o + Vec2{-h.x, -h.y}, o + Vec2{h.x, -h.y}, o + Vec2{h.x, h.y}, o + Vec2{-h.x, h.y}};
  return {box};
}

}  // namespace eng
