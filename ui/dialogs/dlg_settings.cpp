#include "ui/dialogs/dlg_settings.h"

#include "engine/core/log.h"
#include "services/input/handler_layer.h"

ENG_REGISTER_COMPONENT(DlgSettings);

void DlgSettings::Start() {
  ownDlg = gameObject()->GetComponent<DialogCommon>();
  if (!ownDlg) {
    eng::Log::Warning("DlgSettings: no DialogCommon on \"" + gameObject()->name() + "\"");
    return;
  }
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
