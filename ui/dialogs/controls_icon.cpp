/*
 * Opens the controls dialog from an icon, using the dialog stack and the enclosing dialog that
 * Start looks up once.
 */
#include "ui/dialogs/controls_icon.h"

#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "ui/dialogs/dialog_common.h"
#include "ui/dialogs/queue_dialog_controller.h"

ENG_REGISTER_COMPONENT(ControlsIcon);

namespace {
constexpr const char* kSelf = "ControlsIcon";
}

void ControlsIcon::Start() {
  if (eng::Platform::isMobile()) {
    // Returning before the lookups leaves both references null, so OpenControls does nothing on
    // mobile either.
    gameObject()->SetActive(false);
    return;
  }
  queueDlg = eng::FindObjectOfType<QueueDialogController>();
  settingsDlg = gameObject()->GetComponentInParent<DialogCommon>();
  if (!queueDlg || !settingsDlg)
    eng::Log::Warning(std::string(kSelf) + ": no dialog stack or no dialog above \"" + gameObject()->name() +
                      "\"; the icon opens nothing");
}

void ControlsIcon::OpenControls() {
  if (!queueDlg || !settingsDlg) return;
  const auto& stack = queueDlg->Stack();
  // The empty test must come first, as an empty stack has no last element to compare.
  if (stack.empty() || stack.back().get() != settingsDlg.get()) return;
  queueDlg->ShowDlgControl();
}
