#pragma once
// DlgLang: the language dialog ("dlg_lang"), opened from the settings dialog.
//
//   0 "int_back"     Hide
//   1..8             "int_lang_en", "int_lang_ru", "int_lang_zn", "int_lang_fr",
//                    "int_lang_it", "int_lang_de", "int_lang_sp", "int_lang_jp":
//                    that language, no icon
// Choosing a language sets it, refreshes every open text (this dialog's own
// labels too) and saves; the dialog stays open for another choice.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"
#include "ui/dialogs/dialog_common.h"

class DlgLang : public eng::Component {
  ENG_COMPONENT(DlgLang)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.method("Hide", &T::Hide);
  }

  // ownDlg; Init.
  void Start() override;
  void Init();
  void Show();
  void Hide();
  void ChangeLang(const std::string& lang);

  eng::Ref<DialogCommon> ownDlg;
};
