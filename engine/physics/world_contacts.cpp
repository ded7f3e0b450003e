// Which pairs touch: Box2D's solid contacts (filtered and one-way judged
// here) and our own trigger overlap pass.
//
// Triggers are not Box2D sensors: Box2D makes no contact unless one body is
// dynamic, skips sleeping pairs and recreates contacts on every type switch.
// The trigger pass instead tests every trigger's shapes against the shapes
// near them after each step, whatever the body types.
#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/physics/detail/shape_builder.h"
#include "engine/physics/detail/world_impl.h"

namespace eng {

using physics_detail::Binding;
using physics_detail::ColliderState;
using physics_detail::PairInfo;
using physics_detail::PairKey;
using physics_detail::StateOf;
using physics_detail::TriggerSweepEntry;

namespace {

// How far below a one-way platform's top surface the other shape's bottom
// may be and still count as standing on it. Box2D lets resting shapes sink
// by about one linear slop; a body deeper than this came from below or the
// side and passes.
constexpr float kOneWaySlack = 3.0f * b2_linearSlop;

// The farthest extent of one shape child along dir (a unit vector).
float ExtentAlong(const b2Shape& shape, int32 child, const b2Transform& xf, b2Vec2 dir) {
  switch (shape.GetType()) {
    case b2Shape::e_circle: {
      auto& c = static_cast<const b2CircleShape&>(shape);
      return b2Dot(b2Mul(xf, c.m_p), dir) + c.m_radius;
    }
    case b2Shape::e_polygon: {
      auto& p = static_cast<const b2PolygonShape&>(shape);
      float best = -b2_maxFloat;
      for (int32 i = 0; i < p.m_count; ++i) best = std::max(best, b2Dot(b2Mul(xf, p.m_vertices[i]), dir));
      return best;
    }
    case b2Shape::e_edge: {
      auto& e = static_cast<const b2EdgeShape&>(shape);
      return std::max(b2Dot(b2Mul(xf, e.m_vertex1), dir), b2Dot(b2Mul(xf, e.m_vertex2), dir));
    }
    case b2Shape::e_chain: {
      b2EdgeShape e;
      static_cast<const b2ChainShape&>(shape).GetChildEdge(&e, child);
      return ExtentAlong(e, 0, xf, dir);
    }
    default: return 0;
  }
}

class FixtureCollector : public b2QueryCallback {
 public:
  std::vector<b2Fixture*> found;
  bool ReportFixture(b2Fixture* fixture) override {
    found.push_back(fixture);
    return true;
  }
};

// Shapes closer than the touch tolerance (well under a thousandth) touch: the
// sweep's boxes are widened by this much so that such a pair always overlaps.
constexpr float kSweepMargin = 1e-3f;

bool ChildrenTouch(const TriggerSweepEntry& a, const TriggerSweepEntry& b) {
  return physics_detail::ShapesTouch(*a.fixture->GetShape(), a.child, a.fixture->GetBody()->GetTransform(),
                                     *b.fixture->GetShape(), b.child, b.fixture->GetBody()->GetTransform());
}

}  // namespace

bool PhysicsWorld::Impl::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  ColliderState* sa = StateOf(a);
  ColliderState* sb = StateOf(b);
  if (!sa || !sb) return true;
  // Triggers make no solid contact: the trigger pass handles them.
  if (sa->collider->isTrigger() || sb->collider->isTrigger()) return false;
  return !Ignores(sa->id, sb->id);
}

void PhysicsWorld::Impl::PreSolve(b2Contact* contact, const b2Manifold*) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  // The first PreSolve of a step sees the velocities before the solver.
  preSolveVelocity.try_emplace(contact, fb->GetBody()->GetLinearVelocity() - fa->GetBody()->GetLinearVelocity());

  ColliderState* sa = StateOf(fa);
  ColliderState* sb = StateOf(fb);
  if (!sa || !sb || sa->oneWay == sb->oneWay) return;
  bool platformIsA = sa->oneWay;
  b2Fixture* platform = platformIsA ? fa : fb;
  b2Fixture* other = platformIsA ? fb : fa;
  ColliderState* ps = platformIsA ? sa : sb;
  b2Vec2 up = platform->GetBody()->GetWorldVector(ps->localUp);
  int32 platformChild = platformIsA ? contact->GetChildIndexA() : contact->GetChildIndexB();
  int32 otherChild = platformIsA ? contact->GetChildIndexB() : contact->GetChildIndexA();
  float top = ExtentAlong(*platform->GetShape(), platformChild, platform->GetBody()->GetTransform(), up);
  float bottom = -ExtentAlong(*other->GetShape(), otherChild, other->GetBody()->GetTransform(), -up);
  if (bottom < top - kOneWaySlack) contact->SetEnabled(false);
}

Ref<GameObject> PhysicsWorld::Impl::BodyObjectOf(const ColliderState& s) const {
  if (s.binding != Binding::Body) return {};
  auto it = bodies.find(s.bodyId);
  return it == bodies.end() ? Ref<GameObject>() : Ref<GameObject>(it->second.rb->gameObject());
}

std::vector<b2Fixture*> PhysicsWorld::Impl::FixturesNear(const b2AABB& box) const {
  FixtureCollector collector;
  world->QueryAABB(&collector, box);
  return std::move(collector.found);
}

