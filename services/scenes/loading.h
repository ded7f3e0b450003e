#pragma once
// Loading: runs in the "loading" scene, which GlobalManager::SwitchScene adds
// on top of the running scene for every switch. It covers the switch with an
// animated border and a progress bar, stops time and input, unloads the
// previous scene, loads the next one and finally has its own scene removed.
//
// The steps, driven by the border's clip events (the border animates on
// unscaled time, because the switch stops scaled time before it raises it):
//   Start          finds the services, bar 0 ("0%"), input off, keeps the
//                  time scale of the switch's request (the scene manager
//                  notes it; without a switch under way, the one it finds)
//                  and sets 0, raises the border ("show" = true)
//   StartUnload    (show clip's event) routine "UnloadPrevScene": unloads
//                  prevScene, then DelayLoading
//   Update         while isDelay adds the fixed step length (not the frame
//                  time: time stands still) until delayTime, then
//                  StartLoadNext; while isLoading the bar follows the load
//   StartLoadNext  routine "LoadNextScene": loads nextScene additively, then
//                  HideBorder
//   HideBorder     lowers the border ("show" = false), bar 100 ("100%")
//   HideBorderEnd  (hide clip's event) input on, the kept time scale back,
//                  GlobalManager::UnloadLoading
// No scene is made active explicitly: once the previous scene is gone the
// loading scene is the active one, and once the loading scene is gone the new
// scene is.
//
// The scene must set progressFill, progressPercent and borderAnimator, and
// the border's Animator must sit on this component's object so that its clip
// events reach it. A missing field is a warning and that step is skipped.
// Should the loading scene be removed before HideBorderEnd ran, OnDestroy
// gives time and input back so the game is never left frozen.
#include <memory>

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/scenes/global_manager.h"
#include "services/input/model_input.h"

class Loading : public eng::Component {
  ENG_COMPONENT(Loading)
 public:
  // Length of the pause between the unload and the load, in fixed steps'
  // worth of seconds.
  static constexpr float delayTime = 0.2f;
  // The border animator's bool: true raises the border, false lowers it.
  static constexpr const char* ShowParameter = "show";

  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("progressFill", &T::progressFill);
    t.field("progressPercent", &T::progressPercent);
    t.field("borderAnimator", &T::borderAnimator);
    t.method("StartUnload", &T::StartUnload);
    t.method("HideBorderEnd", &T::HideBorderEnd);
    t.method("DelayLoading", &T::DelayLoading);
    t.method("StartLoadNext", &T::StartLoadNext);
    t.method("HideBorder", &T::HideBorder);
    t.method("SetProgressBar", &T::SetProgressBar);
    t.routine("UnloadPrevScene", &T::UnloadPrevScene);
    t.routine("LoadNextScene", &T::LoadNextScene);
  }

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Fill = progress / 100; label = progress as a whole number + "%". A value
  // that is not a finite number is a warning and changes nothing.
  void SetProgressBar(float progress);
  // Starts the pause: curDelayTime 0, isDelay true.
  void DelayLoading();
  // Show clip's event: starts the routine "UnloadPrevScene". Only the first
  // call of a switch acts; a repeated event is ignored with a warning.
  void StartUnload();
  // isLoading = true and the routine "LoadNextScene".
  void StartLoadNext();
  // "show" = false and the bar at 100.
  void HideBorder();
  // Hide clip's event: input on, time scale back, the loading scene unloaded.
  // Only the first call acts.
  void HideBorderEnd();

  eng::Routine UnloadPrevScene();
  eng::Routine LoadNextScene();

  // --- Fields -----------------------------------------------------------------
  eng::Ref<eng::Image> progressFill;     // scene-set: fill amount shows the progress
  eng::Ref<eng::Text> progressPercent;   // scene-set: whole percent + "%"
  eng::Ref<eng::Animator> borderAnimator;  // scene-set: the border, bool "show"
  eng::Ref<GlobalManager> globalManager;   // found at the start step
  eng::Ref<ModelInput> modelInput;         // found at the start step
  // The unload of the previous scene, then the load of the next one.
  std::shared_ptr<eng::AsyncOperation> async;
  bool isLoading = false;  // the bar follows the load's progress
  bool isDelay = false;    // the pause between unload and load runs
  float beginProgress = 0;
  float oldTimeScale = 1;  // the time scale to give back (see Start)
  float curDelayTime = 0;

 private:
  void FollowLoadProgress();
  void CountDelay();
  void GiveBackTimeAndInput();

  // Time and input are held by this switch until HideBorderEnd (or OnDestroy).
  bool holdsTimeAndInput_ = false;
  bool unloadStarted_ = false;
  bool finished_ = false;
};
