// DialogCommon: rows, marker, handler layer, show and hide, clicks and labels.
#include "engine/core/type_builder.h"
#include "ui/dialogs/dialog_common.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "services/common/object_names.h"
#include "services/common/scene_lookup.h"
#include "services/common/wrapped_index.h"
#include "ui/dialogs/control_buttons.h"
#include "ui/dialogs/dialog_row_buttons.h"
#include "ui/dialogs/queue_dialog_controller.h"
#include "ui/dialogs/ui_placement.h"

ENG_REGISTER_COMPONENT(DialogCommon);

namespace {
using Consts = MainConsts::Consts;
constexpr const char* kSelf = "DialogCommon";
}  // namespace

// --- Start-up -------------------------------------------------------------------

void DialogCommon::Start() {
  FindServices();
  UiPlacement::SetLocalXY(*gameObject(), 0, 0);
  if (stringsManager) stringsManager->OnChangeLang.Subscribe(this, &DialogCommon::UpdateLang);
  // The panel catches the pointer, so a click on it never reaches what lies
  // underneath.
  if (ownActive)
    if (auto* panel = ownActive->GetComponentInChildren<eng::Image>(true)) panel->raycastTarget = true;
}

// Any of these can stay null after its warning, so the other methods test each service before
// using it.
void DialogCommon::FindServices() {
  const std::string caller = kSelf + std::string(" on \"") + gameObject()->name() + "\"";
  modelInput = SceneLookup::ComponentOn<ModelInput>(ObjectNames::kServices, caller, "ModelInput");
  iconsManager = SceneLookup::ComponentOn<IconsManager>(ObjectNames::kServices, caller, "IconsManager");
  stringsManager = SceneLookup::ComponentOn<StringsManager>(ObjectNames::kServices, caller, "StringsManager");
  modelAudio = SceneLookup::ComponentOn<ModelAudio>(ObjectNames::kServices, caller, "ModelAudio");
  queueDlg = eng::FindObjectOfType<QueueDialogController>();
  if (!queueDlg) eng::Log::Warning(caller + ": no QueueDialogController in the scene");
}

void DialogCommon::OnDisable() {
  if (stringsManager) stringsManager->OnChangeLang.Unsubscribe(this, &DialogCommon::UpdateLang);
}

// --- Building -------------------------------------------------------------------

void DialogCommon::AddRow(const std::string& textId, const std::string& iconId, Action action, bool visible,
                          const std::string& addText) {
  // Only records the row; Init creates the objects. Rows therefore have to be added before Init,
  // and their order here gives the index used by the marker, the clicks and the row setters.
  rowList.push_back(Row{textId, addText, std::move(action), iconId, visible});
}

// Turns the recorded rows into objects, writes the texts, fills the handler layer, puts the marker
// on row 0 and leaves the dialog hidden until Show. The returned row parent is null when none was
// set.
eng::GameObject* DialogCommon::Init(bool ignore_text, const std::string& button_close, bool dont_close) {
  isIgnoreText = ignore_text;
  if (!rowList.empty() && (!slotSample || !trAllSlots))
    eng::Log::Warning(std::string(kSelf) + ": \"" + gameObject()->name() +
                      "\" has no row template or row parent; its rows are not built");
  else
    for (int i = 0; i < static_cast<int>(rowList.size()); ++i) BuildRow(i);
  // Destroyed only after the loop, because each row is a clone of it.
  if (slotSample) eng::Destroy(slotSample.get());
  UpdateLang();
  BuildLayer(button_close, dont_close);
  if (!allObjRows.empty()) SetMarkerPos(0);
  Activate(false);
  return trAllSlots.get();
}

void DialogCommon::BuildRow(int index) {
  eng::GameObject* row = eng::Instantiate(slotSample.get(), trAllSlots.get());
  row->setName("obj_row_" + std::to_string(index));
  // Rows stack downwards from the parent's origin: with a posYDelta of 40, row 2 sits at y = -80.
  UiPlacement::SetLocalXY(*row, 0, -static_cast<float>(index) * posYDelta);
  const Row& data = rowList[static_cast<size_t>(index)];
  PutIcon(*row, data.IconID);
  row->SetActive(data.Visible);
  // Hidden rows are stored too, which keeps an object's index equal to its index in rowList.
  allObjRows.emplace_back(row);
  DialogRowButtons::Attach(*this, *row, index, gameObject()->name() == kAbilityDialogName);
}

void DialogCommon::PutIcon(eng::GameObject& row, const std::string& iconId) const {
  eng::GameObject* child = row.transform().Find(kIconChild);
  auto* image = child ? child->GetComponent<eng::Image>() : nullptr;
  auto sprite = iconsManager ? iconsManager->GetSprite(iconId) : nullptr;
  if (!image || !sprite) return;  // the template's icon stays
  image->sprite = sprite;
  // The image takes the size of the new sprite instead of keeping the template's.
  image->SetNativeSize();
}

