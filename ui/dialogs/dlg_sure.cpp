/*
 * Asks for a yes or no before running an action its caller supplies. Show stores the action and
 * opens the dialog, and ExecuteAction takes it out of storage and runs it.
 */
#include "ui/dialogs/dlg_sure.h"

#include "engine/core/type_builder.h"
#include "services/common/scene_lookup.h"
#include "services/input/handler_layer.h"

ENG_REGISTER_COMPONENT(DlgSure);

void DlgSure::Start() {
  ownDlg = SceneLookup::ComponentOnObject<DialogCommon>(*gameObject(), "DlgSure", "DialogCommon");
  if (!ownDlg) return;
  Init();
}

void DlgSure::Init() {
  ownDlg->AddRow(kNoText, "", HandlerOf(this, &DlgSure::Hide), true);
  ownDlg->AddRow(kYesText, "", HandlerOf(this, &DlgSure::ExecuteAction), true);
  ownDlg->Init(false, "", false);
}

void DlgSure::Show(std::function<void()> action) {
  // Replaces an action left over from a declined confirmation, since Hide does not clear it.
  actionSuccess = std::move(action);
  if (ownDlg) ownDlg->Show(true);
}

void DlgSure::Hide() {
  if (ownDlg) ownDlg->Hide();
}

// The action runs before the dialog closes: leaving the level, for one.
void DlgSure::ExecuteAction() {
  if (actionSuccess) {
    // Moved to a local first, so the running function stays alive and intact even if the action
    // calls Show and stores a new one.
    const std::function<void()> action = std::move(actionSuccess);
    actionSuccess = nullptr;
    action();
  }
  Hide();
}
