// Keeping Box2D and the objects in agreement: between steps the transforms
// are the truth (bodies follow them), after a step the moving bodies are.
#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/hierarchy_revision.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/type_info.h"
#include "engine/physics/detail/shape_builder.h"
#include "engine/physics/detail/world_impl.h"
#include "engine/physics/platform_effector2d.h"

namespace eng {

using physics_detail::Binding;
using physics_detail::BodyState;
using physics_detail::ColliderState;

namespace {

// Poses closer than this are the same pose: writing transforms back and
// reading them again rounds a little, and re-placing a body every step for
// that would be wasted work.
constexpr float kSamePosition = 1e-5f;
constexpr float kSameAngleDegrees = 1e-3f;
constexpr float kSameMatrix = 1e-5f;

// An object's world pose as Transform::position and Transform::rotation give
// it, from its world matrix worked out once.
struct WorldPose {
  Vec2 position;
  float degrees = 0;
};

WorldPose WorldPoseOf(const Affine2& world) {
  Vec2 t, s;
  float degrees = 0;
  world.Decompose(t, degrees, s);
  return {world.Apply({0, 0}), degrees};
}

// The frame a body's shapes are built in: the object's pose without scale.
Affine2 FrameOf(const WorldPose& pose) { return Affine2::FromTRS(pose.position, pose.degrees, {1, 1}); }

bool SameMatrix(const Affine2& m, const Affine2& n) {
  float scale = std::max({1.0f, std::fabs(m.tx), std::fabs(m.ty)});
  return std::fabs(m.a - n.a) <= kSameMatrix && std::fabs(m.b - n.b) <= kSameMatrix &&
         std::fabs(m.c - n.c) <= kSameMatrix && std::fabs(m.d - n.d) <= kSameMatrix &&
         std::fabs(m.tx - n.tx) <= kSameMatrix * scale && std::fabs(m.ty - n.ty) <= kSameMatrix * scale;
}

float AngleGapDegrees(float a, float b) { return std::fabs(std::remainder(a - b, 360.0f)); }

// Moves a body to a pose unless it is already there.
void PlaceBody(b2Body& body, Vec2 p, float degrees) {
  b2Vec2 at = body.GetPosition();
  bool samePlace = std::fabs(at.x - p.x) <= kSamePosition && std::fabs(at.y - p.y) <= kSamePosition;
  if (samePlace && AngleGapDegrees(body.GetAngle() * kRadToDeg, degrees) <= kSameAngleDegrees) return;
  body.SetTransform({p.x, p.y}, degrees * kDegToRad);  // velocity is kept
}

void PlaceBody(b2Body& body, const WorldPose& pose) { PlaceBody(body, pose.position, pose.degrees); }

int Depth(const GameObject* o) {
  int d = 0;
  for (o = o->parent(); o; o = o->parent()) ++d;
  return d;
}

bool HasLiveEffector(const GameObject& o) {
  for (auto* e : o.GetComponents<PlatformEffector2D>())
    if (e->isActiveAndEnabled()) return true;
  return false;
}

}  // namespace

PhysicsWorld::Impl::SyncMark PhysicsWorld::Impl::CurrentSyncMark() const {
  return {Transform::LatestChangeStamp(), HierarchyRevision::Current(), componentChanges};
}

void PhysicsWorld::Impl::Sync() {
  // A full pass leaves every entry in step with what it reads: transforms,
  // the hierarchy and the components' calls. When none of that moved since,
  // a pass would change nothing (queries run it many times a frame).
  if (CurrentSyncMark() != lastSync) {
    SyncBodiesAndColliders();
    lastSync = CurrentSyncMark();
  }
  // Contacts for bodies moved, retyped or refiltered since the last step are
  // made now, so the coming step already evaluates them: otherwise a type
  // switch would read as one step apart (an Exit and an Enter).
  const_cast<b2ContactManager&>(world->GetContactManager()).FindNewContacts();
}

void PhysicsWorld::Impl::SyncBodiesAndColliders() {
  // Bodies whose component went away without its OnDisable yet (destroyed
  // this frame) take part in nothing from now on.
  std::vector<Rigidbody2D*> gone;
  for (auto& [id, b] : bodies)
    if (b.rb->destroyed() || !b.rb->isActiveAndEnabled() || !b.rb->simulated()) gone.push_back(b.rb);
  for (Rigidbody2D* rb : gone) RemoveBody(*rb);

  for (auto& [id, b] : bodies) FollowTransform(b);
  for (auto& [id, s] : colliders) SyncCollider(s);
  for (std::uint64_t id : massDirty) {
    auto it = bodies.find(id);
    if (it != bodies.end()) it->second.rb->ApplyMass();
  }
  massDirty.clear();
}

void PhysicsWorld::Impl::FollowTransform(BodyState& b) {
  unsigned long long stamp = b.rb->transform().changeStamp();
  if (stamp == b.stamp || !b.rb->body_) return;
  b.stamp = stamp;
  PlaceBody(*b.rb->body_, WorldPoseOf(b.rb->transform().worldMatrix()));
}

void PhysicsWorld::Impl::SyncCollider(ColliderState& s) {
  Collider2D* c = s.collider;
  if (!s.wanted || !physics_detail::TakesPart(c)) {
    if (s.binding != Binding::None) Unbind(s);
    return;
  }
  unsigned long long stamp = c->transform().changeStamp();
  bool moved = stamp != s.stamp;
  // Moving alone cannot change the binding, re-parenting can (and moves).
  bool reparented = moved && s.resolvedAt != HierarchyRevision::Current();
  if (reparented || s.epoch != epoch) ResolveBinding(s);
  if (s.binding == Binding::None) {
    s.stamp = stamp;
    return;
  }
  if (moved || !s.built) {
    Affine2 world = c->transform().worldMatrix();
    WorldPose own = WorldPoseOf(world);
    const Transform* bodyTransform = s.binding == Binding::Body ? &s.bodyState->rb->transform() : nullptr;
    WorldPose frame = bodyTransform && bodyTransform != &c->transform() ? WorldPoseOf(bodyTransform->worldMatrix()) : own;
    Affine2 toBody = FrameOf(frame).Inverse() * world;
    if (s.binding == Binding::OwnStatic) PlaceBody(*s.ownBody, own);
    if (!s.built || !SameMatrix(toBody, s.toBody)) {
      s.toBody = toBody;
      s.geometryDirty = true;
    }
    s.stamp = stamp;
  }
  if (s.geometryDirty || !s.built) Build(s);
  if (s.filterDirty) {
    for (b2Fixture* f : s.fixtures) f->Refilter();
    s.filterDirty = false;
  }
}

void PhysicsWorld::Impl::ResolveBinding(ColliderState& s) {
  Collider2D* c = s.collider;
  Binding want = Binding::OwnStatic;
  std::uint64_t bodyId = 0;
  if (Rigidbody2D* rb = c->gameObject()->GetComponentInParent<Rigidbody2D>()) {
    // The nearest body decides, even when it is not live: a disabled body's
    // colliders take part in nothing rather than falling back to static.
    want = rb->isLive() && bodies.count(rb->instanceId()) ? Binding::Body : Binding::None;
    bodyId = want == Binding::Body ? rb->instanceId() : 0;
  }
  if (want != s.binding || bodyId != s.bodyId) {
    Unbind(s);
    s.binding = want;
    s.bodyId = bodyId;
    s.bodyState = want == Binding::Body ? &bodies.at(bodyId) : nullptr;
    if (want == Binding::OwnStatic) {
      b2BodyDef def;
      def.type = b2_staticBody;
      s.ownBody = world->CreateBody(&def);
    }
  }
  bool oneWay = c->usedByEffector() && HasLiveEffector(*c->gameObject());
  if (oneWay != s.oneWay) s.filterDirty = true;  // re-judge existing contacts
  s.oneWay = oneWay;
  s.epoch = epoch;
  s.resolvedAt = HierarchyRevision::Current();
}

void PhysicsWorld::Impl::Build(ColliderState& s) {
  DropFixtures(s);
  b2Body* body = s.binding == Binding::Body ? bodies.at(s.bodyId).rb->body_ : s.ownBody;
  Collider2D* c = s.collider;
  s.built = true;
  s.geometryDirty = false;
  s.filterDirty = false;
  if (!body) return;

  std::vector<ColliderShape2D> pieces = c->LocalShapes();
  std::vector<physics_detail::ShapePtr> shapes;
  std::string problem = pieces.empty() ? "no usable outline" : "";
  for (const auto& piece : pieces) {
    std::string why;
    if (!physics_detail::BuildShapes(piece, s.toBody, shapes, why)) problem = why;
  }
  if (!problem.empty())
    Log::Warning(std::string(c->typeInfo().name) + " on '" + c->name() + "': " + problem + "; that part is left out");

  for (auto& shape : shapes) {
    b2FixtureDef def;
    def.shape = shape.get();
    def.density = 1;  // only the distribution matters: Rigidbody2D scales to its mass
    def.friction = c->friction();
    def.restitution = c->bounciness();
    def.userData.pointer = reinterpret_cast<uintptr_t>(&s);
    s.fixtures.push_back(body->CreateFixture(&def));
  }
  b2Vec2 up(s.toBody.c, s.toBody.d);
  s.localUp = up.Normalize() > 0 ? up : b2Vec2(0, 1);
  if (s.binding == Binding::Body) massDirty.insert(s.bodyId);
}

void PhysicsWorld::Impl::DropFixtures(ColliderState& s) {
  for (b2Fixture* f : s.fixtures) f->GetBody()->DestroyFixture(f);
  if (!s.fixtures.empty() && s.binding == Binding::Body) massDirty.insert(s.bodyId);
  s.fixtures.clear();
  s.built = false;
}

void PhysicsWorld::Impl::Unbind(ColliderState& s) {
  DropFixtures(s);
  if (s.ownBody) world->DestroyBody(s.ownBody);
  s.ownBody = nullptr;
  s.binding = Binding::None;
  s.bodyId = 0;
  s.bodyState = nullptr;
  s.epoch = 0;
}

void PhysicsWorld::Impl::RemoveBody(Rigidbody2D& rb) {
  std::uint64_t id = rb.instanceId();
  for (auto& [cid, s] : colliders)
    if (s.binding == Binding::Body && s.bodyId == id) Unbind(s);
  rb.DestroyBody(*world);
  bodies.erase(id);
  massDirty.erase(id);
  ++epoch;
}

void PhysicsWorld::Impl::RecordPosesBeforeStep() {
  for (auto& [id, b] : bodies) {
    b.writtenBack = false;
    b2Body* body = b.rb->body_;
    b.bodyPoseRecorded = body != nullptr;
    if (!body) continue;
    b.bodyPositionBeforeStep = body->GetPosition();
    b.bodyAngleBeforeStep = body->GetAngle();
    // A rider already carried by its platform's mover in this step starts
    // from where it stood before that move.
    if (body->GetType() != b2_staticBody)
      b.poseBeforeStep = StepMotion::CarriedFrom(*b.rb->gameObject(), StepMotion::PoseOf(b.rb->transform()));
  }
}

void PhysicsWorld::Impl::WriteBackPoses() {
  // Parents first. Each object gets the displacement its body made during
  // the step, applied to where the object is now: a body whose ancestor was
  // just written has been carried along by it, and keeps that on top of its
  // own motion (a hero hanging under a moving hook).
  std::vector<std::pair<int, BodyState*>> moving;
  for (auto& [id, b] : bodies)
    if (b.rb->body_ && b.rb->body_->GetType() != b2_staticBody) moving.push_back({Depth(b.rb->gameObject()), &b});
  std::stable_sort(moving.begin(), moving.end(), [](auto& x, auto& y) { return x.first < y.first; });

  for (auto& [depth, b] : moving) {
    if (!b->bodyPoseRecorded) continue;
    b2Body* body = b->rb->body_;
    b2Vec2 moved = body->GetPosition() - b->bodyPositionBeforeStep;
    float turned = (body->GetAngle() - b->bodyAngleBeforeStep) * kRadToDeg;
    Transform& t = b->rb->transform();
    Vec3 at = t.position();
    if (std::fabs(moved.x) > kSamePosition || std::fabs(moved.y) > kSamePosition)
      t.setPosition({at.x + moved.x, at.y + moved.y, at.z});
    if (std::fabs(turned) > kSameAngleDegrees) t.setRotation(t.rotation() + turned);
    StepMotion::Pose after = StepMotion::PoseOf(t);
    PlaceBody(*body, after.position, after.rotation);  // only differs when an ancestor carried it
    b->stamp = t.changeStamp();
    b->writtenBack = true;
    // Frames drawn until the next step show it on its way along this step.
    StepMotion::Record(*b->rb->gameObject(), b->poseBeforeStep, after);
  }
  // Their colliders moved rigidly with them: nothing to rebuild.
  for (auto& [id, s] : colliders)
    if (s.binding == Binding::Body && s.bodyState->writtenBack) s.stamp = s.collider->transform().changeStamp();
}

}  // namespace eng
