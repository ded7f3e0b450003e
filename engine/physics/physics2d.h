#pragma once
// Physics2D: world-wide settings and queries of the 2D physics layer.
//
// Queries see the world as the transforms stand right now: objects moved since
// the last step are brought up to date first.
#include <vector>

#include "engine/core/math.h"

namespace eng {

class Collider2D;

class Physics2D {
 public:
  // World units per second squared; (0, -9.81) by default.
  static Vec2 gravity();
  static void setGravity(Vec2 g);

  // Every enabled collider on an active object whose shape overlaps the
  // axis-aligned box spanned by the two corners (either order). Touching
  // counts; triggers and the caller's own colliders are included; ignored
  // pairs do not matter. Exact shapes, ordered by collider creation (instance
  // id). The pointers are valid until the next destroy or scene change.
  static std::vector<Collider2D*> OverlapBoxAll(Vec2 corner1, Vec2 corner2);

  // Makes the pair a and b pass through each other (no solid contact, no
  // trigger calls) or collide again, from the next step on. The setting
  // survives either collider being disabled and ends when one is destroyed.
  // Queries are not affected.
  static void IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore = true);
  static bool GetIgnoreCollision(const Collider2D* a, const Collider2D* b);
};

}  // namespace eng
