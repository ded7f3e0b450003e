#pragma once
// DlgControl: the controls dialog ("dlg_control"), opened only by the
// controls icon on the settings panel. Its rows choose which device to
// rebind: back ("int_back", as "Fire" does), the keyboard and the pad, each
// opening the rebinding dialog for that device above it.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"
#include "ui/dialogs/dialog_common.h"

class QueueDialogController;

class DlgControl : public eng::Component {
  ENG_COMPONENT(DlgControl)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.method("Hide", &T::Hide);
  }

  // ownDlg = the DialogCommon of the own object, the scene's dialog stack
  // found by type; Init.
  void Start() override;
  void Init();
  void Show();
  void Hide();
  // Trace step: writes nothing.
  void LogTrace(const std::string&) const {}

  eng::Ref<DialogCommon> ownDlg;
  eng::Ref<QueueDialogController> queueDlg;
};
