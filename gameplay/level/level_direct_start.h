#pragma once
// LevelDirectStart: lets a level scene or a frame cut scene (intro, outro)
// start on its own (development and tests: `cat-islands --scene
// small_island`, `--scene intro`), as if the menu had led to it.
//
// A level reached through the scene flow finds a save slot chosen and the
// scene manager's next scene naming the level: that is how its theme, its
// taken spawns and its restarts know which level runs. Started directly, the
// level's own copy of the services object holds neither (its next scene is
// the start value, `menu`). This component, early in the level's start order
// (LevelOrder::DirectStart: after the services, before the per-level models
// and the level controller), fills in what is missing:
//   - no slot chosen yet: slot 0 becomes the current slot;
//   - the next scene is not this level: it is set to the level (the scene's
//     own name), with an info line.
// Arriving through the scene flow, it finds both in place and changes nothing.
//
// The map scene starts the same way (`cat-islands --scene map`): slot 0 and
// the next scene `map`; so do the intro and the outro, where it also precedes
// the speaker dialog, which tells them from a level by the running scene. A
// scene whose name is none of these, or a missing services object, is a
// warning and nothing is changed.
#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "gameplay/core/level_order.h"

class LevelDirectStart : public eng::Component {
  ENG_COMPONENT(LevelDirectStart)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.executionOrder(LevelOrder::DirectStart);
  }

  static constexpr int kDevelopmentSlot = 0;

  void Start() override;
};
