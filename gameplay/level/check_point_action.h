#pragma once
// CheckPointAction: a checkpoint of a level, on an object with a trigger
// collider. The hero restarts at the last checkpoint it reached, found again
// by the object's name, so checkpoint names are unique within a level and
// checkpoints lie outside every view block's content (a hidden block would
// hide them from that lookup).
//
// For now it only carries its scene data: the level controller reads
// viewBlock when the level starts here.
// TO BE COMPLETED with the level's progress: the start step that finds the
// level controller, and the first touch by the "player" that shows
// objComplete and objPopup, makes this the current checkpoint, plays
// "check_point" and removes the component.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"

class CheckPointAction : public eng::Component {
  ENG_COMPONENT(CheckPointAction)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("viewBlock", &T::viewBlock);
    t.field("objComplete", &T::objComplete);
    t.field("objPopup", &T::objPopup);
  }

  eng::GameObject* GetViewBlock() const { return viewBlock.get(); }

  eng::Ref<eng::GameObject> viewBlock;    // scene-set: the view block to start in here; may be none
  eng::Ref<eng::GameObject> objComplete;  // scene-set: shown when reached
  eng::Ref<eng::GameObject> objPopup;     // scene-set: shown when reached
};
