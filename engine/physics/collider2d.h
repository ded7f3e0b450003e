#pragma once
// Colliders: the shapes objects collide and overlap with.
//
// Geometry is given in the object's local units and scaled by its world
// transform: a box of size 100 on an object of world scale 0.01 is one world
// unit wide, and a negative x scale mirrors the shape. Shapes are rebuilt
// whenever the object's world scale (or its placement relative to its body)
// changes.
//
// A collider belongs to the nearest Rigidbody2D on its object or an ancestor.
// With no body anywhere above it, it is static and follows its object when
// code moves it. A collider whose nearest body is disabled or not simulated
// takes part in nothing.
//
// A trigger produces no solid contact; instead OnTriggerEnter2D / Stay / Exit
// are called while it overlaps another collider, whatever the body types.
// A solid collider calls OnCollisionEnter2D / Stay / Exit.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/reflect.h"

namespace eng {

class Rigidbody2D;

// One convex piece of a collider in its object's local units (offset
// applied), before the world transform. Polygons are convex, counter-
// clockwise, 3..8 points; a chain is an open polyline of two-sided segments.
struct ColliderShape2D {
  enum class Kind { Polygon, Circle, Chain };
  Kind kind = Kind::Polygon;
  std::vector<Vec2> points;  // Polygon and Chain
  Vec2 center;               // Circle
  float radius = 0;          // Circle
};

class Collider2D : public Component {
 public:
  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.field("isTrigger", &Collider2D::isTrigger_);
    t.field("usedByEffector", &Collider2D::usedByEffector_);
    t.field("offset", &Collider2D::offset_);
    t.field("friction", &Collider2D::friction_);
    t.field("bounciness", &Collider2D::bounciness_);
  }
  ~Collider2D() override;

  // Switchable at run time: the change applies to the next step.
  bool isTrigger() const { return isTrigger_; }
  void setIsTrigger(bool on);

  // Lets a PlatformEffector2D on the same object make this collider one-way.
  bool usedByEffector() const { return usedByEffector_; }
  void setUsedByEffector(bool on);

  // Shift of the shape in local units.
  Vec2 offset() const { return offset_; }
  void setOffset(Vec2 offset);

  float friction() const { return friction_; }
  void setFriction(float friction);
  float bounciness() const { return bounciness_; }
  void setBounciness(float bounciness);

  // The live body this collider is attached to, or null (static, or not
  // taking part).
  Rigidbody2D* attachedRigidbody() const;

  // The shape pieces in local units. Empty when the geometry is unusable
  // (the caller logs it).
  virtual std::vector<ColliderShape2D> LocalShapes() const = 0;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  // Subclasses call this after any change of their geometry fields.
  void GeometryChanged();

 private:
  bool isTrigger_ = false;
  bool usedByEffector_ = false;
  Vec2 offset_;
  float friction_ = 0.4f;
  float bounciness_ = 0;
};

class BoxCollider2D : public Collider2D {
  ENG_COMPONENT(BoxCollider2D)
 public:
  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    Collider2D::Describe(t);
    t.field("size", &BoxCollider2D::size_);
  }
  Vec2 size() const { return size_; }
  void setSize(Vec2 size);
  std::vector<ColliderShape2D> LocalShapes() const override;

 private:
  Vec2 size_{1, 1};
};

class CircleCollider2D : public Collider2D {
  ENG_COMPONENT(CircleCollider2D)
 public:
  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    Collider2D::Describe(t);
    t.field("radius", &CircleCollider2D::radius_);
  }
  // In local units; scaled by the larger of the two world scale factors.
  float radius() const { return radius_; }
  void setRadius(float radius);
  std::vector<ColliderShape2D> LocalShapes() const override;

 private:
  float radius_ = 0.5f;
};

// A closed outline of any length, convex or concave (not self-crossing); it
// is split into convex pieces as needed.
class PolygonCollider2D : public Collider2D {
  ENG_COMPONENT(PolygonCollider2D)
 public:
  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    Collider2D::Describe(t);
    t.field("points", &PolygonCollider2D::points_);
  }
  const std::vector<Vec2>& points() const { return points_; }
  void setPoints(std::vector<Vec2> points);
  std::vector<ColliderShape2D> LocalShapes() const override;

 private:
  std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

// An open polyline of two-sided segments (ground lines, walls).
class EdgeCollider2D : public Collider2D {
  ENG_COMPONENT(EdgeCollider2D)
 public:
  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    Collider2D::Describe(t);
    t.field("points", &EdgeCollider2D::points_);
  }
  const std::vector<Vec2>& points() const { return points_; }
  void setPoints(std::vector<Vec2> points);
  std::vector<ColliderShape2D> LocalShapes() const override;

 private:
  std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace eng
