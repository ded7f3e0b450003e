// Overlap queries and the ignored-pair table.
#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/detail/shape_builder.h"
#include "engine/physics/detail/world_impl.h"

namespace eng {

using physics_detail::ColliderState;
using physics_detail::StateOf;

namespace {

// Below this a box side is treated as having no width (a segment or point).
constexpr float kFlat = 1e-5f;

// The query box as a Box2D shape in world coordinates. A box with no width
// or height becomes a segment or a point: Box2D polygons need area.
std::unique_ptr<b2Shape> QueryShape(b2Vec2 lo, b2Vec2 hi) {
  b2Vec2 half = 0.5f * (hi - lo);
  b2Vec2 center = 0.5f * (hi + lo);
  if (half.x > kFlat && half.y > kFlat) {
    auto box = std::make_unique<b2PolygonShape>();
    box->SetAsBox(half.x, half.y, center, 0);
    return box;
  }
  if (half.x > kFlat || half.y > kFlat) {
    auto edge = std::make_unique<b2EdgeShape>();
    edge->SetTwoSided(lo, hi);
    return edge;
  }
  auto point = std::make_unique<b2CircleShape>();
  point->m_p = center;
  point->m_radius = 0;
  return point;
}

std::pair<std::uint64_t, std::uint64_t> Ordered(std::uint64_t a, std::uint64_t b) {
  return a < b ? std::make_pair(a, b) : std::make_pair(b, a);
}

}  // namespace

bool PhysicsWorld::Impl::Ignores(std::uint64_t a, std::uint64_t b) const {
  return !ignored.empty() && ignored.count(Ordered(a, b));
}

std::vector<Collider2D*> PhysicsWorld::OverlapBox(Vec2 corner1, Vec2 corner2) {
  if (!std::isfinite(corner1.x) || !std::isfinite(corner1.y) || !std::isfinite(corner2.x) ||
      !std::isfinite(corner2.y)) {
    Log::Warning("Physics2D.OverlapBoxAll with corners that are not finite: no result");
    return {};
  }
  if (locked()) return {};
  Impl& in = *impl_;
  in.Sync();
  b2Vec2 lo(std::min(corner1.x, corner2.x), std::min(corner1.y, corner2.y));
  b2Vec2 hi(std::max(corner1.x, corner2.x), std::max(corner1.y, corner2.y));
  auto query = QueryShape(lo, hi);
  b2Transform identity;
  identity.SetIdentity();
  b2AABB box;
  box.lowerBound = lo;
  box.upperBound = hi;

  std::set<std::uint64_t> hits;  // ordered by id: the documented result order
  for (b2Fixture* f : in.FixturesNear(box)) {
    ColliderState* s = StateOf(f);
    if (!s || hits.count(s->id) || !physics_detail::TakesPart(s->collider)) continue;
    const b2Shape& shape = *f->GetShape();
    for (int32 child = 0; child < shape.GetChildCount(); ++child)
      if (physics_detail::ShapesTouch(*query, 0, identity, shape, child, f->GetBody()->GetTransform())) {
        hits.insert(s->id);
        break;
      }
  }
  std::vector<Collider2D*> out;
  for (std::uint64_t id : hits) out.push_back(in.colliders.at(id).collider);
  return out;
}

void PhysicsWorld::SetIgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore) {
  if (&a == &b || locked()) return;
  Impl& in = *impl_;
  ++in.componentChanges;
  auto key = Ordered(a.instanceId(), b.instanceId());
  if (ignore) in.ignored.insert(key);
  else in.ignored.erase(key);
  // Existing contacts are re-judged by the filter at the next step; new
  // ones are looked for at the next sync.
  for (std::uint64_t id : {key.first, key.second}) {
    auto it = in.colliders.find(id);
    if (it == in.colliders.end()) continue;
    for (b2Fixture* f : it->second.fixtures) f->Refilter();
  }
}

bool PhysicsWorld::IgnoresCollision(std::uint64_t a, std::uint64_t b) const { return impl_->Ignores(a, b); }

}  // namespace eng
