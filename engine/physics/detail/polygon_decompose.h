#pragma once
// Splitting a simple polygon into convex pieces that Box2D accepts.
//
// Box2D only takes convex polygons of at most b2_maxPolygonVertices (8)
// vertices, so an authored outline that is concave or longer is cut into
// pieces: ear-clipping triangulation, then adjacent pieces are merged again
// while the union stays convex and small enough (Hertel-Mehlhorn). The piece
// count is not minimal, but it is at most twice the minimum, and the result
// depends only on the input order, so builds are reproducible.
#include <vector>

#include "engine/core/math.h"

namespace eng::physics_detail {

// The largest vertex count of one convex piece (Box2D's limit).
constexpr int kMaxPieceVertices = 8;

// Twice the signed area: positive for a counter-clockwise outline.
float SignedDoubleArea(const std::vector<Vec2>& outline);

// Convex pieces, each counter-clockwise with 3..kMaxPieceVertices vertices,
// that tile the outline exactly. The outline may wind either way; repeated
// and collinear points are dropped. Returns no pieces when the outline has
// no area or crosses itself (ear clipping finds no ear): the caller warns.
std::vector<std::vector<Vec2>> DecomposeToConvex(const std::vector<Vec2>& outline);

}  // namespace eng::physics_detail
