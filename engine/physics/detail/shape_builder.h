#pragma once
// Turning collider pieces into Box2D shapes, and the exact overlap test the
// trigger pass and the queries share.
//
// Box2D asserts (or silently substitutes a 2x2 box) on degenerate polygons,
// so every piece is validated here first: a piece that is too small or flat
// after scaling is reported and skipped, never handed to Box2D.
#include <box2d/box2d.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/collider2d.h"

namespace eng::physics_detail {

using ShapePtr = std::unique_ptr<b2Shape>;

// Appends the Box2D shapes of one piece, its points mapped into the body's
// frame by toBody. Returns false and says why when the piece is unusable.
bool BuildShapes(const ColliderShape2D& piece, const Affine2& toBody, std::vector<ShapePtr>& out,
                 std::string& problem);

// True when the two shape children overlap or touch. Box2D's polygon skin
// (b2_polygonRadius) is not counted: the authored outline is what matters.
bool ShapesTouch(const b2Shape& a, int32 childA, const b2Transform& xfA, const b2Shape& b, int32 childB,
                 const b2Transform& xfB);

// The tight world box of one shape child (Box2D's tree keeps fattened ones).
b2AABB TightAABB(const b2Shape& shape, int32 child, const b2Transform& xf);

// Counter-clockwise convex hull, points closer than weld merged.
std::vector<Vec2> ConvexHull(std::vector<Vec2> points, float weld);

}  // namespace eng::physics_detail