void DialogCommon::BuildLayer(const std::string& button_close, bool dont_close) {
  if (!modelInput) {
    eng::Log::Warning(std::string(kSelf) + ": no input service; \"" + gameObject()->name() + "\" has no buttons");
    return;
  }
  // Each button gets an entry, null when the dialog has no use for it, so an entry's position
  // matches the button's position in the service's list. InitLeftRight depends on that.
  for (const std::string& button : modelInput->GetVirtualBtns())
    downList->push_back(EntryFor(button, button_close, dont_close));
}

// The first match wins. A button_close that names the up, down or jump button thus has no effect,
// and dont_close takes away only the fire button's closing: a separate button_close still works.
ButtonHandler DialogCommon::EntryFor(const std::string& button, const std::string& button_close,
                                     bool dont_close) {
  if (button == Consts::UpBtnName) return HandlerOf(this, &DialogCommon::MarkerUp);
  if (button == Consts::DownBtnName) return HandlerOf(this, &DialogCommon::MarkerDown);
  if (button == Consts::JumpBtnName) return HandlerOf(this, &DialogCommon::RunCurrentFunc);
  if (button == Consts::FireBtnName) return dont_close ? nullptr : HandlerOf(this, &DialogCommon::Hide);
  if (!button_close.empty() && button == button_close) return HandlerOf(this, &DialogCommon::Hide);
  return nullptr;
}

void DialogCommon::InitLeftRight(Action left, Action right) {
  // Before BuildLayer has run the list is empty, and writing to its first two entries would be out
  // of bounds.
  if (downList->size() != static_cast<size_t>(ModelInput::BtnCount)) {
    eng::Log::Warning(std::string(kSelf) + ": InitLeftRight before Init on \"" + gameObject()->name() + "\"");
    return;
  }
  (*downList)[0] = std::move(left);
  (*downList)[1] = std::move(right);
}

// --- Showing --------------------------------------------------------------------

void DialogCommon::Show(bool reset_marker_pos) {
  // Without a reset the marker stays on the row where it was when the dialog was last open.
  if (reset_marker_pos && !allObjRows.empty()) SetMarkerPos(0);
  Activate(true);
  if (modelInput) modelInput->AddFunc(downList, upList);
}

// The close action runs last, after the queue and the input service have been told. A dialog
// opened from it therefore adds its handler layer after this removal, not before.
void DialogCommon::Hide() {
  Activate(false);
  if (queueDlg) queueDlg->HideDlg(this);
  if (modelInput) modelInput->RemoveLostFunc();
  if (actionClose) actionClose();
}

void DialogCommon::Activate(bool active) {
  if (ownActive) ownActive->SetActive(active);
}

bool DialogCommon::IsShown() const { return ownActive && ownActive->activeSelf(); }

// --- Rows and the marker ----------------------------------------------------------

bool DialogCommon::IsRowIndex(int index, const char* operation) const {
  // Checks against the built rows, not the recorded ones: without a template rowList can have
  // entries while allObjRows is empty.
  if (index >= 0 && index < static_cast<int>(allObjRows.size())) return true;
  eng::Log::Warning(std::string(kSelf) + ": " + operation + "(" + std::to_string(index) + ") on \"" +
                    gameObject()->name() + "\", which has " + std::to_string(allObjRows.size()) +
                    " rows; skipped");
  return false;
}

void DialogCommon::SetMarkerPos(int index) {
  // A dialog without rows is normal and returns quietly; only a bad index in a filled list is
  // logged.
  if (allObjRows.empty() || !IsRowIndex(index, "SetMarkerPos")) return;
  selectNumber = index;
  if (objMarker && allObjRows[static_cast<size_t>(index)])
    UiPlacement::AlignY(*objMarker, *allObjRows[static_cast<size_t>(index)]);
  // Runs on each accepted call, even if the index is the same as before, so listeners also hear
  // the reset in Show.
  if (actionMarkerChangePos) actionMarkerChangePos();
}

void DialogCommon::SetMarkerSidePos(float x) {
  if (objMarker) UiPlacement::SetLocalX(*objMarker, x);
}

// Passes over hidden rows, wrapping at both ends, for one round at most: a
// list with no visible row keeps its marker and plays nothing.
void DialogCommon::ChangeMarkerPos(int delta) {
  // Visibility comes from the row data, not from the objects. With row 1 of three hidden, a step
  // of +1 from row 0 lands on row 2, and the next one wraps to row 0.
  const auto visible = [this](int n) { return rowList[static_cast<size_t>(n)].Visible; };
  const auto next = WrappedIndex::NextAccepted(selectNumber, delta, static_cast<int>(allObjRows.size()), visible);
  if (!next) return;
  SetMarkerPos(*next);
  PlaySound(kMoveSound);
}

void DialogCommon::RunCurrentFunc() {
  if (selectNumber < 0 || selectNumber >= static_cast<int>(rowList.size())) return;
  // A copy: the action may rebuild or leave the scene.
  const Action action = rowList[static_cast<size_t>(selectNumber)].Func;
  // A row without an action also stays silent.
  if (!action) return;
  action();
  PlaySound(kRunSound);
}

