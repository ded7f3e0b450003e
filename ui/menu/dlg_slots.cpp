/*
 * Lists the save slots and lets the player open one or clear it after a confirmation. Init gives
 * each slot a row whose number equals its slot index, followed by a back row whose number is kept
 * in notSideIndex. Left and Right change sideSlotIndex, and LoadCurrentSlot reads it when a row is
 * activated to choose between OpenSlot and TryClearSlot. A clear request then waits in
 * clearSlotIndex until the confirmation calls ClearSlot.
 */
#include "ui/menu/dlg_slots.h"

#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/core/world.h"
#include "services/common/object_names.h"
#include "services/common/scene_lookup.h"
#include "services/input/handler_layer.h"
#include "ui/dialogs/queue_dialog_controller.h"
#include "ui/menu/menu_controller.h"
#include "ui/menu/slot_progress.h"

ENG_REGISTER_COMPONENT(DlgSlots);

namespace {
namespace Names = ObjectNames;
constexpr const char* kSelf = "DlgSlots";
}  // namespace

void DlgSlots::Start() {
  FindServices();
  ownDlg = SceneLookup::ComponentOnObject<DialogCommon>(*gameObject(), kSelf, "DialogCommon");
  // Init uses ownDlg without a test, so it must not run when the dialog is missing.
  if (!ownDlg) return;
  Init();
}

void DlgSlots::FindServices() {
  globalManager = SceneLookup::ComponentOn<GlobalManager>(Names::kServices, kSelf, "GlobalManager");
  modelSlots = SceneLookup::ComponentOn<ModelSlots>(Names::kServices, kSelf, "ModelSlots");
  modelAudio = SceneLookup::ComponentOn<ModelAudio>(Names::kServices, kSelf, "ModelAudio");
  queueDlg = SceneLookup::ComponentOn<QueueDialogController>(Names::kDialogStack, kSelf, "QueueDialogController");
  menuController = eng::FindObjectOfType<MenuController>();
  if (!menuController) eng::Log::Warning(std::string(kSelf) + ": no MenuController in the scene");
}

void DlgSlots::Init() {
  const int count = modelSlots ? modelSlots->GetSlotsCount() : 0;
  for (int i = 0; i < count; ++i) {
    eng::Ref<DlgSlots> self(this);
    ownDlg->AddRow("int_slot_number", "save", [self, i] {
      if (DlgSlots* slots = self.get()) slots->LoadCurrentSlot(i);
    }, true,
                   GenerateAddText(i, GetProgressInSlot(i)));
  }
  ownDlg->AddRow("int_back", "resume", HandlerOf(this, &DlgSlots::Hide), true);
  ownDlg->Init(false, "", false);
  ownDlg->SetActionMarkerChangePos(HandlerOf(this, &DlgSlots::CheckSidePos));
  ownDlg->InitLeftRight(HandlerOf(this, &DlgSlots::MoveLeft), HandlerOf(this, &DlgSlots::MoveRight));
  // With three slots, rows 0 to 2 are slots and row 3 is the back row; with none, the back row is
  // row 0.
  notSideIndex = count;
  HideBackRowClearIcon();
}

void DlgSlots::HideBackRowClearIcon() {
  const auto& rows = ownDlg->GetObjRaws();
  if (notSideIndex < 0 || notSideIndex >= static_cast<int>(rows.size()) || !rows[notSideIndex]) return;
  if (eng::GameObject* icon = rows[notSideIndex]->transform().Find(nameClearIcon)) icon->SetActive(false);
}

void DlgSlots::Show() {
  if (ownDlg) ownDlg->Show(true);
}

void DlgSlots::Hide() {
  if (ownDlg) ownDlg->Hide();
}

int DlgSlots::GetProgressInSlot(int index) const {
  return modelSlots ? SlotProgress::Percent(modelSlots->GetSlot(index)) : 0;
}

std::string DlgSlots::GenerateAddText(int index, int percent) { return SlotProgress::AddText(index, percent); }

// --- Opening and clearing ----------------------------------------------------------

void DlgSlots::LoadCurrentSlot(int indexSlot) {
  if (sideSlotIndex == 1 && !IsSideIgnore()) TryClearSlot();
  else OpenSlot(indexSlot);
}

void DlgSlots::OpenSlot(int indexSlot) {
  // Hide comes first so that the menu's layer is the top one when Inactive removes the top layer.
  Hide();
  if (menuController) menuController->Inactive();
  if (!modelSlots || !globalManager) return;
  // The slot becomes current before GetCurrentSlot is read, so the next scene follows the chosen
  // slot's story flags.
  modelSlots->ChangeCurrentSlot(indexSlot);
  if (globalManager->SetNextScene(SlotProgress::NextScene(modelSlots->GetCurrentSlot())))
    globalManager->SwitchScene(false);
}

// The slot is taken now: the pointer can select another row under the
// confirmation before "yes" runs.
void DlgSlots::TryClearSlot() {
  if (!queueDlg || !ownDlg) return;
  clearSlotIndex = ownDlg->GetSelectNumber();
  queueDlg->ShowDlgSure(HandlerOf(this, &DlgSlots::ClearSlot));
}

void DlgSlots::ClearSlot() {
  const int index = clearSlotIndex;
  // The request is used up before anything is cleared, so a second call finds -1 and clears
  // nothing.
  clearSlotIndex = -1;
  if (index < 0 || index == notSideIndex) {
    eng::Log::Warning(std::string(kSelf) + ": ClearSlot without a slot asked for; nothing cleared");
    return;
  }
  if (modelSlots) modelSlots->ClearSlot(index);
  if (ownDlg) ownDlg->ChangeAddTextRow(index, GenerateAddText(index, 0));
}

// --- Marker side -----------------------------------------------------------------------

void DlgSlots::MoveSide(int delta) {
  // Two sides make either direction a toggle: from 0, -1 gives -1 and becomes 1; from 1, +1 gives
  // 2, which SetSide turns into 0.
  int side = sideSlotIndex + delta;
  if (side < 0) side = 1;
  SetSide(side);
}

void DlgSlots::MoveSet() { SetSide(1); }
void DlgSlots::MoveSetb() { SetSide(0); }

void DlgSlots::SetSide(int side) {
  sideSlotIndex = side >= 2 || IsSideIgnore() ? 0 : side;
  if (!IsSideIgnore() && modelAudio) modelAudio->SoundPlay(kSideSound);
  SetSideMarker();
}

// Runs when the marker changes rows. A slot row keeps the side, so going from one clear icon to
// the next slot stays on the clear icon; the back row drops it to 0.
void DlgSlots::CheckSidePos() {
  if (!IsSideIgnore()) return;
  sideSlotIndex = 0;
  SetSideMarker();
}

void DlgSlots::SetSideMarker() {
  if (ownDlg) ownDlg->SetMarkerSidePos(sideMarkerPosX[static_cast<size_t>(sideSlotIndex)]);
}

bool DlgSlots::IsSideIgnore() const { return ownDlg && ownDlg->GetSelectNumber() == notSideIndex; }
