#pragma once
// The state behind PhysicsWorld, shared by its source files:
//   physics_world.cpp   lifetime, registries, step
//   world_sync.cpp      transforms and component settings into Box2D, poses back
//   world_contacts.cpp  contact filter, one-way platforms, pair gathering
//   world_dispatch.cpp  the contact calls
//   world_queries.cpp   overlap queries and ignored pairs
#include <box2d/box2d.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/step_motion.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/detail/contact_tracker.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"

namespace eng::physics_detail {

// Where a collider's fixtures live.
enum class Binding {
  None,       // takes part in nothing (disabled, or its body is not live)
  Body,       // on the nearest ancestor Rigidbody2D's body
  OwnStatic,  // no body above it: on a static body of its own that follows its object
};

struct BodyState;

struct ColliderState {
  Collider2D* collider = nullptr;  // valid while the entry exists (removed by its destructor)
  std::uint64_t id = 0;
  bool wanted = false;  // between OnEnable and OnDisable
  Binding binding = Binding::None;
  std::uint64_t bodyId = 0;      // the Rigidbody2D, for Binding::Body
  BodyState* bodyState = nullptr;  // its entry, for Binding::Body
  b2Body* ownBody = nullptr;     // for Binding::OwnStatic
  std::vector<b2Fixture*> fixtures;
  Affine2 toBody;                // object-local to body frame, as built
  unsigned long long stamp = ~0ull;  // transform change stamp last looked at
  std::uint64_t epoch = 0;       // binding last resolved at this world epoch
  std::uint64_t resolvedAt = 0;  // ... and at this hierarchy revision
  bool built = false;
  bool geometryDirty = true;
  bool filterDirty = false;
  bool oneWay = false;           // a platform effector uses it
  b2Vec2 localUp{0, 1};          // the object's up in the body frame

  b2Body* body() const;
};

struct BodyState {
  Rigidbody2D* rb = nullptr;  // valid while the entry exists
  unsigned long long stamp = ~0ull;
  StepMotion::Pose poseBeforeStep;  // the object's, when the step began (what it is drawn moving from)
  // The Box2D body's own pose when the step began; recorded only for
  // bodies that had a Box2D body then.
  bool bodyPoseRecorded = false;
  b2Vec2 bodyPositionBeforeStep{0, 0};
  float bodyAngleBeforeStep = 0;
  bool writtenBack = false;  // its pose was written to its object after this step
};

// Holds a collider that went away while in a tracked pair, with its object
// and ancestors, until the Exit calls that still name it have run.
struct KeptCollider {
  Collider2D* collider = nullptr;
  std::vector<std::shared_ptr<const Object>> holds;
};

// One shape child in the trigger pass's sweep, with its box widened a little.
struct TriggerSweepEntry {
  float minX, maxX, minY, maxY;
  ColliderState* state;
  b2Fixture* fixture;
  int32 child;
  bool trigger;
};

inline ColliderState* StateOf(b2Fixture* f) {
  return f ? reinterpret_cast<ColliderState*>(f->GetUserData().pointer) : nullptr;
}

// True when the collider may take part right now: enabled, active, not
// marked for destruction.
bool TakesPart(const Collider2D* c);

}  // namespace eng::physics_detail

namespace eng {

struct PhysicsWorld::Impl : public b2ContactFilter, public b2ContactListener {
  Impl();
  ~Impl() override;

  std::unique_ptr<b2World> world;
  std::map<std::uint64_t, physics_detail::ColliderState> colliders;
  std::map<std::uint64_t, physics_detail::BodyState> bodies;
  std::set<std::pair<std::uint64_t, std::uint64_t>> ignored;  // (smaller id, larger id)
  std::set<std::uint64_t> massDirty;
  std::uint64_t epoch = 1;  // bumped whenever bindings may have to change
  physics_detail::ContactTracker tracker;
  std::map<std::uint64_t, physics_detail::KeptCollider> kept;
  std::map<const b2Contact*, b2Vec2> preSolveVelocity;  // vB - vA before the solver, this step
  bool shutdown = false;
  WarnOnce warnedTimeStep;
  // Bumped by every call from the components that may leave work for Sync.
  std::uint64_t componentChanges = 0;
  // What Sync depends on, as it stood when the last full Sync ended: while
  // none of it moves, the next Sync has nothing to do on our side.
  struct SyncMark {
    unsigned long long transforms = ~0ull;  // Transform::LatestChangeStamp
    std::uint64_t hierarchy = 0;            // HierarchyRevision::Current
    std::uint64_t componentChanges = 0;
    bool operator==(const SyncMark&) const = default;
  };
  SyncMark lastSync;
  SyncMark CurrentSyncMark() const;

  // --- world_sync.cpp
  void Sync();
  void SyncBodiesAndColliders();
  void FollowTransform(physics_detail::BodyState& b);
  void SyncCollider(physics_detail::ColliderState& s);
  void ResolveBinding(physics_detail::ColliderState& s);
  void Build(physics_detail::ColliderState& s);
  void DropFixtures(physics_detail::ColliderState& s);
  void Unbind(physics_detail::ColliderState& s);
  void RemoveBody(Rigidbody2D& rb);
  void RecordPosesBeforeStep();
  void WriteBackPoses();

  // --- world_contacts.cpp
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
  std::map<physics_detail::PairKey, physics_detail::PairInfo> GatherSolidPairs();
  void GatherTriggerPairs(std::map<physics_detail::PairKey, physics_detail::PairInfo>& pairs);
  // Every shape child that takes part, with its widened box; anyTrigger
  // tells whether one of them is a trigger's.
  std::vector<physics_detail::TriggerSweepEntry> TriggerSweepEntries(bool& anyTrigger);
  void AddTriggerPair(const physics_detail::TriggerSweepEntry& a, const physics_detail::TriggerSweepEntry& b,
                      std::map<physics_detail::PairKey, physics_detail::PairInfo>& pairs) const;
  Ref<GameObject> BodyObjectOf(const physics_detail::ColliderState& s) const;
  std::vector<b2Fixture*> FixturesNear(const b2AABB& box) const;

  // --- world_dispatch.cpp
  void Dispatch(const std::vector<physics_detail::ContactEvent>& events);
  Collider2D* ColliderMemory(std::uint64_t id) const;
  void Keep(Collider2D& c);
  void ReleaseKept();

  // --- world_queries.cpp
  bool Ignores(std::uint64_t a, std::uint64_t b) const;
};

}  // namespace eng
