/*
 * Keeps a body's settings in component fields and copies them to the Box2D body while one exists,
 * so values set without a body are picked up by the next CreateBody. Enabling, disabling and the
 * simulated flag go through PhysicsWorld, which calls CreateBody in turn. While live, velocities
 * are read from the Box2D body; DestroyBody saves them for a later one. Angles are degrees here
 * and radians in Box2D.
 */
#include "engine/physics/rigidbody2d.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/type_builder.h"
#include "engine/physics/physics_world.h"

namespace eng {
namespace {

b2BodyType ToB2(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Dynamic: return b2_dynamicBody;
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
  }
  // Reached only by a value outside the enum, such as a cast integer; it is treated as dynamic.
  return b2_dynamicBody;
}

bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Box2D asserts when its world is stepping; every change goes through here.
bool CanChange(const Rigidbody2D& rb, const char* what) {
  // Live() may be null, and without a world nothing can be stepping, so the change is allowed.
  PhysicsWorld* world = PhysicsWorld::Live();
  if (world && world->locked()) {
    Log::Warning(std::string("Rigidbody2D.") + what + " on '" + rb.name() + "' during the physics step: skipped");
    return false;
  }
  return true;
}

}  // namespace

ENG_REGISTER_COMPONENT(Rigidbody2D);

Rigidbody2D::~Rigidbody2D() {
  // Live() rather than ForEngine(), so that destroying a component during teardown never creates a
  // world.
  if (PhysicsWorld* world = PhysicsWorld::Live()) world->BodyForgotten(instanceId());
}

void Rigidbody2D::OnEnable() {
  if (!simulated_) return;
  if (PhysicsWorld* world = PhysicsWorld::ForEngine()) world->BodyEnabled(*this);
}

void Rigidbody2D::OnDisable() {
  if (PhysicsWorld* world = PhysicsWorld::Live()) world->BodyDisabled(*this);
}

void Rigidbody2D::setBodyType(RigidbodyType2D type) {
  if (type == bodyType_ || !CanChange(*this, "bodyType")) return;
  bodyType_ = type;
  if (!body_) return;
  body_->SetType(ToB2(type));
  ApplyMass();
}

void Rigidbody2D::setGravityScale(float scale) {
  if (!std::isfinite(scale)) {
    Log::Warning("Rigidbody2D.gravityScale on '" + name() + "' is not finite: ignored");
    return;
  }
  gravityScale_ = scale;
  if (body_) body_->SetGravityScale(scale);
}

void Rigidbody2D::setMass(float mass) {
  // Written as !(mass > 0) so that NaN, which fails every comparison, is rejected along with zero
  // and negatives.
  if (!(mass > 0) || !std::isfinite(mass)) {
    Log::Warning("Rigidbody2D.mass on '" + name() + "' must be positive: ignored");
    return;
  }
  if (!CanChange(*this, "mass")) return;
  mass_ = mass;
  ApplyMass();
}

void Rigidbody2D::setFreezeRotation(bool freeze) {
  if (!CanChange(*this, "freezeRotation")) return;
  freezeRotation_ = freeze;
  // Clears the remembered spin as well, so that unfreezing before the next CreateBody does not
  // bring it back.
  if (freeze) angularVelocity_ = 0;
  if (!body_) return;
  body_->SetFixedRotation(freeze);
  ApplyMass();
}

void Rigidbody2D::setSimulated(bool on) {
  if (on == simulated_) return;
  simulated_ = on;
  // Turned on while inactive or disabled, only the flag changes; OnEnable reads it later and asks
  // for the body.
  if (on && isActiveAndEnabled()) {
    if (PhysicsWorld* world = PhysicsWorld::ForEngine()) world->BodyEnabled(*this);
  } else if (!on) {
    if (PhysicsWorld* world = PhysicsWorld::Live()) world->BodyDisabled(*this);
  }
}

Vec2 Rigidbody2D::velocity() const {
  if (!body_) return velocity_;
  b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::setVelocity(Vec2 v) {
  if (!Finite(v)) {
    Log::Warning("Rigidbody2D.velocity on '" + name() + "' is not finite: ignored");
    return;
  }
  velocity_ = v;
  if (body_) body_->SetLinearVelocity({v.x, v.y});
}

float Rigidbody2D::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * kRadToDeg : angularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
  if (!std::isfinite(degreesPerSecond)) {
    Log::Warning("Rigidbody2D.angularVelocity on '" + name() + "' is not finite: ignored");
    return;
  }
  // Box2D would still turn a fixed-rotation body that is given a spin.
  if (freezeRotation_) degreesPerSecond = 0;
  angularVelocity_ = degreesPerSecond;
  if (body_) body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
  if (!Finite(force)) {
    Log::Warning("Rigidbody2D.AddForce on '" + name() + "' with a force that is not finite: ignored");
    return;
  }
  if (bodyType_ != RigidbodyType2D::Dynamic) return;
  if (mode == ForceMode2D::Force) {
    pendingForce_ += force;  // PhysicsWorld applies it to the next step only
    return;
  }
  if (body_) body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
  else velocity_ += force / mass_;
}

void Rigidbody2D::CreateBody(b2World& world) {
  if (body_) return;
  b2BodyDef def;
  def.type = ToB2(bodyType_);
  Vec2 p = transform().position().xy();
  def.position.Set(p.x, p.y);
  def.angle = transform().rotation() * kDegToRad;
  // A static body keeps the zero velocities b2BodyDef starts with, whatever the fields hold.
  if (bodyType_ != RigidbodyType2D::Static) {
    def.linearVelocity.Set(velocity_.x, velocity_.y);
    def.angularVelocity = freezeRotation_ ? 0 : angularVelocity_ * kDegToRad;
  }
  def.gravityScale = gravityScale_;
  def.fixedRotation = freezeRotation_;
  def.allowSleep = false;  // resting bodies must keep getting trigger Stay calls
  def.awake = true;
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_ = world.CreateBody(&def);
  ApplyMass();
}

void Rigidbody2D::DestroyBody(b2World& world) {
  if (!body_) return;
  // Both getters read the live body, so these copies must be taken before it is destroyed and
  // body_ is cleared.
  velocity_ = velocity();
  angularVelocity_ = angularVelocity();
  world.DestroyBody(body_);
  body_ = nullptr;
}

void Rigidbody2D::ApplyMass() {
  // Other body types carry no mass in Box2D; mass_ keeps the value until setBodyType makes the
  // body dynamic and calls this again.
  if (!body_ || body_->GetType() != b2_dynamicBody) return;
  // Drops the total set by an earlier call, so the figures read next come from the fixtures and
  // not from the previous mass_.
  body_->ResetMassData();
  b2MassData fromShapes;
  body_->GetMassData(&fromShapes);
  // Density scales mass and inertia alike: keep the distribution, set the total.
  float k = fromShapes.mass > 0 ? mass_ / fromShapes.mass : mass_;
  // With fixtures weighing 4 with inertia 2 and mass_ 1, k is 0.25 and the body gets mass 1 and
  // inertia 0.5. Box2D reads and writes this inertia about the body origin, so scaling is enough
  // and the centre stays put.
  b2MassData wanted;
  wanted.mass = mass_;
  wanted.center = fromShapes.center;
  wanted.I = fromShapes.I * k;
  body_->SetMassData(&wanted);
}

}  // namespace eng
