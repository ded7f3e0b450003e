/*
 * Holds the settings colliders share and tells the physics world about each change and lifecycle
 * step. Setters store the value first and notify afterwards, and without a live world they just
 * store it.
 */
#include "engine/physics/collider2d.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/physics_world.h"

namespace eng {

// Passes the id instead of the object, because the derived part, with its LocalShapes, is already
// destroyed at this point.
Collider2D::~Collider2D() {
  if (PhysicsWorld* world = PhysicsWorld::Live()) world->ColliderForgotten(instanceId());
}

void Collider2D::OnEnable() {
  if (PhysicsWorld* world = PhysicsWorld::ForEngine()) world->ColliderEnabled(*this);
}

void Collider2D::OnDisable() {
  if (PhysicsWorld* world = PhysicsWorld::Live()) world->ColliderDisabled(*this);
}

void Collider2D::OnDestroy() {
  if (PhysicsWorld* world = PhysicsWorld::Live()) world->ColliderDestroyed(*this);
}

void Collider2D::setIsTrigger(bool on) {
  if (on == isTrigger_) return;
  isTrigger_ = on;
  // The false marks a change that leaves the geometry alone; GeometryChanged passes true.
  if (PhysicsWorld* world = PhysicsWorld::Live()) world->ColliderChanged(*this, false);
}

void Collider2D::setUsedByEffector(bool on) {
  if (on == usedByEffector_) return;
  usedByEffector_ = on;
  if (PhysicsWorld* world = PhysicsWorld::Live()) world->ColliderChanged(*this, false);
}

void Collider2D::setOffset(Vec2 offset) {
  if (!std::isfinite(offset.x) || !std::isfinite(offset.y)) {
    Log::Warning("Collider2D.offset on '" + name() + "' is not finite: ignored");
    return;
  }
  offset_ = offset;
  GeometryChanged();
}

void Collider2D::setFriction(float friction) {
  // Rejects negative values, NaN and infinity, keeping the old value.
  if (!(friction >= 0) || !std::isfinite(friction)) {
    Log::Warning("Collider2D.friction on '" + name() + "' must be zero or more: ignored");
    return;
  }
  friction_ = friction;
  GeometryChanged();
}

void Collider2D::setBounciness(float bounciness) {
  if (!(bounciness >= 0) || !std::isfinite(bounciness)) {
    Log::Warning("Collider2D.bounciness on '" + name() + "' must be zero or more: ignored");
    return;
  }
  bounciness_ = bounciness;
  // Friction and bounciness take the same route as a change of shape.
  GeometryChanged();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  PhysicsWorld* world = PhysicsWorld::Live();
  // Null also when no world is live.
  return world ? world->AttachedBody(*this) : nullptr;
}

void Collider2D::GeometryChanged() {
  if (PhysicsWorld* world = PhysicsWorld::Live()) world->ColliderChanged(*this, true);
}

}  // namespace eng
