#pragma once
// PlatformDynamicAction: the timed platform. It shows and hides objActive on
// an endless three-phase cycle counted in the physics step.
//
// Start step: the level link from "obj_common"; objActive hidden;
// curCounter = preDelay. Every physics step curCounter falls by the fixed
// step; once it is 0 or below the phase changes (ChangeParams):
//   delay1   -> showTime  curCounter = showTime;  objActive shown, then the
//                         show sound (only when the camera sees the piece)
//   showTime -> delay2    curCounter = postDelay; objActive hidden
//   delay2   -> delay1    curCounter = preDelay
// The counter is set, not added to: what a step overshoots is dropped, and at
// most one phase changes per step. Before objActive is hidden the level lets
// the hero go from it, so a rider or a hanging hero is not hidden with it.
//
// Contracts: a missing objActive logs one warning naming the piece and the
// phases run on without showing anything; no level or camera: no sound.
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"

class PlatformLevelLink;

class PlatformDynamicAction : public eng::Component {
  ENG_COMPONENT(PlatformDynamicAction)
 public:
  enum class counterType { delay1 = 0, showTime = 1, delay2 = 2 };

  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("preDelay", &T::preDelay);
    t.field("showTime", &T::showTime);
    t.field("postDelay", &T::postDelay);
    t.field("objActive", &T::objActive);
    t.field("soundShowId", &T::soundShowId);
    t.method("ChangeParams", &T::ChangeParams);
    t.method("SoundShowPlay", &T::SoundShowPlay);
  }

  void Start() override;
  void FixedUpdate() override;

  // Shows or hides objActive (letting the hero go from it first when hiding).
  void SetActiveObj(bool active);
  // The next phase, as the table above says.
  void ChangeParams();
  // soundShowId through the level, when the camera's view test holds for
  // this piece's own position.
  void SoundShowPlay();

  // --- Scene-set fields ---------------------------------------------------
  float preDelay = 0;   // seconds
  float showTime = 0;   // seconds
  float postDelay = 0;  // seconds
  eng::Ref<eng::GameObject> objActive;
  std::string soundShowId = "dynamic_platform";

  // --- Run-time fields ----------------------------------------------------
  eng::Ref<eng::Component> levelController;  // the PlatformLevelLink on "obj_common"
  float curCounter = 0;
  counterType curType = counterType::delay1;

 private:
  PlatformLevelLink* Level() const;
  eng::WarnOnce warned_;
};
