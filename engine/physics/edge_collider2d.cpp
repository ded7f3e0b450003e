/*
 * Stores a line of points and hands it out as one Chain piece shifted by the collider's offset, or
 * as no piece below two points.
 */
#include "engine/physics/collider2d.h"

#include "engine/core/type_builder.h"

namespace eng {

ENG_REGISTER_COMPONENT(EdgeCollider2D);

void EdgeCollider2D::setPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  GeometryChanged();
}

std::vector<ColliderShape2D> EdgeCollider2D::LocalShapes() const {
  if (points_.size() < 2) return {};
  ColliderShape2D chain;
  chain.kind = ColliderShape2D::Kind::Chain;
  for (Vec2 p : points_) chain.points.push_back(p + offset());
  return {chain};
}

}  // namespace eng
