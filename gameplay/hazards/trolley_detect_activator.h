#pragma once
// TrolleyDetectActivator: a trolley that a trigger zone starts. It rolls on
// its mover once, falls at the end of the track, vanishes and comes back to
// its place, re-arming its zone.
//
// Start step: the level controller is found; begiPos = the body's world
// position.
//
// The ride, each wait in scaled time (it stands still while paused):
//   Activate()        the mover runs, MoveStop listens to its OnMoveEndHor,
//                     soundActiveId (when not empty) starts as the loop;
//   MoveStop()        at the mover's first reversal notice (the mover has
//                     needMoveEnd): MoveStop stops listening; the body turns
//                     dynamic and its box collider a trigger, so it falls
//                     through everything; the mover stops; every arrow on
//                     the body or an active object below it runs Dead() (the
//                     hero hanging on it lets go) and is destroyed; the loop
//                     stops and soundEndId plays (each when not empty);
//                     InactiveMoveObj follows 0.5 s later;
//   InactiveMoveObj() the carrier lets every rider go (DetachChildren); a
//                     hero still hanging on an arrow that stuck in the
//                     falling body is let go (the level's ReleasePlayerFrom);
//                     the body is hidden; RestoreObj follows 2 s later;
//   RestoreObj()      the body turns static and its collider solid again,
//                     goes back to begiPos and is shown; the mover's
//                     directions return to their start (it stays stopped);
//                     every direct child of the body tagged "hook" is
//                     destroyed, the hero let go from it first; the zone is
//                     re-armed (detectManager.SetDetect(false)).
//
// Wait(time, func) is the routine that waits time seconds and then runs
// func; DoAfterDelay starts it.
//
// Contracts: a trolley without mover, body object, physics body or box
// collider, carrier or zone logs one warning naming it; the step needing the
// missing piece is skipped and the ride goes on without it (no mover: the
// ride does not start).
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"
#include "engine/core/routine.h"
#include "gameplay/hazards/detect_activator.h"
#include "gameplay/hazards/detect_manager.h"
#include "gameplay/platforms/platform_move_action.h"
#include "gameplay/platforms/platform_translate.h"

class TrolleyDetectActivator : public DetectActivator {
  ENG_COMPONENT(TrolleyDetectActivator)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    DetectActivator::Describe(t);
    t.field("moveAction", &T::moveAction);
    t.field("platformObj", &T::platformObj);
    t.field("translate", &T::translate);
    t.field("detectManager", &T::detectManager);
    t.field("soundActiveId", &T::soundActiveId);
    t.field("soundEndId", &T::soundEndId);
    t.method("MoveStop", &T::MoveStop);
    t.method("InactiveMoveObj", &T::InactiveMoveObj);
    t.method("RestoreObj", &T::RestoreObj);
  }

  // Scaled seconds from the stop to hiding, and from hiding to the return.
  static constexpr float kFallTime = 0.5f;
  static constexpr float kHiddenTime = 2;

  void Start() override;
  void Activate() override;

  void MoveStop();
  void InactiveMoveObj();
  void RestoreObj();
  void DoAfterDelay(float time, std::function<void()> func);
  eng::Routine Wait(float time, std::function<void()> func);

  // --- Scene-set fields ---------------------------------------------------
  eng::Ref<PlatformMoveAction> moveAction;
  eng::Ref<eng::GameObject> platformObj;  // the body: a physics body and a box collider
  eng::Ref<PlatformTranslate> translate;
  eng::Ref<DetectManager> detectManager;
  std::string soundActiveId;  // looping while it rolls
  std::string soundEndId;     // once at the stop

  // --- Run-time fields ----------------------------------------------------
  eng::Ref<eng::Component> levelController;  // the HazardLevelLink on "obj_common"
  eng::Vec3 begiPos;

 private:
  // The body falls through everything (true) or stands solid (false).
  void SetLoose(bool loose);
  void DestroyArrows();
  void DestroyHooks();
  void ReleaseHeroFrom(eng::GameObject* obj);
  void Warn(const std::string& key, const std::string& text);
  eng::WarnOnce warned_;
};
