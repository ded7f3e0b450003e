#pragma once
// Collision2D: what a solid contact call tells its receiver.
//
// The struct is built for one receiving side: `collider` is always the OTHER
// party and `otherCollider` the receiver's own collider. Pointers are valid for
// the duration of the call only; keep a Ref if you need them later.
#include <vector>

#include "engine/core/math.h"

namespace eng {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct ContactPoint2D {
  Vec2 point;          // world position of the contact
  Vec2 normal;         // unit normal pointing from the other collider towards this one
  float separation = 0;  // negative when the shapes overlap
};

struct Collision2D {
  Collider2D* collider = nullptr;       // the other collider
  Collider2D* otherCollider = nullptr;  // this side's own collider
  GameObject* gameObject = nullptr;     // the other collider's object
  Rigidbody2D* rigidbody = nullptr;     // the other collider's body, null when it has none
  Rigidbody2D* otherRigidbody = nullptr;  // this side's body, null when it has none
  // Velocity of the other body relative to this one, sampled before the
  // step resolved the contact (so an impact still shows its speed).
  Vec2 relativeVelocity;
  // Contact points of the step (empty on Exit).
  std::vector<ContactPoint2D> contacts;
  int contactCount() const { return static_cast<int>(contacts.size()); }
};

}  // namespace eng
