/*
 * Runs a countdown that FixedUpdate drains and ChangeParams refills, with curType naming the phase
 * being timed. Visibility changes go through SetActiveObj, which also handles the hero's release.
 * Start has to run before the first physics step, because it finds the level link, hides the
 * object and loads the first delay.
 */
#include "gameplay/platforms/platform_dynamic_action.h"

#include "engine/core/time.h"
#include "engine/core/type_builder.h"
#include "gameplay/camera/camera_controller2.h"
#include "gameplay/core/platform_level_link.h"
#include "gameplay/scenery/hero_release_link.h"

ENG_REGISTER_COMPONENT(PlatformDynamicAction);

void PlatformDynamicAction::Start() {
  levelController = FindPlatformLevelLink("PlatformDynamicAction \"" + gameObject()->name() + "\"");
  SetActiveObj(false);
  curCounter = preDelay;
}

void PlatformDynamicAction::FixedUpdate() {
  curCounter -= eng::Time::fixedDeltaTime();
  // Phases last whole steps: with a 0.02 step and showTime 0.05 the counter goes 0.03, 0.01,
  // -0.01, so the object shows for three steps. A zero delay still takes one step.
  if (curCounter <= 0) ChangeParams();
}

void PlatformDynamicAction::ChangeParams() {
  switch (curType) {
    case counterType::delay1:
      curType = counterType::showTime;
      curCounter = showTime;
      SetActiveObj(true);
      SoundShowPlay();
      return;
    case counterType::showTime:
      curType = counterType::delay2;
      curCounter = postDelay;
      SetActiveObj(false);
      return;
    case counterType::delay2:
      curType = counterType::delay1;
      curCounter = preDelay;
      return;
  }
}

void PlatformDynamicAction::SetActiveObj(bool active) {
  if (!objActive) {
    warned_("object", "PlatformDynamicAction \"" + gameObject()->name() + "\": no objActive to show or hide");
    return;
  }
  if (!active) {
    if (HeroReleaseLink* level = HeroReleaseLink::Find()) level->ReleasePlayerFrom(objActive.get());
  }
  objActive->SetActive(active);
}

void PlatformDynamicAction::SoundShowPlay() {
  PlatformLevelLink* level = Level();
  if (!level) return;
  CameraController2* camera = level->GetCamera();
  if (camera && camera->ObjInViewZone(transform().position())) level->SoundPlay(soundShowId);
}

PlatformLevelLink* PlatformDynamicAction::Level() const { return PlatformLevelLinkOf(levelController.get()); }
