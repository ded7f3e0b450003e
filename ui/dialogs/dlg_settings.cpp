#include "ui/dialogs/dlg_settings.h"

#include "engine/core/type_builder.h"
#include "services/common/scene_lookup.h"
#include "services/input/handler_layer.h"

ENG_REGISTER_COMPONENT(DlgSettings);

void DlgSettings::Start() {
  ownDlg = SceneLookup::ComponentOnObject<DialogCommon>(*gameObject(), "DlgSettings", "DialogCommon");
  if (!ownDlg) return;
  Init();
}

void DlgSettings::Init() {
  ownDlg->AddRow("int_back", "resume", HandlerOf(this, &DlgSettings::Hide), true);
  ownDlg->Init(false, "", false);
}

void DlgSettings::Show() {
  if (ownDlg) ownDlg->Show(true);
}

void DlgSettings::Hide() {
  if (ownDlg) ownDlg->Hide();
}
