#pragma once
// Transform: an object's placement relative to its parent. Rotation is about z
// in degrees; the 2D maths ignores z and the z scale (which may be 0).
//
// Hierarchy operations (parent, children, sibling order) live here too, as in
// the engine the game was designed for; the lists themselves are kept by the
// owning GameObject.
#include <string>

#include "engine/core/math.h"

namespace eng {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject* owner) : owner_(owner) {}

  GameObject* gameObject() const { return owner_; }

  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p);
  float localRotation() const { return localRotation_; }
  void setLocalRotation(float degrees);
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s);

  Vec3 position() const;
  void setPosition(Vec3 p);
  float rotation() const;
  void setRotation(float degrees);
  // World scale as seen along the object's own axes (negative when mirrored).
  Vec2 lossyScale() const;

  Affine2 localMatrix() const;
  Affine2 worldMatrix() const;
  Vec2 TransformPoint(Vec2 local) const { return worldMatrix().Apply(local); }
  Vec2 InverseTransformPoint(Vec2 world) const { return worldMatrix().Inverse().Apply(world); }

  GameObject* parent() const;
  // Re-parents. worldPositionStays keeps the world position, rotation and
  // scale (mirrored and non-uniform scales included); otherwise the local
  // values are kept. A null parent makes the object a root of its scene.
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  int childCount() const;
  GameObject* GetChild(int index) const;
  // A direct child by name (inactive ones included), or a path "a/b/c".
  GameObject* Find(const std::string& nameOrPath) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling();
  void SetAsLastSibling();

  // Increases on every write to this transform or an ancestor's; physics uses
  // it to tell when a body must follow its object.
  unsigned long long changeStamp() const;
  // The stamp of the latest write to any transform: while it stands still,
  // no transform has changed.
  static unsigned long long LatestChangeStamp();

 private:
  void Touch();
  GameObject* owner_;
  Vec3 localPosition_{};
  float localRotation_ = 0;
  Vec3 localScale_{1, 1, 1};
  unsigned long long stamp_ = 0;
};

}  // namespace eng
