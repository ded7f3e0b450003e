#pragma once
// DlgSure: the confirmation dialog ("dlg_sure"): rows "int_no" and "int_yes".
// "int_yes" runs the action given to Show, then closes; "int_no" and "Fire"
// close without it. The marker starts on "int_no" at every Show.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"
#include "ui/dialogs/dialog_common.h"

class DlgSure : public eng::Component {
  ENG_COMPONENT(DlgSure)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.method("Hide", &T::Hide);
  }

  static constexpr const char* kNoText = "int_no";
  static constexpr const char* kYesText = "int_yes";

  // ownDlg = the DialogCommon of the own object; Init.
  void Start() override;
  void Init();
  void Show(std::function<void()> action);
  void Hide();
  // The action (once; it is cleared first), then Hide.
  void ExecuteAction();

  eng::Ref<DialogCommon> ownDlg;
  std::function<void()> actionSuccess;
};
