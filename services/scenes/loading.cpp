/*
 * Carries a scene switch from the raised border to the removal of the loading scene. Clip events
 * and two coroutines drive it: StartUnload, the pause counted in Update, the load, HideBorder,
 * then HideBorderEnd. async is shared by both coroutines, and the bar follows it only while
 * isLoading is set. Time and input are taken in Start and given back once, by HideBorderEnd or, if
 * the scene goes early, by OnDestroy.
 */
#include "services/scenes/loading.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type_builder.h"
#include "engine/core/world.h"
#include "services/common/object_names.h"

ENG_REGISTER_COMPONENT(Loading);

namespace {

std::string SceneText(MainConsts::LevelNames scene) { return MainConsts::ToString(scene); }

}  // namespace

void Loading::Start() {
  globalManager = GlobalManager::Find("Loading");
  eng::GameObject* services = eng::Find(ObjectNames::kServices);
  modelInput = services ? services->GetComponent<ModelInput>() : nullptr;
  if (!modelInput) eng::Log::Warning("Loading: no ModelInput on 'global_manager'; input stays as it is");

  if (!progressFill) eng::Log::Warning("Loading: no progressFill; the bar is not shown");
  if (!progressPercent) eng::Log::Warning("Loading: no progressPercent; the percentage is not shown");

  SetProgressBar(0);
  if (modelInput) modelInput->SetInputActive(false);
  GlobalManager* manager = globalManager.get();
  // Must be read before the scale is set to 0 below, or without a switch under way that 0 would be
  // what is given back.
  oldTimeScale = manager && manager->IsSwitching() ? manager->GetRequestTimeScale() : eng::Time::timeScale();
  eng::Time::setTimeScale(0);
  holdsTimeAndInput_ = true;
  if (borderAnimator) borderAnimator->SetBool(ShowParameter, true);
  else eng::Log::Warning("Loading: no borderAnimator; the switch cannot go on");
}

void Loading::Update() {
  // The bar first, so the frame that starts the load shows its progress from
  // the next frame on.
  if (isLoading) FollowLoadProgress();
  if (isDelay) CountDelay();
}

void Loading::FollowLoadProgress() {
  float p = async ? async->progress() : 0.0f;
  if (!(p >= 0.0f)) p = 0.0f;  // also catches NaN
  if (p > 1.0f) p = 1.0f;
  // Maps the load's 0 to 1 onto the range from beginProgress to 100, rounded up. With
  // beginProgress 20 and p 0.5 this is 20 + 0.5 * 80 = 60.
  SetProgressBar(std::ceil(beginProgress + p * (100.0f - beginProgress)));
  // A held activation stops at exactly 0.9: the bar stays where it is.
  if (p == 0.9f) isLoading = false;
}

void Loading::CountDelay() {
  // Adds one fixed step per Update, so the pause is a number of frames rather than measured time.
  // With a step of 0.0625 the third frame reaches 0.1875 and the fourth, at 0.25, ends it.
  curDelayTime += eng::Time::fixedDeltaTime();
  if (curDelayTime >= delayTime) {
    // Cleared before the load starts, so the next Update cannot start it a second time.
    isDelay = false;
    StartLoadNext();
  }
}

void Loading::OnDestroy() {
  if (!finished_ && holdsTimeAndInput_) {
    eng::Log::Warning("Loading: the loading scene went away before the switch finished; time and input are given back");
    GiveBackTimeAndInput();
  }
  // Also done after a normal end, so the manager is released even if this scene goes without
  // UnloadLoading.
  if (GlobalManager* manager = globalManager.get()) manager->EndSwitch();
}

void Loading::SetProgressBar(float progress) {
  // Stops NaN and infinity before lround, which has no defined result for them.
  if (!std::isfinite(progress)) {
    eng::Log::Warning("Loading: SetProgressBar ignores a progress that is not a number");
    return;
  }
  if (progressFill) progressFill->fillAmount = progress / 100.0f;
  if (progressPercent) progressPercent->text = std::to_string(std::lround(progress)) + "%";
}

void Loading::DelayLoading() {
  curDelayTime = 0;
  isDelay = true;
}

void Loading::StartUnload() {
  if (unloadStarted_) {
    eng::Log::Warning("Loading: StartUnload came again during one switch; ignored");
    return;
  }
  // Never reset: each switch loads the loading scene anew and so gets a new component with the
  // flag false.
  unloadStarted_ = true;
  StartCoroutine(UnloadPrevScene(), "UnloadPrevScene");
}

void Loading::StartLoadNext() {
  isLoading = true;
  StartCoroutine(LoadNextScene(), "LoadNextScene");
}

void Loading::HideBorder() {
  if (borderAnimator) borderAnimator->SetBool(ShowParameter, false);
  SetProgressBar(100);
}

void Loading::HideBorderEnd() {
  if (finished_) return;
  // Set before the unload is requested, so the OnDestroy it leads to does not report an unfinished
  // switch.
  finished_ = true;
  GiveBackTimeAndInput();
  if (GlobalManager* manager = globalManager.get()) manager->UnloadLoading();
}

void Loading::GiveBackTimeAndInput() {
  // The flag makes the return happen once; a repeat could overwrite a time scale set since by the
  // new scene.
  if (!holdsTimeAndInput_) return;
  holdsTimeAndInput_ = false;
  if (ModelInput* input = modelInput.get()) input->SetInputActive(true);
  eng::Time::setTimeScale(oldTimeScale);
}

eng::Routine Loading::UnloadPrevScene() {
  GlobalManager* manager = globalManager.get();
  if (!manager) {
    eng::Log::Warning("Loading: no GlobalManager; the previous scene stays");
    co_return;
  }
  const std::string prev = SceneText(manager->GetPrevScene());
  eng::Log::Info("Loading: unloading '" + prev + "'");
  // isLoading is still false during this unload, so the bar does not move with it.
  async = eng::UnloadSceneAsync(prev);
  co_await eng::WaitFor(async);
  DelayLoading();
}

eng::Routine Loading::LoadNextScene() {
  GlobalManager* manager = globalManager.get();
  if (!manager) {
    eng::Log::Warning("Loading: no GlobalManager; nothing to load");
    co_return;
  }
  const std::string next = SceneText(manager->GetNextScene());
  eng::Log::Info("Loading: loading '" + next + "'");
  // Additive, so the loading scene and its border stay until the hide clip has ended.
  async = eng::LoadSceneAsync(next, eng::LoadSceneMode::Additive);
  co_await eng::WaitFor(async);
  HideBorder();
}
