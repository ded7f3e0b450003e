#pragma once
// DialogCommon: the list behind every list dialog of the game. It is not a
// base class: each dialog (DlgPause, DlgSure, ...) is a component of its own
// on the same object and keeps this one as its ownDlg.
//
// The owner adds its rows, calls Init once, and then shows and hides the list
// through Show and Hide. Init copies the row template once per row into a
// column under trAllSlots ("obj_row_<i>", posYDelta apart, hidden rows keeping
// their place), puts each row's icon on its "spr_icon" child, writes the
// labels ("name_row") and the title in the current language, and builds the
// dialog's press-only handler layer:
//   "Up" / "Down"  the marker one visible row up / down, wrapping, "shot"
//   "Jump"         the selected row's action, then "get_xk"
//   "Fire"         Hide, unless dont_close
//   button_close   Hide as well ("Left", "Right", "Select" or "Start")
// Show pushes the layer, Hide pops the top layer (whoever pushed it), tells
// the dialog stack, and runs actionClose. Whether the game pauses and the
// backdrop shows is the stack's business.
//
// Pointer clicks on a row never run its action directly: the row is selected
// and the on-screen "Jump" is pressed and released, which the input service
// delivers to the top layer in the next frame. Clicks on a dialog whose layer
// is not the current one are ignored, so a dialog under the top one cannot
// move its selection and have the top dialog run the wrong row.
//
// Broken limits are logged warnings and skipped steps: row indices outside
// the rows, a missing service, a row without the child a step needs. The
// marker search stops after one round, so a list whose rows are all hidden
// neither hangs nor plays a sound.
//
// Start order: DialogOrder::Common, before its owner (see dialog_order.h).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"
#include "engine/ui/text.h"
#include "services/audio/model_audio.h"
#include "services/common/main_consts.h"
#include "services/input/handler_layer.h"
#include "services/input/model_input.h"
#include "services/texts/icons_manager.h"
#include "services/texts/strings_manager.h"
#include "ui/dialogs/dialog_order.h"

class QueueDialogController;

class DialogCommon : public eng::Component {
  ENG_COMPONENT(DialogCommon)
 public:
  using Row = MainConsts::DialogRowIconed;
  using Action = std::function<void()>;

  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("posYDelta", &T::posYDelta);
    t.field("ownActive", &T::ownActive);
    t.field("trAllSlots", &T::trAllSlots);
    t.field("objMarker", &T::objMarker);
    t.field("slotSample", &T::slotSample);
    t.field("titleText", &T::titleText);
    t.field("titleID", &T::titleID);
    t.method("b_b", &T::b_b);
    t.executionOrder(DialogOrder::Common);
  }

  // The owner of row clicks that restores the on-screen controls.
  static constexpr const char* kAbilityDialogName = "dlg_ability";
  static constexpr const char* kLabelChild = "name_row";
  static constexpr const char* kIconChild = "spr_icon";
  static constexpr const char* kClearSpotName = "spr_clear";
  static constexpr const char* kMoveSound = "shot";
  static constexpr const char* kRunSound = "get_xk";
  static constexpr float kClearSpotDelay = 0.2f;

  // Services found, own object placed at its parent's centre, the language
  // subscription made, the panel made to catch the pointer.
  void Start() override;
  // Stops following language changes.
  void OnDisable() override;

  // --- Building (before Init) ------------------------------------------------
  void AddRow(const std::string& textId, const std::string& iconId, Action action, bool visible,
              const std::string& addText = "");
  // Builds the rows and the layer once and leaves the dialog hidden; returns
  // trAllSlots.
  eng::GameObject* Init(bool ignore_text, const std::string& button_close, bool dont_close);
  // Replaces the layer's "Left" and "Right" entries (an empty action clears).
  void InitLeftRight(Action left, Action right);
  void SetActionClose(Action action) { actionClose = std::move(action); }
  void SetActionMarkerChangePos(Action action) { actionMarkerChangePos = std::move(action); }

  // --- Showing ---------------------------------------------------------------
  // With reset_marker_pos the marker goes to row 0 (even a hidden one), else
  // it stays on the last selected row; then the list shows and its layer is
  // pushed.
  void Show(bool reset_marker_pos);
  void Hide();

  // --- Rows and the marker -----------------------------------------------------
  void SetMarkerPos(int index);
  // The marker's x inside its parent; its y stays.
  void SetMarkerSidePos(float x);
  void SetAvaliableRow(int index);
  void ChangeAddTextRow(int index, const std::string& text);
  void UpdateLang();
  const std::vector<eng::Ref<eng::GameObject>>& GetObjRaws() const { return allObjRows; }
  // The row object's transform; null with a warning for an index outside the rows.
  eng::Transform* GetTrSlot(int index) const;
  int GetSelectNumber() const { return selectNumber; }
  const std::vector<Row>& Rows() const { return rowList; }
  bool IsShown() const;

  // --- The layer's entries and the clicks (also reached by the tests) ----------
  void ChangeMarkerPos(int delta);
  void RunCurrentFunc();
  // Clicks on row index: the plain label click, the ability row, the clear
  // spot and the audio dialog's minus and plus spots.
  void ClickRow(int index);
  void ClickAbilityRow(int index);
  void ClickClearSpot(int index);
  void ClickMinus(int index);
  void ClickPlus(int index);
  // The delayed half of the clear-spot click.
  void b_b();

  // --- Scene-set fields ------------------------------------------------------------
  float posYDelta = 80;
  eng::Ref<eng::GameObject> ownActive;
  eng::Ref<eng::GameObject> trAllSlots;
  eng::Ref<eng::GameObject> objMarker;
  eng::Ref<eng::GameObject> slotSample;
  eng::Ref<eng::Text> titleText;
  std::string titleID;

  // --- Found at the start step (public: the owners reach them) ---------------------
  eng::Ref<ModelInput> modelInput;
  eng::Ref<QueueDialogController> queueDlg;
  eng::Ref<IconsManager> iconsManager;
  eng::Ref<StringsManager> stringsManager;
  eng::Ref<ModelAudio> modelAudio;

  // --- State -------------------------------------------------------------------------
  int selectNumber = -1;
  bool isIgnoreText = false;
  std::vector<Row> rowList;
  std::vector<eng::Ref<eng::GameObject>> allObjRows;
  HandlerListRef downList = std::make_shared<HandlerList>();
  HandlerListRef upList = std::make_shared<HandlerList>();
  Action actionClose;
  Action actionMarkerChangePos;

 private:
  void FindServices();
  void Activate(bool active);
  bool IsRowIndex(int index, const char* operation) const;
  // One copy of the template for row index, placed, iconed and clickable.
  void BuildRow(int index);
  void PutIcon(eng::GameObject& row, const std::string& iconId) const;
  void WriteLabel(int index) const;
  void WriteTitle() const;
  void BuildLayer(const std::string& button_close, bool dont_close);
  ButtonHandler EntryFor(const std::string& button, const std::string& button_close, bool dont_close);
  void MarkerUp() { ChangeMarkerPos(-1); }
  void MarkerDown() { ChangeMarkerPos(+1); }
  // Whether this dialog's layer is the one the input service dispatches to;
  // clicks on any other dialog are ignored.
  bool OwnsInput() const;
  void SimulateJump() const;
  void PlaySound(const char* id) const;
};
