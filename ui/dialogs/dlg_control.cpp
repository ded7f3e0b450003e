/*
 * Fills a DialogCommon with three rows and forwards Show and Hide to it. Start looks up the dialog
 * stack and the own DialogCommon, and Init then adds the rows; without a DialogCommon, Init is
 * skipped and Show and Hide do nothing.
 */
#include "ui/dialogs/dlg_control.h"

#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/core/world.h"
#include "services/common/main_consts.h"
#include "services/common/scene_lookup.h"
#include "services/input/handler_layer.h"
#include "ui/dialogs/queue_dialog_controller.h"

ENG_REGISTER_COMPONENT(DlgControl);

namespace {
constexpr const char* kSelf = "DlgControl";
}

void DlgControl::Start() {
  queueDlg = eng::FindObjectOfType<QueueDialogController>();
  if (!queueDlg) eng::Log::Warning(std::string(kSelf) + ": no QueueDialogController in the scene");
  ownDlg = SceneLookup::ComponentOnObject<DialogCommon>(*gameObject(), kSelf, "DialogCommon");
  if (!ownDlg) return;
  Init();
}

void DlgControl::Init() {
  // The queue reference and the type are captured by value, since the handlers outlive this call.
  // With no queue, the two device rows do nothing.
  auto setupInput = [queue = queueDlg](const std::string& type) {
    return [queue, type] {
      if (queue) queue->ShowDlgSetupInput(type);
    };
  };
  ownDlg->AddRow("int_back", "resume", HandlerOf(this, &DlgControl::Hide), true);
  ownDlg->AddRow("int_keyboard", "keyboard", setupInput(MainConsts::Consts::KeyboardName), true);
  ownDlg->AddRow("int_gamepad", "control", setupInput(MainConsts::Consts::GamepadName), true);
  ownDlg->Init(false, "", false);
}

void DlgControl::Show() {
  if (ownDlg) ownDlg->Show(true);
}

void DlgControl::Hide() {
  if (ownDlg) ownDlg->Hide();
}
