#pragma once
// ViewBlockAction: one view block (camera room) of a level, on its level
// rectangle (see LevelRect).
//
// The block owns its content (platforms, enemies, pickups under
// objRealBlock), shown only while the block is current or being scrolled
// into or out of, and the parallax boxes that slide with the camera inside
// it. At its start step the block hides its content and switches its
// parallax off; the level controller then shows the starting block, and the
// gates swap blocks (so the block must start before the level controller,
// see CameraOrder).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"
#include "gameplay/camera/camera_order.h"
#include "gameplay/camera/paralax_box.h"

class ViewBlockAction : public eng::Component {
  ENG_COMPONENT(ViewBlockAction)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("objRealBlock", &T::objRealBlock);
    t.field("parBoxList", &T::parBoxList);
    t.executionOrder(CameraOrder::ViewBlock);
  }

  // Scene-set. The content object; shown and hidden as a whole.
  eng::Ref<eng::GameObject> objRealBlock;
  // Scene-set. May be empty; null entries are skipped with a warning.
  std::vector<eng::Ref<ParalaxBox>> parBoxList;

  void Start() override;

  // Shows or hides objRealBlock (a missing one: warning, nothing).
  void SetActiveRealBlock(bool active);
  // Switches every parallax box of parBoxList on or off.
  void SetActiveParalax(bool active);
};

