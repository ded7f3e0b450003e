#pragma once
// CameraBorders: the colliders at the camera's edges, on the camera's object.
//
// At its start step it works out the camera's half-extents the way the
// camera does, makes the border colliders large (the side borders and the
// destroy border take the screen height in pixels as their height, the
// bottom border the screen width as its width, in the colliders' own units)
// and puts the left, right and bottom borders on the camera's edges, at
// depth 0, from where the camera stands at that moment. The destroy border
// is only resized. Borders are usually children of the camera, so they move
// with it afterwards.
//
// A border that is not set or has no BoxCollider2D is skipped with a
// warning.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"
#include "gameplay/camera/camera_extents.h"

class CameraBorders : public eng::Component {
  ENG_COMPONENT(CameraBorders)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("objBorderDestroy", &T::objBorderDestroy);
    t.field("objBorderLeft", &T::objBorderLeft);
    t.field("objBorderRight", &T::objBorderRight);
    t.field("objBorderDown", &T::objBorderDown);
  }

  // Scene-set: the four border objects, each with a BoxCollider2D.
  eng::Ref<eng::GameObject> objBorderDestroy;
  eng::Ref<eng::GameObject> objBorderLeft;
  eng::Ref<eng::GameObject> objBorderRight;
  eng::Ref<eng::GameObject> objBorderDown;

  void Start() override;

  float halfWidth() const { return sizeCameraX; }
  float halfHeight() const { return sizeCameraY; }

 private:
  enum class Stretch { Height, Width };
  // Resizes the border's box collider along one axis to `length`.
  void StretchBorder(eng::GameObject* border, const char* field, Stretch stretch, float length);
  void PlaceBorder(eng::GameObject* border, eng::Vec2 position);

  eng::Ref<eng::GameObject> ownCamera;
  float sizeCameraX = CameraExtents::kSizeTarget;
  float sizeCameraY = CameraExtents::kHalfHeight;
  float sizeTarget = CameraExtents::kSizeTarget;
};
