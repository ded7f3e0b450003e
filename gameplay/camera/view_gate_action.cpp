/*
 * Turns the hero's contact with a gate into a change of view block. Start finds the camera and
 * sizes the trigger; OnTriggerEnter2D filters by tag and calls ChangeBlock, which picks the
 * direction and the two blocks; Pass then hands the change to the camera and swaps content and
 * parallax. A missing camera or block ends the attempt before anything has changed.
 */
#include "gameplay/camera/view_gate_action.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/type_builder.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "gameplay/camera/camera_controller2.h"
#include "gameplay/camera/gate_decision.h"
#include "gameplay/camera/level_rect.h"
#include "services/common/object_names.h"

ENG_REGISTER_COMPONENT(ViewGateAction);

void ViewGateAction::Start() {
  std::string user = "ViewGateAction on '" + name() + "'";
  eng::GameObject* camObject = eng::Find(ObjectNames::kCamera);
  camController = camObject ? camObject->GetComponent<CameraController2>() : nullptr;
  if (!camController) eng::Log::Warning(user + ": no CameraController2 on \"obj_camera\"");
  auto* box = gameObject()->GetComponent<eng::BoxCollider2D>();
  if (!box) {
    eng::Log::Warning(user + ": no BoxCollider2D to use as the gate's trigger");
    return;
  }
  if (!box->isTrigger())
    eng::Log::Warning(user + ": the BoxCollider2D is not a trigger, so the hero collides with the gate instead of "
                             "passing it");
  auto size = LevelRect::SizeOf(gameObject(), user);
  if (!size) return;
  // The collider is sized in rectangle units and the object's 0.01 scale brings it to world size:
  // 100 x 300 becomes a 1 x 3 trigger.
  box->setOffset({0, 0});
  box->setSize(*size);
}

void ViewGateAction::OnTriggerEnter2D(eng::Collider2D* other) {
  if (other && other->gameObject() && other->gameObject()->CompareTag(ObjectTags::kPlayer)) ChangeBlock();
}

void ViewGateAction::ChangeBlock() {
  std::string user = "ViewGateAction on '" + name() + "'";
  if (!camController) {
    eng::Log::Warning(user + ": no camera; the gate does nothing");
    return;
  }
  // Later code treats everything but Horizontal as vertical, so a bad scene value has to be
  // stopped here.
  bool known = orientation == MainConsts::OrientationGate::Horizontal ||
               orientation == MainConsts::OrientationGate::Vertical;
  if (!known) {
    eng::Log::Warning(user + ": unknown orientation " + std::to_string(static_cast<int>(orientation)) +
                      "; the gate does nothing");
    return;
  }
  eng::Vec3 gate = transform().position();
  eng::Vec3 cam = camController->transform().position();
  bool horizontal = orientation == MainConsts::OrientationGate::Horizontal;
  // With the gate at x = 4 and the camera at 2.5, d is 1.5: the camera is in the left block and
  // the passage leads right.
  float d = horizontal ? gate.x - cam.x : gate.y - cam.y;
  GatePass pass = DecideGatePass(d, allowDirection);
  if (pass == GatePass::None) return;
  // The block being left is on the side opposite to the passage direction.
  ViewBlockAction* from = (pass == GatePass::ToRightOrUp ? leftOrDown : rightOrUp).get();
  ViewBlockAction* to = (pass == GatePass::ToRightOrUp ? rightOrUp : leftOrDown).get();
  if (!from || !to) {
    eng::Log::Warning(user + ": leftOrDown and rightOrUp must both be view blocks; the gate does nothing");
    return;
  }
  Pass(*from, *to);
}

void ViewGateAction::Pass(ViewBlockAction& from, ViewBlockAction& to) {
  // The old content stays visible while the camera scrolls out of it.
  eng::Ref<ViewBlockAction> old(&from);
  // The callback runs later, so it holds a Ref and tests it in case the old block is gone by then.
  camController->ChangeViewBlock(to.gameObject(), true, orientation, [old] {
    if (old) old->SetActiveRealBlock(false);
  });
  to.SetActiveRealBlock(true);
  // Off comes before on, so a box listed in both blocks ends up switched on.
  from.SetActiveParalax(false);
  to.SetActiveParalax(true);
}
