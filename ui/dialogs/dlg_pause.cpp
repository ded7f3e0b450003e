/*
 * Builds the pause menu's rows and ties showing and closing it to the audio and the on-screen
 * controls. Start looks up its partners and calls Init only if the DialogCommon is there; a
 * missing partner just disables the part that needs it. Rows that leave the level go through
 * AskThen, which hands the matching level method to the confirmation dialog instead of calling it.
 */
#include "ui/dialogs/dlg_pause.h"

#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "services/common/object_names.h"
#include "services/common/scene_lookup.h"
#include "services/input/handler_layer.h"
#include "ui/dialogs/control_buttons.h"
#include "ui/dialogs/queue_dialog_controller.h"

ENG_REGISTER_COMPONENT(DlgPause);

namespace {
namespace Names = ObjectNames;
constexpr const char* kSelf = "DlgPause";
}  // namespace

void DlgPause::Start() {
  levelController = SceneLookup::ComponentOn<DialogLevelLink>(Names::kLevelCommon, kSelf, "LevelController");
  modelSlots = SceneLookup::ComponentOn<ModelSlots>(Names::kServices, kSelf, "ModelSlots");
  queueDlg = SceneLookup::ComponentOn<QueueDialogController>(Names::kDialogStack, kSelf, "QueueDialogController");
  controlButtons = ControlButtons::Find(kSelf);
  ownDlg = SceneLookup::ComponentOnObject<DialogCommon>(*gameObject(), kSelf, "DialogCommon");
  if (!ownDlg) return;
  Init();
}

void DlgPause::Init() {
  // A missing slot model counts as a closed map. The map row is then left out and the main menu
  // row takes index 3 instead of 4, so rows must not be addressed by fixed numbers.
  const bool mapOpen = modelSlots && modelSlots->IsPlotDone(MainConsts::PlotData::firstSmallIsland);
  ownDlg->AddRow("int_resume", "resume", HandlerOf(this, &DlgPause::Hide), true);
  ownDlg->AddRow("int_last_checkpoint", "checkpoint", HandlerOf(this, &DlgPause::TryGoLastCheckpoint), true);
  ownDlg->AddRow("int_settings", "settings", [queue = queueDlg] {
    if (queue) queue->ShowDlgSettings();
  }, true);
  if (mapOpen) ownDlg->AddRow("int_to_map", "go_map", HandlerOf(this, &DlgPause::TryGoMap), true);
  ownDlg->AddRow("int_to_main_menu", "go_menu", HandlerOf(this, &DlgPause::TryGoMenu), true);
  ownDlg->Init(false, MainConsts::Consts::StartBtnName, false);
  ownDlg->SetActionClose(HandlerOf(this, &DlgPause::ThemeUnpause));
}

void DlgPause::Show() {
  if (!ownDlg) return;
  ownDlg->Show(true);
  ThemePause(true);
  ControlButtons::SetShown(controlButtons, false, kSelf);
}

void DlgPause::Hide() {
  if (!ownDlg) return;
  // The audio is not resumed here; that is the job of the close action set in Init.
  ownDlg->Hide();
  ControlButtons::SetShown(controlButtons, true, kSelf);
}

void DlgPause::ThemeUnpause() { ThemePause(false); }

void DlgPause::ThemePause(bool pause) const {
  ModelAudio* audio = ownDlg ? ownDlg->modelAudio.get() : nullptr;
  if (!audio) return;
  audio->ThemePause(pause);
  audio->SoundLoopPause(pause);
}

void DlgPause::TryGoLastCheckpoint() { AskThen(&DialogLevelLink::RestartLevel); }
void DlgPause::TryGoMap() { AskThen(&DialogLevelLink::LoadMap); }
void DlgPause::TryGoMenu() { AskThen(&DialogLevelLink::LoadMenu); }

// Nothing leaves the level yet: the method pointer and a copy of the level reference are stored in
// the confirmation's action. TryGoMap, for one, stores LoadMap, which runs on "int_yes". The level
// is looked up again at that moment, so a level gone by then makes the action do nothing.
void DlgPause::AskThen(void (DialogLevelLink::*leave)()) {
  if (!queueDlg) return;
  ViewRef<DialogLevelLink> level = levelController;
  queueDlg->ShowDlgSure([level, leave] {
    if (DialogLevelLink* l = level.get()) (l->*leave)();
  });
}
