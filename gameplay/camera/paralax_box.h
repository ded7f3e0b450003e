#pragma once
// ParalaxBox: a level rectangle that slides across its view block with the
// camera's relative position inside the block's range.
//
// At factor 0 the box's left (lower) edge meets the block's left (lower)
// edge, at factor 1 its right (upper) edge meets the block's right (upper)
// edge; a box larger than the block therefore moves against the camera. An
// axis whose factor is -1 (the block is exactly as wide as the view), or on
// which the box does not slide, keeps the box's coordinate; depth never
// changes. The owning ViewBlockAction switches the box on and off.
//
// A box whose start step found no camera, view block or rectangle sizes
// never moves (warned at start).
//
// Drawn frames slide it with the drawn view (which runs between the camera's
// last two following steps), through eng::StepMotion; its transform keeps
// the logical place above.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"
#include "gameplay/camera/camera_order.h"

class CameraController2;

class ParalaxBox : public eng::Component {
  ENG_COMPONENT(ParalaxBox)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("paralaxX", &T::paralaxX);
    t.field("paralaxY", &T::paralaxY);
    t.field("viewBlock", &T::viewBlock);
    t.executionOrder(CameraOrder::Paralax);
  }

  // Scene-set: the axes on which the box slides, and the block it slides
  // across (a level rectangle).
  bool paralaxX = false;
  bool paralaxY = false;
  eng::Ref<eng::GameObject> viewBlock;

  // Finds the camera on "obj_camera" and works out the travel.
  void Start() override;
  // Slides the box while it is switched on.
  void Update() override;

  void SetActive(bool active) { isActive = active; }
  bool GetActive() const { return isActive; }
  // The box centre at factor 0 and its travel to factor 1, per axis.
  eng::Vec2 minPos() const { return {minPosX, minPosY}; }
  eng::Vec2 deltaPos() const { return {deltaPosX, deltaPosY}; }

 private:
  // This frame's drawn offset, from the drawn view's factors.
  void FollowDrawnView(bool slidesX, bool slidesY);

  eng::Ref<CameraController2> cameraController;
  float minPosX = 0, minPosY = 0;
  float deltaPosX = 0, deltaPosY = 0;
  bool isActive = false;
  bool isReady = false;  // the start step found everything it needs
};
