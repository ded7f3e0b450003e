/*
 * Maps a collider piece into the body's frame, checks the result and appends Box2D shapes to the
 * caller's list. BuildShapes rejects non-finite input first, then picks a builder by kind; each
 * builder finishes its checks before it appends, so a failed piece leaves the list as it was and
 * sets the problem text. The overlap test and the tight box work on finished shapes and leave out
 * the skin that Box2D puts around polygons and edges.
 */
#include "engine/physics/detail/shape_builder.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_distance.h>

#include "engine/physics/detail/polygon_decompose.h"

namespace eng::physics_detail {
namespace {

// Points closer than this are one point: Box2D welds at half a slop and
// needs the rest clearly apart.
constexpr float kWeld = b2_linearSlop;
// Smallest polygon area Box2D computes a centroid for without asserting,
// with a wide margin.
constexpr float kMinArea = 1e-6f;
constexpr float kMinRadius = 1e-4f;
// Distances at or below this count as touching.
constexpr float kTouchTolerance = 1e-4f;

b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }

// Positive when o, a, b turn left, negative when they turn right, zero when they lie on one line.
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool BuildPolygon(const ColliderShape2D& piece, const Affine2& toBody, std::vector<ShapePtr>& out,
                  std::string& problem) {
  std::vector<Vec2> pts;
  for (Vec2 p : piece.points) pts.push_back(toBody.Apply(p));
  // The hull comes back counter-clockwise whatever the input order, so a mirroring transform that
  // flips the winding needs no special case. Corners can also disappear here, which is why the
  // count and area are tested on the hull and not on the authored points.
  std::vector<Vec2> hull = ConvexHull(pts, kWeld);
  if (hull.size() < 3 || std::fabs(SignedDoubleArea(hull)) * 0.5f < kMinArea) {
    problem = "polygon piece is too small or flat after scaling";
    return false;
  }
  if (hull.size() > static_cast<size_t>(b2_maxPolygonVertices)) {
    problem = "polygon piece has more than 8 corners";
    return false;
  }
  std::vector<b2Vec2> verts;
  for (Vec2 p : hull) verts.push_back(ToB2(p));
  auto shape = std::make_unique<b2PolygonShape>();
  shape->Set(verts.data(), static_cast<int32>(verts.size()));
  out.push_back(std::move(shape));
  return true;
}

bool BuildCircle(const ColliderShape2D& piece, const Affine2& toBody, std::vector<ShapePtr>& out,
                 std::string& problem) {
  float sx = std::sqrt(toBody.a * toBody.a + toBody.b * toBody.b);
  float sy = std::sqrt(toBody.c * toBody.c + toBody.d * toBody.d);
  // A Box2D circle cannot become an ellipse, so the longer transformed axis decides: axis lengths
  // 2 and 3 turn a radius of 0.5 into 1.5.
  float radius = piece.radius * std::max(sx, sy);
  // Written as a negated comparison so that NaN fails too. The finite test catches a product that
  // overflowed from finite inputs.
  if (!(radius >= kMinRadius) || !std::isfinite(radius)) {
    problem = "circle radius is too small after scaling";
    return false;
  }
  auto shape = std::make_unique<b2CircleShape>();
  shape->m_p = ToB2(toBody.Apply(piece.center));
  shape->m_radius = radius;
  out.push_back(std::move(shape));
  return true;
}

bool BuildChain(const ColliderShape2D& piece, const Affine2& toBody, std::vector<ShapePtr>& out,
                std::string& problem) {
  std::vector<Vec2> pts;
  for (Vec2 p : piece.points) {
    Vec2 q = toBody.Apply(p);
    // Distance is measured from the last point kept, not the last one read, so a run of tiny steps
    // still yields a point once it has moved far enough in total.
    if (pts.empty() || Vec2::Distance(pts.back(), q) > kWeld) pts.push_back(q);
  }
  if (pts.size() < 2) {
    problem = "edge needs two points that are apart after scaling";
    return false;
  }
  // Two-sided segments: Box2D's chain edges are one-sided.
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    auto edge = std::make_unique<b2EdgeShape>();
    edge->SetTwoSided(ToB2(pts[i]), ToB2(pts[i + 1]));
    out.push_back(std::move(edge));
  }
  return true;
}

