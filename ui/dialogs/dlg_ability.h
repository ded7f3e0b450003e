#pragma once
// DlgAbility: the form picker ("dlg_ability") that the level's "Select" opens.
//
// One icon row per form of the ability model ("ability_" + the form's name),
// shown once the form is unlocked, each with its energy bar (the row's
// children "spr_slot_back" and "spr_slot_segment", sized by the HUD's
// formulas, negative widths of unlimited or empty bars included), and a copy
// of the life bar. Choosing a row switches the hero to that form and closes
// the picker. The marker stays on the last chosen form between openings.
//
// Bars and life follow the level's relays even while the picker is closed.
// While it shows, the theme and the looping sound are paused and the
// on-screen controls hidden; "Select" and "Fire" close it by the list alone
// (music back, controls still hidden), a form choice closes it with the
// controls shown again.
//
// Each Show fits the panel's height to its rows: from the panel's top to the
// bottom of the last shown row (the row column hangs from the panel's top,
// hidden rows keep their place), plus kPanelBottomMargin, so one won form
// makes a short panel and four a tall one.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/core/view_ref.h"
#include "gameplay/level/dialog_level_link.h"
#include "services/models/model_ability.h"
#include "ui/dialogs/dialog_common.h"
#include "ui/hud/panel_player_lifebar.h"

class DlgAbility : public eng::Component {
  ENG_COMPONENT(DlgAbility)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("panelPlayerLifebar", &T::panelPlayerLifebar);
    t.method("Hide", &T::Hide);
  }

  // One form's energy bar.
  struct barData {
    eng::Ref<eng::RectTransform> trBarBack;
    eng::Ref<eng::RectTransform> trBarFill;
  };

  static constexpr const char* kIconPrefix = "ability_";
  static constexpr float kPanelBottomMargin = 28;

  // ownDlg, the ability model, the level and "ControlButtons"; Init.
  void Start() override;
  void Init();
  void Show();
  void Hide();
  void ThemeUnpause();
  // The hero becomes form index, then the picker closes.
  void RunFunc(int index);
  void UpdateEnergyCount(int index, int count, int countMax);
  void UpdateLifeCount(int count, int countMax);
  void SetAvaliable(int index);
  // The panel's height for the rows shown now; nothing when none shows or a
  // part it measures is missing.
  void FitPanelToRows();

  eng::Ref<PanelPlayerLifebar> panelPlayerLifebar;  // scene-set
  eng::Ref<DialogCommon> ownDlg;
  std::vector<barData> barList;
  eng::Ref<ModelAbility> modelAbility;
  ViewRef<DialogLevelLink> levelController;
  eng::Ref<eng::GameObject> ContrGr;

 private:
  void AddRows();
  void FindBars();
  void ThemePause(bool pause) const;
};
