/*
 * Fills a dialog with a back row and one row for each entry of a fixed table, and turns the chosen
 * row into a language code for the strings manager. Start finds the DialogCommon on the same
 * object and has Init build the rows; Show, Hide and ChangeLang work through that dialog and do
 * nothing if it was not found.
 */
#include "ui/dialogs/dlg_lang.h"

#include <array>

#include "engine/core/type_builder.h"
#include "services/common/scene_lookup.h"
#include "services/input/handler_layer.h"

ENG_REGISTER_COMPONENT(DlgLang);

namespace {

constexpr const char* kSelf = "DlgLang";

struct LangRow {
  const char* textId;
  const char* code;
};

constexpr std::array<LangRow, 8> kLangRows{{{"int_lang_en", "en"},
                                            {"int_lang_ru", "ru"},
                                            {"int_lang_zn", "zn"},
                                            {"int_lang_fr", "fr"},
                                            {"int_lang_it", "it"},
                                            {"int_lang_de", "de"},
                                            {"int_lang_sp", "sp"},
                                            {"int_lang_jp", "jp"}}};

}  // namespace

void DlgLang::Start() {
  ownDlg = SceneLookup::ComponentOnObject<DialogCommon>(*gameObject(), kSelf, "DialogCommon");
  if (!ownDlg) return;
  Init();
}

void DlgLang::Init() {
  ownDlg->AddRow("int_back", "resume", HandlerOf(this, &DlgLang::Hide), true);
  eng::Ref<DlgLang> self(this);
  // Table order is row order: back takes row 0, so entry i becomes row i + 1 and choosing row 3
  // calls ChangeLang("zn"). The callback checks its Ref first, so it does nothing once the
  // component is gone.
  for (const LangRow& row : kLangRows)
    ownDlg->AddRow(row.textId, "", [self, code = std::string(row.code)] {
      if (DlgLang* dialog = self.get()) dialog->ChangeLang(code);
    }, true);
  ownDlg->Init(false, "", false);
}

void DlgLang::Show() {
  if (ownDlg) ownDlg->Show(true);
}

void DlgLang::Hide() {
  if (ownDlg) ownDlg->Hide();
}

void DlgLang::ChangeLang(const std::string& lang) {
  if (StringsManager* strings = ownDlg ? ownDlg->stringsManager.get() : nullptr) strings->ChangeLang(lang, true);
}
