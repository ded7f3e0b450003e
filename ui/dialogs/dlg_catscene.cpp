/*
 * Pairs one pushed layer with one popped: Hide removes whatever layer is on top, so it has to
 * follow its own Show, after any layer pushed later is gone.
 */
#include "ui/dialogs/dlg_catscene.h"

#include "engine/core/type_builder.h"
#include "services/common/object_names.h"
#include "services/common/scene_lookup.h"
#include "ui/dialogs/ui_placement.h"

ENG_REGISTER_COMPONENT(DlgCatscene);

void DlgCatscene::Start() {
  modelInput = SceneLookup::ComponentOn<ModelInput>(ObjectNames::kServices, "DlgCatscene", "ModelInput");
  UiPlacement::SetLocalXY(*gameObject(), 0, 0);
  if (objActive) objActive->SetActive(false);
}

void DlgCatscene::Show(std::function<void()> afterHide) {
  if (objActive) objActive->SetActive(true);
  afterHideAction = std::move(afterHide);
  if (modelInput) modelInput->AddFunc(downList, upList);
}

void DlgCatscene::Hide() {
  if (objActive) objActive->SetActive(false);
  if (modelInput) modelInput->RemoveLostFunc();
  if (!afterHideAction) return;
  // The member is emptied before the call, so an action that calls Show again can store a new
  // action without losing it.
  const std::function<void()> action = std::move(afterHideAction);
  afterHideAction = nullptr;
  action();
}
