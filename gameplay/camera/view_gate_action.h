#pragma once
// ViewGateAction: a gate between two neighbouring view blocks, on a level
// rectangle (see LevelRect) that also carries a BoxCollider2D used as a
// trigger.
//
// When a collider whose object is tagged "player" enters the trigger, the
// gate decides from the camera's side of it which block to pass to (see
// DecideGatePass) and starts the camera's gate scroll into it: the new
// block's content is shown and the parallax swapped at once, the old block's
// content is hidden when the scroll ends. The gate keeps no state.
//
// A gate sits on the boundary between its two blocks, so that the camera,
// held inside one block, lies on that block's side of the gate.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"
#include "gameplay/camera/view_block_action.h"
#include "services/common/main_consts.h"

class CameraController2;
namespace eng {
class Collider2D;
}

class ViewGateAction : public eng::Component {
  ENG_COMPONENT(ViewGateAction)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("orientation", &T::orientation);
    t.field("leftOrDown", &T::leftOrDown);
    t.field("rightOrUp", &T::rightOrUp);
    t.field("allowDirection", &T::allowDirection);
  }

  // Scene-set. Horizontal: the blocks lie side by side and x is compared;
  // Vertical: one above the other and y is compared.
  MainConsts::OrientationGate orientation = MainConsts::OrientationGate::Horizontal;
  // Scene-set: the block on the left (below) and on the right (above).
  eng::Ref<ViewBlockAction> leftOrDown;
  eng::Ref<ViewBlockAction> rightOrUp;
  // Scene-set: which way the gate lets the camera through.
  MainConsts::AllowGate allowDirection = MainConsts::AllowGate::Default;

  // Finds the camera on "obj_camera" and fits the own box collider to the
  // rectangle: offset (0, 0), size = the rectangle's size in its own units.
  void Start() override;
  void OnTriggerEnter2D(eng::Collider2D* other) override;

  // The gate decision and, when it passes, the block change. A missing
  // camera or block is skipped with a warning.
  void ChangeBlock();

 private:
  void Pass(ViewBlockAction& from, ViewBlockAction& to);
  eng::Ref<CameraController2> camController;
};
