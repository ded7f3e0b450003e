#pragma once
// CheckPointAction: a checkpoint of a level, on an object with a trigger
// collider. The hero restarts at the last checkpoint it reached, found again
// by the object's name, so checkpoint names are unique within a level and
// checkpoints lie outside every view block's content (a hidden block would
// hide them from that lookup).
//
// Start step: finds the level controller on "obj_common". First touch by an
// object tagged "player": shows objComplete and objPopup, makes this the
// level's current checkpoint (the scene manager remembers its name for a
// restart), plays "check_point" and removes the component, so a checkpoint
// answers once per load of the level. The level reads viewBlock when it
// starts here.
//
// objComplete and objPopup may be unset; a checkpoint without a level
// controller is one warning at its start and only shows its objects.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"

class LevelController;

class CheckPointAction : public eng::Component {
  ENG_COMPONENT(CheckPointAction)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("viewBlock", &T::viewBlock);
    t.field("objComplete", &T::objComplete);
    t.field("objPopup", &T::objPopup);
  }

  void Start() override;
  void OnTriggerEnter2D(eng::Collider2D* other) override;

  eng::GameObject* GetViewBlock() const { return viewBlock.get(); }

  eng::Ref<eng::GameObject> viewBlock;    // scene-set: the view block to start in here; may be none
  eng::Ref<eng::GameObject> objComplete;  // scene-set: shown when reached
  eng::Ref<eng::GameObject> objPopup;     // scene-set: shown when reached
  eng::Ref<LevelController> levelController;

 private:
  void Reached();
};
