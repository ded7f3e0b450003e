/*
 * Builds a short menu whose rows open further dialogs through the dialog stack. Start resolves the
 * global manager before Init, because Init reads the presentation switch once to decide on the
 * language row.
 */
#include "ui/dialogs/dlg_settings.h"

#include "engine/core/type_builder.h"
#include "services/common/object_names.h"
#include "services/common/scene_lookup.h"
#include "services/input/handler_layer.h"
#include "ui/dialogs/queue_dialog_controller.h"

ENG_REGISTER_COMPONENT(DlgSettings);

namespace {
constexpr const char* kSelf = "DlgSettings";
}  // namespace

void DlgSettings::Start() {
  globalManager = SceneLookup::ComponentOn<GlobalManager>(ObjectNames::kServices, kSelf, "GlobalManager");
  ownDlg = SceneLookup::ComponentOnObject<DialogCommon>(*gameObject(), kSelf, "DialogCommon");
  if (!ownDlg) return;
  Init();
}

void DlgSettings::Init() {
  // Without a global manager this is false and the language row is added.
  const bool chinaPresentation = globalManager && globalManager->IsKonamiCodeActive();
  ownDlg->AddRow("int_back", "resume", HandlerOf(this, &DlgSettings::Hide), true);
  QueueDialogController* queue = ownDlg->queueDlg.get();
  ownDlg->AddRow("int_audio", "audio", HandlerOf(queue, &QueueDialogController::ShowDlgAudio), true);
  if (!chinaPresentation)
    ownDlg->AddRow("int_language", "lang", HandlerOf(queue, &QueueDialogController::ShowDlgLang), true);
  // ShowDlgCredits takes an argument, so this row needs a lambda. It copies the queue reference
  // now, so ownDlg->queueDlg must be set before Init runs; an empty one makes the row do nothing.
  ownDlg->AddRow("int_credits", "credits", [queue = ownDlg->queueDlg] {
    if (queue) queue->ShowDlgCredits(false);
  }, true);
  ownDlg->Init(false, "", false);
}

void DlgSettings::Show() {
  if (ownDlg) ownDlg->Show(true);
}

void DlgSettings::Hide() {
  if (ownDlg) ownDlg->Hide();
}
