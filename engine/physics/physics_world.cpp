#include "engine/physics/physics_world.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/detail/world_impl.h"

namespace eng {
namespace {

constexpr int32 kVelocityIterations = 8;
constexpr int32 kPositionIterations = 3;
constexpr float kDefaultFixedStep = 0.02f;

PhysicsWorld* g_live = nullptr;

// A kinematic body without velocity has nothing for Box2D to integrate, yet
// an awake one is solved as an island of its own, with the clock read around
// every phase of that solve. Put to sleep it is left out; it stays where it
// is and keeps its contacts (a touching dynamic body is awake, and wakes it
// into its island). A velocity, a spin or a type switch wakes it again.
void RestIfStillKinematic(b2Body& body) {
  if (body.GetType() != b2_kinematicBody || !body.IsAwake()) return;
  b2Vec2 v = body.GetLinearVelocity();
  if (v.x == 0 && v.y == 0 && body.GetAngularVelocity() == 0) body.SetAwake(false);
}

}  // namespace

using physics_detail::Binding;
using physics_detail::ColliderState;

namespace physics_detail {

b2Body* ColliderState::body() const {
  if (binding == Binding::OwnStatic) return ownBody;
  if (binding == Binding::Body && !fixtures.empty()) return fixtures.front()->GetBody();
  return nullptr;
}

bool TakesPart(const Collider2D* c) {
  if (!c || c->destroyed()) return false;
  GameObject* o = c->gameObject();
  if (!o || o->destroyed()) return false;
  return c->isActiveAndEnabled();
}

}  // namespace physics_detail

PhysicsWorld::Impl::Impl() : world(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))) {
  world->SetAllowSleeping(false);  // a resting body must keep receiving trigger Stay calls
  world->SetContactFilter(this);
  world->SetContactListener(this);
}

PhysicsWorld::Impl::~Impl() {
  // Components may outlive the world during engine teardown: leave them no
  // pointers into it.
  for (auto& [id, b] : bodies) b.rb->body_ = nullptr;
  ReleaseKept();
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) { g_live = this; }

PhysicsWorld::~PhysicsWorld() {
  if (g_live == this) g_live = nullptr;  // destructors running from here on find no world
  impl_.reset();
}

PhysicsWorld* PhysicsWorld::Live() { return g_live; }

PhysicsWorld* PhysicsWorld::ForEngine() {
  if (!Engine::exists()) return nullptr;
  return &Engine::current().GetSystem<PhysicsWorld>();
}

Vec2 PhysicsWorld::gravity() const {
  b2Vec2 g = impl_->world->GetGravity();
  return {g.x, g.y};
}

void PhysicsWorld::setGravity(Vec2 g) {
  if (!std::isfinite(g.x) || !std::isfinite(g.y)) {
    Log::Warning("Physics2D.gravity must be finite: ignored");
    return;
  }
  impl_->world->SetGravity({g.x, g.y});
}

float PhysicsWorld::fixedTimeStep() const {
  float dt = Engine::exists() ? Time::fixedDeltaTime() : kDefaultFixedStep;
  return dt;
}

bool PhysicsWorld::locked() const { return impl_->world->IsLocked(); }

void PhysicsWorld::Sync() {
  if (locked()) return;
  impl_->Sync();
}

void PhysicsWorld::FixedStep() {
  Impl& in = *impl_;
  if (in.shutdown || locked()) return;
  float dt = fixedTimeStep();
  if (!(dt > 0) || !std::isfinite(dt)) {
    in.warnedTimeStep("physics step skipped: the fixed time step is not positive");
    return;
  }
  in.Sync();
  for (auto& [id, b] : in.bodies) {
    Vec2 f = b.rb->pendingForce_;
    if (b.rb->body_ && (f.x != 0 || f.y != 0)) b.rb->body_->ApplyForceToCenter({f.x, f.y}, true);
  }
  in.preSolveVelocity.clear();
  for (auto& [id, b] : in.bodies)
    if (b.rb->body_) RestIfStillKinematic(*b.rb->body_);
  in.RecordPosesBeforeStep();
  in.world->Step(dt, kVelocityIterations, kPositionIterations);
  for (auto& [id, b] : in.bodies) b.rb->pendingForce_ = {};  // a force lasts one step
  in.WriteBackPoses();

  auto pairs = in.GatherSolidPairs();
  in.GatherTriggerPairs(pairs);
  in.Dispatch(in.tracker.Update(std::move(pairs)));
  in.ReleaseKept();
}

