#pragma once
// PhysicsWorld: the engine system behind the 2D physics components. It owns
// the Box2D world, keeps it in step with the objects' transforms, runs one
// Box2D step per engine fixed step and then the contact calls.
//
// Made on first use through Engine::current().GetSystem<PhysicsWorld>().
// Game code talks to Rigidbody2D, the colliders and Physics2D instead; the
// component-facing calls below exist for those classes.
//
// One FixedStep():
//   1 Sync: bodies follow transforms written since the last step (keeping
//     their velocity), colliders are (re)attached and rebuilt as needed
//   2 pending one-step forces are applied, Box2D steps (fixed dt, 8 velocity
//     and 3 position iterations, no sleeping), the forces are cleared
//   3 moving bodies write their poses back to their objects, parents first,
//     and record where they went from and to for drawing (step_motion.h)
//   4 the touching solid pairs and the overlapping trigger pairs are gathered
//     and compared with the previous step's: Exit, then Enter, then Stay
//     calls, each group ordered by collider id, each call re-checked against
//     what earlier calls of the same step did (a call whose receiver or other
//     party was disabled, deactivated or destroyed by then is dropped). A side
//     gets Stay and Exit only after its Enter, so Enters and Exits pair up.
//
// Box2D objects are never destroyed inside a Box2D callback: contact calls
// run only after Step has returned.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"

namespace eng {

class Collider2D;
class Rigidbody2D;

class PhysicsWorld : public EngineSystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  void FixedStep() override;
  // Stops contact calls: the scenes are about to be torn down.
  void Shutdown() override;

  // The world of the running engine, without creating one; null when there
  // is none (before first use or during teardown).
  static PhysicsWorld* Live();
  // The running engine's world, created if needed; null with no engine.
  static PhysicsWorld* ForEngine();

  Vec2 gravity() const;
  void setGravity(Vec2 g);
  float fixedTimeStep() const;

  // Brings Box2D up to date with transforms and component settings. Runs
  // before every step and query; cheap when nothing changed.
  void Sync();

  std::vector<Collider2D*> OverlapBox(Vec2 corner1, Vec2 corner2);
  void SetIgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore);
  bool IgnoresCollision(std::uint64_t colliderA, std::uint64_t colliderB) const;

  // --- for the physics components -----------------------------------------
  void BodyEnabled(Rigidbody2D& body);
  void BodyDisabled(Rigidbody2D& body);
  void BodyForgotten(std::uint64_t bodyId);
  void ColliderEnabled(Collider2D& collider);
  void ColliderDisabled(Collider2D& collider);
  void ColliderDestroyed(Collider2D& collider);
  void ColliderForgotten(std::uint64_t colliderId);
  // geometry: rebuild the shapes; otherwise only the contact filter changed.
  void ColliderChanged(const Collider2D& collider, bool geometry);
  void EffectorsChanged();
  Rigidbody2D* AttachedBody(const Collider2D& collider) const;
  // Box2D refuses changes while it steps; every entry point checks this.
  bool locked() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace eng
