/*
 * Runs a trolley's ride as a chain in which each step sets up the next. Activate starts the mover
 * and subscribes MoveStop to its end notice; MoveStop loosens the body and schedules
 * InactiveMoveObj, which hides it and schedules RestoreObj, which puts it back and re-arms the
 * zone. begiPos, taken in Start, is the place the body returns to.
 */
#include "gameplay/hazards/trolley_detect_activator.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/type_builder.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "gameplay/core/hazard_level_link.h"
#include "gameplay/projectiles/bullet_arrow.h"
#include "gameplay/scenery/hero_release_link.h"
#include "services/common/object_names.h"

ENG_REGISTER_COMPONENT(TrolleyDetectActivator);

void TrolleyDetectActivator::Start() {
  levelController = FindHazardLevelLink("TrolleyDetectActivator \"" + gameObject()->name() + "\"");
  if (platformObj)
    begiPos = platformObj->transform().position();
  else
    Warn("body", "no platformObj to ride");
}

void TrolleyDetectActivator::Activate() {
  if (!moveAction) {
    Warn("mover", "no moveAction; the ride does not start");
    return;
  }
  moveAction->SetActive(true);
  moveAction->OnMoveEndHor.Subscribe(this, &TrolleyDetectActivator::MoveStop);
  HazardLevelLink* level = HazardLevelLinkOf(levelController.get());
  if (level && !soundActiveId.empty()) level->SoundLoopPlay(soundActiveId);
}

void TrolleyDetectActivator::MoveStop() {
  if (moveAction) {
    // Unsubscribed so that a later notice cannot run the stop again; Activate subscribes anew for
    // the next ride.
    moveAction->OnMoveEndHor.Unsubscribe(this, &TrolleyDetectActivator::MoveStop);
    moveAction->SetActive(false);
  }
  // Loosened before the delay is scheduled, so the body has kFallTime to drop before it is hidden.
  SetLoose(true);
  DestroyArrows();
  DoAfterDelay(kFallTime, [this] { InactiveMoveObj(); });
  if (HazardLevelLink* level = HazardLevelLinkOf(levelController.get())) {
    if (!soundActiveId.empty()) level->SoundLoopStop();
    if (!soundEndId.empty()) level->SoundPlay(soundEndId);
  }
}

void TrolleyDetectActivator::InactiveMoveObj() {
  // Done ahead of the platformObj check, so riders are let go even when there is no body to hide.
  if (translate)
    translate->DetachChildren();
  else
    Warn("carrier", "no translate to let the riders go from");
  if (!platformObj) return;
  ReleaseHeroFrom(platformObj.get());
  platformObj->SetActive(false);
  DoAfterDelay(kHiddenTime, [this] { RestoreObj(); });
}

void TrolleyDetectActivator::RestoreObj() {
  // Made static again before it is moved and shown, so the body does not go on falling from
  // begiPos.
  SetLoose(false);
  if (platformObj) {
    platformObj->transform().setPosition(begiPos);
    platformObj->SetActive(true);
  }
  // The ride ended on a reversal, so the directions are reset for the next Activate to roll the
  // same way as this one.
  if (moveAction) moveAction->SetDefaultDir();
  DestroyHooks();
  // Re-armed last, once the body is back in place, so the hero's entry does not start a ride while
  // the trolley is falling or hidden.
  if (detectManager)
    detectManager->SetDetect(false);
  else
    Warn("zone", "no detectManager to re-arm");
}

void TrolleyDetectActivator::SetLoose(bool loose) {
  auto* body = platformObj ? platformObj->GetComponent<eng::Rigidbody2D>() : nullptr;
  auto* collider = platformObj ? platformObj->GetComponent<eng::BoxCollider2D>() : nullptr;
  // Both parts must be present before either changes, so a body is not left dynamic but solid, or
  // static but a trigger.
  if (!body || !collider) {
    Warn("physics", "the body has no physics body or box collider; it neither falls nor stands solid");
    return;
  }
  body->setBodyType(loose ? eng::RigidbodyType2D::Dynamic : eng::RigidbodyType2D::Static);
  collider->setIsTrigger(loose);
}

void TrolleyDetectActivator::DestroyArrows() {
  if (!platformObj) return;
  // Dead() lets the hero go and shows the hit; the list is taken first, as
  // the destroys change nothing until the frame ends.
  for (BulletArrow* arrow : platformObj->GetComponentsInChildren<BulletArrow>()) {
    arrow->Dead();
    eng::Destroy(arrow->gameObject());
  }
}

void TrolleyDetectActivator::DestroyHooks() {
  if (!platformObj) return;
  // Collected first, so the child list is not being walked while hooks are released and destroyed.
  std::vector<eng::GameObject*> hooks;
  for (const auto& child : platformObj->children())
    if (child->CompareTag(ObjectTags::kHook)) hooks.push_back(child.get());
  for (eng::GameObject* hook : hooks) {
    ReleaseHeroFrom(hook);
    eng::Destroy(hook);
  }
}

void TrolleyDetectActivator::ReleaseHeroFrom(eng::GameObject* obj) {
  if (HeroReleaseLink* level = HeroReleaseLink::Find()) level->ReleasePlayerFrom(obj);
}

void TrolleyDetectActivator::DoAfterDelay(float time, std::function<void()> func) {
  StartCoroutine(Wait(time, std::move(func)));
}

// func is taken by value so the coroutine frame owns it across the wait; a reference would dangle
// once DoAfterDelay had returned.
eng::Routine TrolleyDetectActivator::Wait(float time, std::function<void()> func) {
  co_await eng::WaitForSeconds(time);
  func();
}

void TrolleyDetectActivator::Warn(const std::string& key, const std::string& text) {
  warned_(key, "TrolleyDetectActivator \"" + gameObject()->name() + "\": " + text);
}