bool AllFinite(const ColliderShape2D& piece, const Affine2& m) {
  auto ok = [](float f) { return std::isfinite(f); };
  if (!ok(m.a) || !ok(m.b) || !ok(m.c) || !ok(m.d) || !ok(m.tx) || !ok(m.ty)) return false;
  for (Vec2 p : piece.points)
    if (!ok(p.x) || !ok(p.y)) return false;
  return ok(piece.center.x) && ok(piece.center.y) && ok(piece.radius);
}

// The part of a shape's extent that belongs to the authored outline: a
// circle's radius, none of a polygon's or edge's skin.
float OutlineRadius(const b2Shape& s) { return s.GetType() == b2Shape::e_circle ? s.m_radius : 0.0f; }

}  // namespace

bool BuildShapes(const ColliderShape2D& piece, const Affine2& toBody, std::vector<ShapePtr>& out,
                 std::string& problem) {
  if (!AllFinite(piece, toBody)) {
    problem = "geometry or transform is not finite";
    return false;
  }
  switch (piece.kind) {
    case ColliderShape2D::Kind::Polygon: return BuildPolygon(piece, toBody, out, problem);
    case ColliderShape2D::Kind::Circle: return BuildCircle(piece, toBody, out, problem);
    case ColliderShape2D::Kind::Chain: return BuildChain(piece, toBody, out, problem);
  }
  problem = "unknown shape kind";
  return false;
}

bool ShapesTouch(const b2Shape& a, int32 childA, const b2Transform& xfA, const b2Shape& b, int32 childB,
                 const b2Transform& xfB) {
  b2DistanceInput input;
  input.proxyA.Set(&a, childA);
  input.proxyB.Set(&b, childB);
  input.transformA = xfA;
  input.transformB = xfB;
  // With radii off, the distance runs between the bare cores, and the outline radii are added back
  // below. Two circles of radius 0.5 with centres 1 apart give a distance of 1 against a limit of
  // 1.0001, so they touch.
  input.useRadii = false;
  b2SimplexCache cache;
  // A zero count tells b2Distance to start afresh; otherwise it would read the cache's
  // uninitialised indices.
  cache.count = 0;
  b2DistanceOutput output;
  b2Distance(&output, &cache, &input);
  return output.distance <= OutlineRadius(a) + OutlineRadius(b) + kTouchTolerance;
}

b2AABB TightAABB(const b2Shape& shape, int32 child, const b2Transform& xf) {
  b2AABB box;
  shape.ComputeAABB(&box, xf, child);
  // A circle's radius is its real size and stays in the box.
  if (shape.GetType() != b2Shape::e_circle) {
    // ComputeAABB includes the skin; take it off again.
    b2Vec2 skin(shape.m_radius, shape.m_radius);
    box.lowerBound += skin;
    box.upperBound -= skin;
  }
  return box;
}

std::vector<Vec2> ConvexHull(std::vector<Vec2> points, float weld) {
  std::sort(points.begin(), points.end(), [](Vec2 p, Vec2 q) { return p.x < q.x || (p.x == q.x && p.y < q.y); });
  std::vector<Vec2> unique;
  for (Vec2 p : points) {
    bool near = false;
    // Each point is checked against all kept ones because close points need not be neighbours in
    // the sort: (0, 0), (0, 5) and (0.001, 0) sort in that order.
    for (Vec2 u : unique)
      if (Vec2::Distance(u, p) <= weld) near = true;
    if (!near) unique.push_back(p);
  }
  // Too few points for an area are returned as they are; BuildPolygon rejects them by count.
  if (unique.size() < 3) return unique;
  // Andrew's monotone chain; straight corners are dropped.
  std::vector<Vec2> hull(2 * unique.size());
  size_t k = 0;
  // Lower side, left to right: this relies on the sort by x, then y. Popping on zero as well as on
  // right turns removes straight corners.
  for (size_t i = 0; i < unique.size(); ++i) {
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], unique[i]) <= 0) --k;
    hull[k++] = unique[i];
  }
  // Upper side, right to left, starting one before the rightmost point, which is already in place.
  // The bound lower stops the pops from eating into the finished lower side. For a unit square, k
  // is 3 after the first pass, so lower is 4.
  for (size_t i = unique.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && Cross(hull[k - 2], hull[k - 1], unique[i]) <= 0) --k;
    hull[k++] = unique[i];
  }
  // The second pass ends by adding the starting point again, so the last entry is dropped. Points
  // all on one line end up as two.
  hull.resize(k - 1);
  return hull;
}

}  // namespace eng::physics_detail

