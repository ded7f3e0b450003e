/*
 * Runs an action after a delay while a fail theme replaces the level's music. The DialogCommon
 * found by Start supplies the audio, and ShowDialog and Hide forward to it.
 */
#include "ui/dialogs/dlg_fail.h"

#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/type_builder.h"
#include "services/common/scene_lookup.h"

ENG_REGISTER_COMPONENT(DlgFail);

void DlgFail::Start() {
  ownDlg = SceneLookup::ComponentOnObject<DialogCommon>(*gameObject(), "DlgFail", "DialogCommon");
  if (!ownDlg) return;
  ownDlg->Init(false, "", true);
}

void DlgFail::Show(float delay, std::function<void()> action) {
  // Scheduled before the audio check, so the action still runs when ownDlg or its audio is
  // missing.
  DoAfterDelay(delay, std::move(action));
  ModelAudio* audio = ownDlg ? ownDlg->modelAudio.get() : nullptr;
  if (!audio) return;
  audio->ThemeStop();
  audio->SubThemePlay(kFailTheme, false);
}

void DlgFail::DoAfterDelay(float time, std::function<void()> action) {
  StartCoroutine(eng::DelayedAction(time, std::move(action)));
}

void DlgFail::ShowDialog() {
  if (!ownDlg || ownDlg->GetObjRaws().empty()) {
    eng::Log::Warning("DlgFail: ShowDialog on a fail dialog without rows; nothing shows");
    return;
  }
  ownDlg->Show(true);
}

void DlgFail::Hide() {
  if (ownDlg) ownDlg->Hide();
}
