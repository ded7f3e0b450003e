// Which pairs touch: Box2D's solid contacts (filtered and one-way judged
// here) and our own trigger overlap pass.
//
// Triggers are not Box2D sensors: Box2D makes no contact unless one body is
// dynamic, skips sleeping pairs and recreates contacts on every type switch.
// The trigger pass instead tests every trigger's shapes against the broad
// phase after each step, whatever the body types.
#include <algorithm>
#include <type_traits>

#include "engine/core/game_object.h"
#include "engine/physics/detail/shape_builder.h"
#include "engine/physics/detail/world_impl.h"

namespace eng {

using physics_detail::Binding;
using physics_detail::ColliderState;
using physics_detail::PairInfo;
using physics_detail::PairKey;
using physics_detail::StateOf;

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

// Calls fn(b2Fixture*) for every fixture whose broad-phase box overlaps box,
// as b2World::QueryAABB reports them, walking the tree in place: no list is
// made and no virtual call happens per fixture.
template <class Fn>
class BroadPhaseVisitor {
 public:
  BroadPhaseVisitor(const b2BroadPhase& broadPhase, Fn& fn) : broadPhase_(broadPhase), fn_(fn) {}
  bool QueryCallback(int32 proxyId) {
    fn_(static_cast<b2FixtureProxy*>(broadPhase_.GetUserData(proxyId))->fixture);
    return true;
  }

 private:
  const b2BroadPhase& broadPhase_;
  Fn& fn_;
};

template <class Fn>
void ForEachFixtureNear(const b2World& world, const b2AABB& box, Fn&& fn) {
  const b2BroadPhase& broadPhase = world.GetContactManager().m_broadPhase;
  BroadPhaseVisitor<std::remove_reference_t<Fn>> visitor(broadPhase, fn);
  broadPhase.Query(&visitor, box);
}

bool FixturesTouch(const b2Fixture& f, int32 childF, const b2Fixture& g) {
  const b2Shape& sf = *f.GetShape();
  const b2Shape& sg = *g.GetShape();
  for (int32 i = 0; i < sg.GetChildCount(); ++i)
    if (physics_detail::ShapesTouch(sf, childF, f.GetBody()->GetTransform(), sg, i, g.GetBody()->GetTransform()))
      return true;
  return false;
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
  for (auto& [id, s] : colliders) {
    if (s.fixtures.empty() || !s.collider->isTrigger() || !physics_detail::TakesPart(s.collider)) continue;
    for (b2Fixture* f : s.fixtures) {
      for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
        b2AABB box = physics_detail::TightAABB(*f->GetShape(), child, f->GetBody()->GetTransform());
        ForEachFixtureNear(*world, box, [&](b2Fixture* g) {
          ColliderState* t = StateOf(g);
          if (!t || t == &s || g->GetBody() == f->GetBody()) return;  // same body: never a pair
          PairKey key = physics_detail::MakePairKey(s.id, t->id, true);
          if (pairs.count(key) || Ignores(s.id, t->id) || !physics_detail::TakesPart(t->collider)) return;
          if (!FixturesTouch(*f, child, *g)) return;
          PairInfo& info = pairs[key];
          bool sIsLow = s.id == key.low;
          info.lowBodyObject = BodyObjectOf(sIsLow ? s : *t);
          info.highBodyObject = BodyObjectOf(sIsLow ? *t : s);
        });
      }
    }
  }
}

}  // namespace eng
