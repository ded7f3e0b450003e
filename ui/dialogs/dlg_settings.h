#pragma once
// DlgSettings: the settings dialog ("dlg_settings"), opened from the pause
// dialog and from the menu.
//
//   0 "int_back"      Hide ("Fire" closes it too)
//   1 "int_audio"     the audio dialog on top
//   2 "int_language"  the language dialog on top; only while the China
//                     presentation is off when the dialog starts
//   3 "int_credits"   the credits, closable and not stacked (row 2 when the
//                     language row is left out)
// The rows are fixed at the start step: a presentation switched later counts
// from the next scene on.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"
#include "services/scenes/global_manager.h"
#include "ui/dialogs/dialog_common.h"

class DlgSettings : public eng::Component {
  ENG_COMPONENT(DlgSettings)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.method("Hide", &T::Hide);
  }

  // ownDlg and globalManager; Init.
  void Start() override;
  void Init();
  void Show();
  void Hide();

  eng::Ref<DialogCommon> ownDlg;
  eng::Ref<GlobalManager> globalManager;
};
