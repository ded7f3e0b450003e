#pragma once
// DlgSlots: the save-slot dialog ("dlg_slots"), opened by the menu's start
// row through the dialog stack. One row per slot ("int_slot_number" and the
// suffix " <n> (<percent>%)"), then the back row ("int_back").
//
// Each slot row has two marker sides, moved with "Left" / "Right": side 0 on
// the slot itself (Jump opens it) and side 1 on its clear icon "spr_clear"
// (Jump asks for confirmation, then clears it). The back row has side 0 only.
//
// Opening a slot closes the dialog, removes the menu's layer, makes the slot
// current and switches to intro, map or small_island by its story flags.
// Clearing clears the slot whose row asked for the confirmation, even if
// another row is selected by the time "yes" runs.
//
// The percentages are read from the stored slots once, when the dialog is
// built; the menu scene is loaded afresh each time it is entered.
#include <array>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"
#include "services/audio/model_audio.h"
#include "services/models/model_slots.h"
#include "services/scenes/global_manager.h"
#include "ui/dialogs/dialog_common.h"
#include "ui/dialogs/slots_dialog_link.h"

class QueueDialogController;
class MenuController;

class DlgSlots : public eng::Component, public SlotsDialogLink {
  ENG_COMPONENT(DlgSlots)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.method("Hide", &T::Hide);
    t.method("MoveSet", &T::MoveSet);
    t.method("MoveSetb", &T::MoveSetb);
  }

  static constexpr const char* nameClearIcon = "spr_clear";
  static constexpr const char* kSideSound = "shot";

  void Start() override;
  void Show() override;
  void Hide();

  int GetProgressInSlot(int index) const;
  static std::string GenerateAddText(int index, int percent);
  void LoadCurrentSlot(int indexSlot);
  void TryClearSlot();
  void ClearSlot();

  void MoveLeft() { MoveSide(-1); }
  void MoveRight() { MoveSide(+1); }
  void MoveSet();
  void MoveSetb();
  void CheckSidePos();
  void SetSideMarker();
  bool IsSideIgnore() const;

  DialogCommon* OwnDialog() const override { return ownDlg.get(); }

  eng::Ref<DialogCommon> ownDlg;
  eng::Ref<GlobalManager> globalManager;
  eng::Ref<ModelSlots> modelSlots;
  eng::Ref<ModelAudio> modelAudio;
  eng::Ref<MenuController> menuController;
  eng::Ref<QueueDialogController> queueDlg;
  int sideSlotIndex = 0;
  int notSideIndex = -1;
  // The slot the open confirmation will clear; -1 when none is asked for.
  int clearSlotIndex = -1;
  std::array<float, 2> sideMarkerPosX{-240, 136};

 private:
  void FindServices();
  void Init();
  void MoveSide(int delta);
  // Side for a direct choice (the clear-icon click and its delayed undo).
  void SetSide(int side);
  void OpenSlot(int indexSlot);
  void HideBackRowClearIcon();
};
