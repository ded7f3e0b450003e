/*
 * Builds one list row per form of the ability model and keeps an energy bar for each, with the
 * same index for form, row and bar. Start finds the parts and calls Init, which builds the list;
 * after that UpdateEnergyCount sizes the bars, and Show and Hide open and close the list. Music
 * resumes through the list's close action, however the list is closed, whereas the controls come
 * back only through Hide here.
 */
#include "ui/dialogs/dlg_ability.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "services/common/object_names.h"
#include "services/common/scene_lookup.h"
#include "ui/dialogs/control_buttons.h"
#include "ui/hud/hud_bar.h"

ENG_REGISTER_COMPONENT(DlgAbility);

namespace {
namespace Names = ObjectNames;
constexpr const char* kSelf = "DlgAbility";

// Gives null for a missing row, child or RectTransform; FindBars stores it all the same, and
// UpdateEnergyCount skips the null part.
eng::Ref<eng::RectTransform> BarPart(eng::GameObject* row, const char* name, int index) {
  eng::GameObject* child = row ? row->transform().Find(name) : nullptr;
  auto* rect = child ? child->GetComponent<eng::RectTransform>() : nullptr;
  if (!rect)
    eng::Log::Warning(std::string(kSelf) + ": row " + std::to_string(index) + " has no \"" + name +
                      "\" with a RectTransform; its bar stays as it is");
  return eng::Ref<eng::RectTransform>(rect);
}
}  // namespace

void DlgAbility::Start() {
  modelAbility = eng::FindObjectOfType<ModelAbility>();
  if (!modelAbility) eng::Log::Warning(std::string(kSelf) + ": no ModelAbility in the scene; no form rows");
  levelController = SceneLookup::ComponentOn<DialogLevelLink>(Names::kLevelCommon, kSelf, "LevelController");
  ContrGr = ControlButtons::Find(kSelf);
  ownDlg = SceneLookup::ComponentOnObject<DialogCommon>(*gameObject(), kSelf, "DialogCommon");
  if (!ownDlg) return;
  Init();
}

// The order matters: the list builds its row objects from the rows added before its Init, and
// FindBars needs those objects. Without an ability model AddRows adds nothing, barList stays empty
// and the loop never reaches the null modelAbility.
void DlgAbility::Init() {
  AddRows();
  ownDlg->Init(true, MainConsts::Consts::SelectBtnName, false);
  ownDlg->SetActionClose(HandlerOf(this, &DlgAbility::ThemeUnpause));
  FindBars();
  for (int i = 0; i < static_cast<int>(barList.size()); ++i)
    UpdateEnergyCount(i, modelAbility->GetEnergyCount(i), modelAbility->GetEnergyMax(i));
}

void DlgAbility::AddRows() {
  if (!modelAbility) return;
  const std::vector<MainConsts::AbilityData>& forms = modelAbility->GetList();
  for (int i = 0; i < static_cast<int>(forms.size()); ++i) {
    const std::string icon = kIconPrefix + MainConsts::ToString(modelAbility->GetAbilityName(i));
    // The action holds a Ref instead of a bare this, so a call after the picker is destroyed does
    // nothing.
    eng::Ref<DlgAbility> self(this);
    ownDlg->AddRow("", icon, [self, i] {
      if (DlgAbility* d = self.get()) d->RunFunc(i);
    }, forms[static_cast<size_t>(i)].Enabled);
  }
}

// An entry goes in for every row, even with both parts null, so barList[i] stays the bar of row i.
void DlgAbility::FindBars() {
  const auto& rows = ownDlg->GetObjRaws();
  for (int i = 0; i < static_cast<int>(rows.size()); ++i)
    barList.push_back({BarPart(rows[static_cast<size_t>(i)].get(), Names::kSlotBack, i),
                       BarPart(rows[static_cast<size_t>(i)].get(), Names::kSlotSegment, i)});
}

void DlgAbility::Show() {
  if (!ownDlg) return;
  FitPanelToRows();
  ownDlg->Show(false);
  ThemePause(true);
  ControlButtons::SetShown(ContrGr, false, kSelf);
}

// The height adds up from the panel's top. With the column at y -40 and the last shown row at y
// -160 and 60 high, the panel becomes 40 + 160 + 60 + 28 = 288. Hidden rows above that one still
// count, because its y includes their places.
void DlgAbility::FitPanelToRows() {
  auto* panel = gameObject()->GetComponent<eng::RectTransform>();
  auto* column = ownDlg->trAllSlots ? ownDlg->trAllSlots->GetComponent<eng::RectTransform>() : nullptr;
  if (!panel || !column) return;
  const eng::RectTransform* lastShown = nullptr;
  // activeSelf reads the row's own flag, so Show can measure the rows while the list above them is
  // still hidden.
  for (const eng::Ref<eng::GameObject>& row : ownDlg->GetObjRaws())
    if (row && row->activeSelf()) lastShown = row->GetComponent<eng::RectTransform>();
  if (!lastShown) return;
  // Rows and column hang by their tops, so their y positions are downward
  // offsets as negative numbers.
  panel->sizeDelta.y = -column->anchoredPosition.y - lastShown->anchoredPosition.y + lastShown->sizeDelta.y +
                       kPanelBottomMargin;
}

void DlgAbility::Hide() {
  if (!ownDlg) return;
  ownDlg->Hide();
  ControlButtons::SetShown(ContrGr, true, kSelf);
}

void DlgAbility::ThemeUnpause() { ThemePause(false); }

void DlgAbility::ThemePause(bool pause) const {
  ModelAudio* audio = ownDlg ? ownDlg->modelAudio.get() : nullptr;
  if (!audio) return;
  audio->ThemePause(pause);
  audio->SoundLoopPause(pause);
}

// The index is the row's and the form's alike. Without a level the form does not change, but the
// picker still closes.
void DlgAbility::RunFunc(int index) {
  if (DialogLevelLink* level = levelController.get()) level->ChangeActivePlayer(index);
  Hide();
}

void DlgAbility::UpdateEnergyCount(int index, int count, int countMax) {
  if (index < 0 || index >= static_cast<int>(barList.size())) {
    eng::Log::Warning(std::string(kSelf) + ": UpdateEnergyCount(" + std::to_string(index) + ") with " +
                      std::to_string(barList.size()) + " bars; skipped");
    return;
  }
  const barData& bar = barList[static_cast<size_t>(index)];
  if (bar.trBarBack) HudBar::SetWidth(bar.trBarBack, HudBar::BackWidth(countMax), kSelf, "trBarBack");
  if (bar.trBarFill) HudBar::SetWidth(bar.trBarFill, HudBar::FillWidth(count), kSelf, "trBarFill");
}

void DlgAbility::UpdateLifeCount(int count, int countMax) {
  if (PanelPlayerLifebar* bar = panelPlayerLifebar.get()) bar->SetProgressBar(count, countMax, false);
  else eng::Log::Warning(std::string(kSelf) + ": panelPlayerLifebar is not set; its life bar stays as it is");
}

void DlgAbility::SetAvaliable(int index) {
  if (!ownDlg) return;
  if (index < 0 || index >= static_cast<int>(ownDlg->GetObjRaws().size())) {
    eng::Log::Warning(std::string(kSelf) + ": SetAvaliable(" + std::to_string(index) + ") outside its " +
                      std::to_string(ownDlg->GetObjRaws().size()) + " rows; skipped");
    return;
  }
  ownDlg->SetAvaliableRow(index);
}
