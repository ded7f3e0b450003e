/*
 * Keeps a polygon outline and turns it into convex pieces, one collider shape each, since a Box2D
 * polygon must be convex.
 */
#include "engine/physics/collider2d.h"
#include "engine/core/type_builder.h"
#include "engine/physics/detail/polygon_decompose.h"

namespace eng {

ENG_REGISTER_COMPONENT(PolygonCollider2D);

void PolygonCollider2D::setPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  GeometryChanged();
}

std::vector<ColliderShape2D> PolygonCollider2D::LocalShapes() const {
  std::vector<Vec2> outline;
  // The offset goes in before the split, so every piece already carries it.
  for (Vec2 p : points_) outline.push_back(p + offset());
  std::vector<ColliderShape2D> out;
  for (auto& piece : physics_detail::DecomposeToConvex(outline)) {
    ColliderShape2D shape;
    shape.points = std::move(piece);
    out.push_back(std::move(shape));
  }
  return out;  // empty for a flat or self-crossing outline: the world warns
}

}  // namespace eng
