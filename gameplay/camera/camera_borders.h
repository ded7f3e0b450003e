#pragma once
// CameraBorders: the colliders at the camera's edges, on the camera's object.
//
// At its start step, and again whenever the screen changes size (a resize,
// full screen on or off), it works out the camera's half-extents the way the
// camera does, makes the border colliders large (the side borders and the
// destroy border take the screen height in pixels as their height, the
// bottom border the screen width as its width, in the colliders' own units)
// and puts the left, right and bottom borders on the camera's edges, at
// depth 0, from where the camera stands at that moment; the frame's posts,
// children of the side borders, go with them.
//
// The destroy border keeps the offset from the camera's centre that the
// scene gives it on the widest view (half-width sizeTarget); a narrower view
// moves it further out by what the view lacks of that half-width. The camera
// then stops that much further into a block's far end, so the border sweeps
// the same part of every block at every screen shape and never reaches
// further into a boss's arena than it does on the widest view.
// Borders are usually children of the camera, so they move with it between
// those placements.
//
// A border that is not set or has no BoxCollider2D is skipped with a
// warning.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"
#include "engine/platform/screen_size_watch.h"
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
  // Places the borders again when the screen has changed size.
  void Update() override;

  float halfWidth() const { return sizeCameraX; }
  float halfHeight() const { return sizeCameraY; }

  // The destroy border's x offset from the camera's centre for a view of
  // that half-width, from the offset the scene gives it (meant for the
  // widest view, half-width sizeTarget): moved away from the centre by
  // sizeTarget - halfWidth.
  static float DestroyBorderOffset(float sceneOffsetX, float halfWidth, float sizeTarget);

 private:
  enum class Stretch { Height, Width };
  void FitToScreen();
  // Resizes the border's box collider along one axis to `length`.
  void StretchBorder(eng::GameObject* border, const char* field, Stretch stretch, float length);
  void PlaceBorder(eng::GameObject* border, eng::Vec2 position);
  void PlaceDestroyBorder(eng::Vec2 cam);

  eng::Ref<eng::GameObject> ownCamera;
  float sizeCameraX = CameraExtents::kSizeTarget;
  float sizeCameraY = CameraExtents::kHalfHeight;
  float sizeTarget = CameraExtents::kSizeTarget;
  // The destroy border's x offset from the camera as the scene placed it.
  float sceneDestroyOffsetX = 0;
  eng::ScreenSizeWatch screenWatch;
};
