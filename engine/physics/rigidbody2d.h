#pragma once
// Rigidbody2D: puts its object under the physics simulation.
//
// Colliders on the same object and on descendants without a body of their own
// are attached to it. Every value can be set while the object is inactive or
// the component disabled; it applies when the body comes to life again.
//
// Contracts (where Box2D's own defaults differ, this layer decides):
//   - mass is 1 unless set, whatever the collider area, and survives body
//     type switches.
//   - AddForce(f) is a force for exactly ONE physics step: the next step adds
//     dv = f * dt / m, then the force is cleared. AddForce(f, Impulse) changes
//     the velocity at once by f / m.
//   - the object's world transform is the truth between steps: writing it
//     (or moving an ancestor) moves the body before the next step or query,
//     keeping its velocity; after a step moving bodies write their pose back.
//   - a disabled, non-simulated or inactive body takes part in nothing, and
//     neither do its colliders.
#include <cstdint>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/reflect.h"

class b2Body;
class b2World;

namespace eng {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

template <>
struct EnumNames<RigidbodyType2D> {
  static constexpr std::pair<RigidbodyType2D, const char*> values[] = {
      {RigidbodyType2D::Dynamic, "Dynamic"},
      {RigidbodyType2D::Kinematic, "Kinematic"},
      {RigidbodyType2D::Static, "Static"}};
};

class Rigidbody2D : public Component {
  ENG_COMPONENT(Rigidbody2D)
 public:
  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.field("bodyType", &Rigidbody2D::bodyType_);
    t.field("gravityScale", &Rigidbody2D::gravityScale_);
    t.field("mass", &Rigidbody2D::mass_);
    t.field("freezeRotation", &Rigidbody2D::freezeRotation_);
    t.field("simulated", &Rigidbody2D::simulated_);
    t.field("velocity", &Rigidbody2D::velocity_);
  }
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType() const { return bodyType_; }
  // Switchable at any time, mass kept. The switch itself makes no Exit or
  // Enter: trigger overlaps carry on, and a solid contact only ends when the
  // new type cannot touch the other body at all (no two non-dynamic bodies
  // make a solid contact).
  void setBodyType(RigidbodyType2D type);
  bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }

  float gravityScale() const { return gravityScale_; }
  void setGravityScale(float scale);

  float mass() const { return mass_; }
  // Must be positive; anything else is logged and ignored.
  void setMass(float mass);

  bool freezeRotation() const { return freezeRotation_; }
  void setFreezeRotation(bool freeze);

  // A body that is not simulated takes part in nothing (like a disabled one).
  bool simulated() const { return simulated_; }
  void setSimulated(bool on);

  // World units per second.
  Vec2 velocity() const;
  void setVelocity(Vec2 v);
  // Degrees per second, counter-clockwise.
  float angularVelocity() const;
  void setAngularVelocity(float degreesPerSecond);

  // Force: applied by the next step only. Impulse: applied now. Static and
  // kinematic bodies ignore both, as do bodies that are not live.
  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddForce(Vec2 force, bool impulse) { AddForce(force, impulse ? ForceMode2D::Impulse : ForceMode2D::Force); }

  // The force waiting for the next step.
  Vec2 pendingForce() const { return pendingForce_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  bool isLive() const { return body_ != nullptr; }
  // Makes the Box2D body at the object's pose with every setting applied.
  void CreateBody(b2World& world);
  // Remembers the velocity for the next CreateBody, then destroys the body.
  void DestroyBody(b2World& world);
  // Box2D recomputes mass from the fixture areas after fixture changes, type
  // switches and rotation freezes; this scales it back to mass_, keeping the
  // shape-derived centre and inertia distribution.
  void ApplyMass();

  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  float gravityScale_ = 1;
  float mass_ = 1;
  bool freezeRotation_ = false;
  bool simulated_ = true;
  Vec2 velocity_;             // kept while the body is not live
  float angularVelocity_ = 0;  // degrees per second, kept while not live
  Vec2 pendingForce_;
  b2Body* body_ = nullptr;  // owned by PhysicsWorld
};

}  // namespace eng
