#pragma once
// SlotsDialogLink: what the dialog stack asks of the menu's save-slot dialog.
//
// The slot dialog lives in ui/menu/, above the dialogs, and implements it
// next to being a component:
//   class DlgSlots : public eng::Component, public SlotsDialogLink
// The stack finds it in the menu as the first component of "dlg_slots" that
// is a SlotsDialogLink, so the dialogs never include the menu.
//
// Contract: game thread only.
class DialogCommon;

class SlotsDialogLink {
 public:
  virtual ~SlotsDialogLink() = default;

  // Opens the dialog's list (nothing without its DialogCommon).
  virtual void Show() = 0;
  // The dialog's own DialogCommon, which the stack keeps; null when missing.
  virtual DialogCommon* OwnDialog() const = 0;
};
