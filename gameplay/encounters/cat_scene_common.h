#pragma once
// CatSceneCommon: what the in-level cut scenes share on top of
// FixCameraCommon: the scene's animator (ownAnimator), the relay of its clip
// events (animEvents), the cut-scene cover, and the rule that a scene that is
// playing ignores a further ShowCatScene until its HideCatScene.
//
// A scene step sets an animator trigger and subscribes its next step to
// animEvents.OnEnd (Play); the next step unsubscribes itself first (Stop), so
// each animation end drives exactly one step.
//
// Contracts: no ownAnimator or no animEvents is one warning naming the
// object; the trigger or the subscription needing it is skipped (the scene
// then waits). No dialog stack skips the cover calls (the look-up warned).
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "gameplay/encounters/cat_scene_level_link.h"
#include "gameplay/encounters/fix_camera_common.h"
#include "gameplay/scenery/animation_events.h"

class CatSceneCommon : public FixCameraCommon {
  ENG_COMPONENT(CatSceneCommon)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    FixCameraCommon::Describe(t);
    t.field("ownAnimator", &T::ownAnimator);
    t.field("animEvents", &T::animEvents);
  }

  bool IsPlaying() const { return playing_; }

  // --- Scene-set fields ---------------------------------------------------
  eng::Ref<eng::Animator> ownAnimator;
  eng::Ref<AnimationEvents> animEvents;

 protected:
  // The start of a scene's first step: false (and nothing done) while the
  // scene is already playing; otherwise the base ShowCatScene step ran.
  bool BeginScene();
  // The base HideCatScene step; the scene may be started again afterwards.
  void EndScene();

  // The cut-scene cover: shown without an after-hide step; hidden with or
  // without re-applying the held keys.
  void ShowCover();
  void HideCover(bool restore);

  // Sets trigger on ownAnimator and subscribes step to animEvents.OnEnd.
  template <class T>
  void Play(const char* trigger, void (T::*step)()) {
    SetTrigger(trigger);
    if (AnimationEvents* events = Events()) events->OnEnd.Subscribe(static_cast<T*>(this), step);
  }
  // Unsubscribes step from animEvents.OnEnd.
  template <class T>
  void Stop(void (T::*step)()) {
    if (AnimationEvents* events = Events()) events->OnEnd.Unsubscribe(static_cast<T*>(this), step);
  }

  CatSceneLevelLink* SceneLevel() const { return CatSceneLevelLinkOf(levelController.get()); }
  void HeadSurprise();

 private:
  void SetTrigger(const char* trigger);
  AnimationEvents* Events();

  bool playing_ = false;
};
