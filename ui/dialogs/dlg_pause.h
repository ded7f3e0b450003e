#pragma once
// DlgPause: the pause menu ("dlg_pause") that the level's "Start" opens.
//
//   0 "int_resume"           Hide
//   1 "int_last_checkpoint"  confirmation, then the level again at its last checkpoint
//   2 "int_settings"         the settings dialog on top
//   3 "int_to_map"           confirmation, then the island map; only in a slot
//                            that has finished the first small island
//   4 "int_to_main_menu"     confirmation, then the main menu
// The rows are fixed when the level starts. While it shows, the theme and
// the looping sound are paused and the on-screen controls hidden. "Start"
// and "Fire" close it by the list alone: the music resumes but the controls
// stay hidden; "int_resume" closes it with the controls shown again.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"
#include "gameplay/core/view_ref.h"
#include "gameplay/level/dialog_level_link.h"
#include "services/models/model_slots.h"
#include "ui/dialogs/dialog_common.h"

class QueueDialogController;

class DlgPause : public eng::Component {
  ENG_COMPONENT(DlgPause)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.method("Hide", &T::Hide);
  }

  // ownDlg, the level, the slot model, the stack and "ControlButtons"; Init.
  void Start() override;
  void Init();
  void Show();
  void Hide();
  // The close action: theme and looping sound resumed.
  void ThemeUnpause();
  void TryGoLastCheckpoint();
  void TryGoMap();
  void TryGoMenu();

  eng::Ref<DialogCommon> ownDlg;
  ViewRef<DialogLevelLink> levelController;
  eng::Ref<QueueDialogController> queueDlg;
  eng::Ref<ModelSlots> modelSlots;
  eng::Ref<eng::GameObject> controlButtons;

 private:
  void AskThen(void (DialogLevelLink::*leave)());
  void ThemePause(bool pause) const;
};
