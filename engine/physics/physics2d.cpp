/*
 * Forwards world-wide settings and queries to the physics world, with a fallback for each call
 * when there is none: default gravity, an empty result, false, or no effect.
 */
#include "engine/physics/physics2d.h"

#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"

namespace eng {

Vec2 Physics2D::gravity() {
  PhysicsWorld* world = PhysicsWorld::ForEngine();
  return world ? world->gravity() : Vec2{0, -9.81f};
}

void Physics2D::setGravity(Vec2 g) {
  // Without a world the value is dropped, not stored, so gravity() goes on returning its default.
  if (PhysicsWorld* world = PhysicsWorld::ForEngine()) world->setGravity(g);
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vec2 corner1, Vec2 corner2) {
  PhysicsWorld* world = PhysicsWorld::ForEngine();
  return world ? world->OverlapBox(corner1, corner2) : std::vector<Collider2D*>{};
}

void Physics2D::IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore) {
  // The null tests come first because destroyed() is called through the pointers.
  if (!a || !b || a->destroyed() || b->destroyed()) {
    Log::Warning("Physics2D.IgnoreCollision needs two live colliders: ignored");
    return;
  }
  if (PhysicsWorld* world = PhysicsWorld::ForEngine()) world->SetIgnoreCollision(*a, *b, ignore);
}

bool Physics2D::GetIgnoreCollision(const Collider2D* a, const Collider2D* b) {
  PhysicsWorld* world = PhysicsWorld::Live();
  return a && b && world && world->IgnoresCollision(a->instanceId(), b->instanceId());
}

}  // namespace eng