void PhysicsWorld::Shutdown() {
  impl_->shutdown = true;
  impl_->tracker.Clear();
  impl_->ReleaseKept();
}

// --- bodies -----------------------------------------------------------------

void PhysicsWorld::BodyEnabled(Rigidbody2D& rb) {
  ++impl_->componentChanges;
  Impl& in = *impl_;
  if (rb.isLive() || locked()) return;
  rb.CreateBody(*in.world);
  in.bodies[rb.instanceId()] = {&rb, rb.transform().changeStamp(), StepMotion::PoseOf(rb.transform())};
  ++in.epoch;
}

void PhysicsWorld::BodyDisabled(Rigidbody2D& rb) {
  ++impl_->componentChanges;
  if (!impl_->bodies.count(rb.instanceId())) return;
  impl_->RemoveBody(rb);
}

void PhysicsWorld::BodyForgotten(std::uint64_t bodyId) {
  ++impl_->componentChanges;
  auto it = impl_->bodies.find(bodyId);
  if (it != impl_->bodies.end()) impl_->RemoveBody(*it->second.rb);
}

// --- colliders --------------------------------------------------------------

void PhysicsWorld::ColliderEnabled(Collider2D& c) {
  ++impl_->componentChanges;
  ColliderState& s = impl_->colliders[c.instanceId()];
  s.collider = &c;
  s.id = c.instanceId();
  s.wanted = true;
  s.epoch = 0;  // resolve the binding at the next sync
  s.geometryDirty = true;
}

void PhysicsWorld::ColliderDisabled(Collider2D& c) {
  ++impl_->componentChanges;
  auto it = impl_->colliders.find(c.instanceId());
  if (it == impl_->colliders.end()) return;
  it->second.wanted = false;
  impl_->Unbind(it->second);
  if (!impl_->shutdown && impl_->tracker.Involves(c.instanceId())) impl_->Keep(c);
}

void PhysicsWorld::ColliderDestroyed(Collider2D& c) {
  ColliderDisabled(c);
  std::uint64_t id = c.instanceId();
  std::erase_if(impl_->ignored, [id](const auto& p) { return p.first == id || p.second == id; });
}

void PhysicsWorld::ColliderForgotten(std::uint64_t colliderId) {
  ++impl_->componentChanges;
  auto it = impl_->colliders.find(colliderId);
  if (it != impl_->colliders.end()) {
    impl_->Unbind(it->second);
    impl_->colliders.erase(it);
  }
  std::erase_if(impl_->ignored,
                [colliderId](const auto& p) { return p.first == colliderId || p.second == colliderId; });
}

void PhysicsWorld::ColliderChanged(const Collider2D& c, bool geometry) {
  ++impl_->componentChanges;
  auto it = impl_->colliders.find(c.instanceId());
  if (it == impl_->colliders.end()) return;
  if (geometry) it->second.geometryDirty = true;
  else it->second.filterDirty = true;
  it->second.epoch = 0;  // the one-way flag may have changed too
}

void PhysicsWorld::EffectorsChanged() {
  ++impl_->componentChanges;
  ++impl_->epoch;
}

Rigidbody2D* PhysicsWorld::AttachedBody(const Collider2D& c) const {
  if (!physics_detail::TakesPart(&c)) return nullptr;
  Rigidbody2D* rb = c.gameObject()->GetComponentInParent<Rigidbody2D>();
  return rb && rb->isLive() ? rb : nullptr;
}

}  // namespace eng
