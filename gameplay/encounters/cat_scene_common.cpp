/*
 * Gives the cut scenes a replay guard and wrappers that skip a call when the dialog stack, level,
 * animator or event relay is absent.
 */
#include "gameplay/encounters/cat_scene_common.h"

#include "engine/core/type_builder.h"

ENG_REGISTER_COMPONENT(CatSceneCommon);

bool CatSceneCommon::BeginScene() {
  if (playing_) return false;
  // Set before the base step, so a start attempted from within that step is already refused.
  playing_ = true;
  FixCameraCommon::ShowCatScene();
  return true;
}

void CatSceneCommon::EndScene() {
  FixCameraCommon::HideCatScene();
  // Cleared last, so the scene cannot begin again until the base step has finished.
  playing_ = false;
}

void CatSceneCommon::ShowCover() {
  if (DialogStackLink* dialogs = Dialogs()) dialogs->ShowDlgCatscene(nullptr);
}

void CatSceneCommon::HideCover(bool restore) {
  if (DialogStackLink* dialogs = Dialogs()) dialogs->HideDlgCatscene(restore);
}

void CatSceneCommon::HeadSurprise() {
  if (CatSceneLevelLink* level = SceneLevel()) level->PlayerHeadSurtrise();
}

void CatSceneCommon::SetTrigger(const char* trigger) {
  if (eng::Animator* animator = ownAnimator.get()) animator->SetTrigger(trigger);
  else WarnOnce("animator", "no ownAnimator; the trigger \"" + std::string(trigger) + "\" is skipped");
}

AnimationEvents* CatSceneCommon::Events() {
  AnimationEvents* events = animEvents.get();
  if (!events) WarnOnce("events", "no animEvents; the scene does not learn its animation's end");
  return events;
}