void DialogCommon::SetAvaliableRow(int index) {
  if (!IsRowIndex(index, "SetAvaliableRow")) return;
  // The flag and the object change together: the marker's movement reads the flag, while the
  // player sees the object.
  rowList[static_cast<size_t>(index)].Visible = true;
  if (eng::GameObject* row = allObjRows[static_cast<size_t>(index)].get()) row->SetActive(true);
}

void DialogCommon::ChangeAddTextRow(int index, const std::string& text) {
  if (!IsRowIndex(index, "ChangeAddTextRow")) return;
  rowList[static_cast<size_t>(index)].AddText = text;
  // Written directly, so the label changes even in a dialog whose texts UpdateLang ignores.
  WriteLabel(index);
}

eng::Transform* DialogCommon::GetTrSlot(int index) const {
  if (!IsRowIndex(index, "GetTrSlot")) return nullptr;
  eng::GameObject* row = allObjRows[static_cast<size_t>(index)].get();
  return row ? &row->transform() : nullptr;
}

// --- Texts ------------------------------------------------------------------------

void DialogCommon::UpdateLang() {
  // Ignoring texts covers the rows only; the title is still written.
  if (!isIgnoreText)
    for (int i = 0; i < static_cast<int>(allObjRows.size()); ++i) WriteLabel(i);
  WriteTitle();
}

void DialogCommon::WriteLabel(int index) const {
  eng::GameObject* row = allObjRows[static_cast<size_t>(index)].get();
  eng::GameObject* child = row ? row->transform().Find(kLabelChild) : nullptr;
  auto* label = child ? child->GetComponent<eng::Text>() : nullptr;
  if (!label) {
    eng::Log::Warning(std::string(kSelf) + ": row " + std::to_string(index) + " of \"" + gameObject()->name() +
                      "\" has no \"" + kLabelChild + "\" text");
    return;
  }
  const Row& data = rowList[static_cast<size_t>(index)];
  // Clears the template's wording. The added text is dropped as well, so a row without a text id
  // never shows it.
  if (data.Text.empty()) {
    label->text = "";
    return;
  }
  // Without the string service the id itself is shown. The added text follows untranslated: a
  // translation "Sound" with " 50%" gives "Sound 50%".
  label->text = stringsManager ? stringsManager->GetText(data.Text) : data.Text;
  if (!data.AddText.empty()) label->text += data.AddText;
}

// "-" is a dialog that has no title on purpose: nothing written, nothing logged.
void DialogCommon::WriteTitle() const {
  if (titleID == "-") return;
  if (titleText && !titleID.empty()) {
    titleText->text = stringsManager ? stringsManager->GetText(titleID) : titleID;
    return;
  }
  eng::Log::Info("No Title in  " + gameObject()->name());
}

// --- Clicks -----------------------------------------------------------------------

bool DialogCommon::OwnsInput() const { return modelInput && modelInput->curFuncDown == downList; }

// A click takes the same route as the jump button, whose entry in this layer is RunCurrentFunc.
// The release follows at once so the virtual button does not stay held.
void DialogCommon::SimulateJump() const {
  eng::Input::PressVirtualButton(Consts::JumpBtnName);
  eng::Input::ReleaseVirtualButton(Consts::JumpBtnName);
}

void DialogCommon::ClickRow(int index) {
  if (!OwnsInput()) return;
  // The marker moves before the jump because RunCurrentFunc takes its row from selectNumber, not
  // from the click.
  SetMarkerPos(index);
  SimulateJump();
}

void DialogCommon::ClickAbilityRow(int index) {
  if (!OwnsInput()) return;
  SetMarkerPos(index);
  SimulateJump();
  // Choosing an ability by click also brings the on-screen controls back; a failed lookup has
  // already logged its warning.
  eng::Ref<eng::GameObject> controls(ControlButtons::Find(kSelf));
  if (controls) ControlButtons::SetShown(controls, true, kSelf);
}

void DialogCommon::ClickClearSpot(int index) {
  if (!OwnsInput()) return;
  SetMarkerPos(index);
  // Sent to the components on the dialog's own object before the jump; the matching second message
  // follows from b_b after kClearSpotDelay.
  gameObject()->SendMessage("MoveSet");
  SimulateJump();
  Invoke(&DialogCommon::b_b, kClearSpotDelay);
}

void DialogCommon::b_b() { gameObject()->SendMessage("MoveSetb"); }

void DialogCommon::ClickMinus(int index) {
  if (!OwnsInput()) return;
  SetMarkerPos(index);
  // The volume message goes out ahead of the jump, which then runs the row's own action as an
  // ordinary click would.
  gameObject()->SendMessage("VolumeMinus");
  SimulateJump();
}

void DialogCommon::ClickPlus(int index) {
  if (!OwnsInput()) return;
  SetMarkerPos(index);
  gameObject()->SendMessage("VolumePlus");
  SimulateJump();
}

void DialogCommon::PlaySound(const char* id) const {
  if (modelAudio) modelAudio->SoundPlay(id);
}
