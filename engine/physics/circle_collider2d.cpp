/*
 * Checks and stores a circle's radius and describes it as a single circle centred on the offset.
 */
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/physics/collider2d.h"

namespace eng {

ENG_REGISTER_COMPONENT(CircleCollider2D);

void CircleCollider2D::setRadius(float radius) {
  // NaN fails the comparison, but infinity passes it and needs the second test. Zero is accepted.
  if (!(radius >= 0) || !std::isfinite(radius)) {
    Log::Warning("CircleCollider2D.radius on '" + name() + "' must be finite and not negative: ignored");
    return;
  }
  radius_ = radius;
  GeometryChanged();
}

std::vector<ColliderShape2D> CircleCollider2D::LocalShapes() const {
  ColliderShape2D circle;
  circle.kind = ColliderShape2D::Kind::Circle;
  circle.center = offset();
  circle.radius = radius_;
  return {circle};
}

}  // namespace eng