std::map<PairKey, PairInfo> PhysicsWorld::Impl::GatherSolidPairs() {
  std::map<PairKey, PairInfo> pairs;
  for (b2Contact* c = world->GetContactList(); c; c = c->GetNext()) {
    if (!c->IsTouching() || !c->IsEnabled()) continue;
    ColliderState* sa = StateOf(c->GetFixtureA());
    ColliderState* sb = StateOf(c->GetFixtureB());
    if (!sa || !sb || sa == sb) continue;
    if (!physics_detail::TakesPart(sa->collider) || !physics_detail::TakesPart(sb->collider)) continue;
    PairKey key = physics_detail::MakePairKey(sa->id, sb->id, false);
    bool aIsLow = sa->id == key.low;
    auto [it, fresh] = pairs.try_emplace(key);
    PairInfo& info = it->second;
    if (fresh) {
      info.lowBodyObject = BodyObjectOf(aIsLow ? *sa : *sb);
      info.highBodyObject = BodyObjectOf(aIsLow ? *sb : *sa);
      auto v = preSolveVelocity.find(c);
      b2Vec2 bRelA = v != preSolveVelocity.end()
                         ? v->second
                         : c->GetFixtureB()->GetBody()->GetLinearVelocity() - c->GetFixtureA()->GetBody()->GetLinearVelocity();
      b2Vec2 highRelLow = aIsLow ? bRelA : -bRelA;
      info.highVelocityRelativeToLow = {highRelLow.x, highRelLow.y};
    }
    b2WorldManifold wm;
    c->GetWorldManifold(&wm);
    // Box2D's normal points from A to B; ours from the high side to the low.
    b2Vec2 n = aIsLow ? -wm.normal : wm.normal;
    for (int32 i = 0; i < c->GetManifold()->pointCount; ++i)
      info.points.push_back({{wm.points[i].x, wm.points[i].y}, {n.x, n.y}, wm.separations[i]});
  }
  return pairs;
}

void PhysicsWorld::Impl::GatherTriggerPairs(std::map<PairKey, PairInfo>& pairs) {
  // A sweep along x over the box of every shape child taking part: each
  // child is paired with those whose boxes it overlaps, and a pair with a
  // trigger on one side is then tested exactly. Shapes that touch have
  // overlapping boxes, so no touching pair is missed, and the pairs found are
  // those a broad-phase query per trigger child would find.
  bool anyTrigger = false;
  std::vector<TriggerSweepEntry> entries = TriggerSweepEntries(anyTrigger);
  if (!anyTrigger) return;
  std::sort(entries.begin(), entries.end(),
            [](const TriggerSweepEntry& a, const TriggerSweepEntry& b) { return a.minX < b.minX; });
  std::vector<const TriggerSweepEntry*> open;  // entries whose x range may still reach the next one
  for (const TriggerSweepEntry& e : entries) {
    std::erase_if(open, [&](const TriggerSweepEntry* o) { return o->maxX < e.minX; });
    for (const TriggerSweepEntry* o : open)
      if ((o->trigger || e.trigger) && o->minY <= e.maxY && e.minY <= o->maxY) AddTriggerPair(*o, e, pairs);
    open.push_back(&e);
  }
}

std::vector<TriggerSweepEntry> PhysicsWorld::Impl::TriggerSweepEntries(bool& anyTrigger) {
  std::vector<TriggerSweepEntry> entries;
  for (auto& [id, s] : colliders) {
    if (s.fixtures.empty() || !physics_detail::TakesPart(s.collider)) continue;
    bool trigger = s.collider->isTrigger();
    anyTrigger = anyTrigger || trigger;
    for (b2Fixture* f : s.fixtures) {
      if (!f->GetBody()->IsEnabled()) continue;  // not in the broad phase
      for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
        b2AABB box = physics_detail::TightAABB(*f->GetShape(), child, f->GetBody()->GetTransform());
        // A box that is not a number overlaps nothing, in the broad phase too.
        if (!(box.lowerBound.x <= box.upperBound.x && box.lowerBound.y <= box.upperBound.y)) continue;
        entries.push_back({box.lowerBound.x - kSweepMargin, box.upperBound.x + kSweepMargin,
                           box.lowerBound.y - kSweepMargin, box.upperBound.y + kSweepMargin, &s, f, child, trigger});
      }
    }
  }
  return entries;
}

void PhysicsWorld::Impl::AddTriggerPair(const TriggerSweepEntry& a, const TriggerSweepEntry& b,
                                        std::map<PairKey, PairInfo>& pairs) const {
  if (a.state == b.state || a.fixture->GetBody() == b.fixture->GetBody()) return;  // same body: never a pair
  PairKey key = physics_detail::MakePairKey(a.state->id, b.state->id, true);
  if (pairs.count(key) || Ignores(a.state->id, b.state->id)) return;
  // The trigger's shape goes first; two triggers count as touching when
  // either of them finds the other.
  if (!(a.trigger && ChildrenTouch(a, b)) && !(b.trigger && ChildrenTouch(b, a))) return;
  PairInfo& info = pairs[key];
  bool aIsLow = a.state->id == key.low;
  info.lowBodyObject = BodyObjectOf(aIsLow ? *a.state : *b.state);
  info.highBodyObject = BodyObjectOf(aIsLow ? *b.state : *a.state);
}

}  // namespace eng
