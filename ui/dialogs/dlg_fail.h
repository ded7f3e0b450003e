#pragma once
// DlgFail: the fail sequence after the hero's death ("dlg_fail"). Show stops
// the level's theme, plays "theme_fail" once and runs the given action (the
// level's restart) after a delay of scaled time. It has no rows and nothing
// shows its list or closes it: it stays on the dialog stack until the level
// is reloaded.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"
#include "ui/dialogs/dialog_common.h"

class DlgFail : public eng::Component {
  ENG_COMPONENT(DlgFail)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.method("ShowDialog", &T::ShowDialog);
    t.method("Hide", &T::Hide);
  }

  static constexpr const char* kFailTheme = "theme_fail";

  // ownDlg; Init with no rows and no closing button.
  void Start() override;
  void Show(float delay, std::function<void()> action);
  void DoAfterDelay(float time, std::function<void()> action);
  // Shows the list, which a fail dialog without rows never does: a warning,
  // and no layer is pushed (an empty list's "Jump" would read no row).
  void ShowDialog();
  void Hide();

  eng::Ref<DialogCommon> ownDlg;
};
