#pragma once
// DlgSettings: the settings dialog ("dlg_settings"), opened from the pause
// dialog and from the menu. For now it holds its back row only
// ("int_back", which closes it, as "Fire" does); the language, audio and
// controls rows come with those dialogs.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"
#include "ui/dialogs/dialog_common.h"

class DlgSettings : public eng::Component {
  ENG_COMPONENT(DlgSettings)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.method("Hide", &T::Hide);
  }

  void Start() override;
  void Init();
  void Show();
  void Hide();

  eng::Ref<DialogCommon> ownDlg;
};
