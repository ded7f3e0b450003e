#pragma once
// DialogStackLink: what the level asks of its dialog stack.
//
// The dialog stack ("queue_controller") lives in ui/, above gameplay, and
// implements it next to being a component:
//   class QueueDialogController : public eng::Component, public DialogStackLink
// The level controller finds it as the first component of "queue_controller"
// that is a DialogStackLink, so gameplay never includes ui/.
//
// Contract: game thread only. A dialog the scene lacks is a logged warning on
// the stack's side and the call does nothing else.
#include <functional>
#include <string>
#include <vector>

class DialogStackLink {
 public:
  virtual ~DialogStackLink() = default;

  // "Start": the pause dialog; "Select": the form picker. Both stop the level
  // while they are the first dialog open.
  virtual void ShowDlgPause() = 0;
  virtual void ShowDlgAbility() = 0;
  // The fail sequence: action runs after delay seconds of scaled time; with
  // needGameInactive false the time scale stays as the caller set it.
  virtual void ShowDlgFail(float delay, std::function<void()> action, bool needGameInactive) = 0;
  // The cut-scene cover, which blocks every virtual button while it shows.
  // Each show counts once until its hide; afterHide (may be empty) runs when
  // the cover goes.
  virtual void ShowDlgCatscene(std::function<void()> afterHide) = 0;
  // With needRestore the level re-applies held keys, unless another cover or
  // speaker dialog is still counted.
  virtual void HideDlgCatscene(bool needRestore) = 0;
  // The speaker dialog with one icon id per phrase of the list textId. It
  // counts like a cover until it closes; then afterHide runs and the level
  // re-applies held keys (unless a cover is still counted).
  virtual void ShowDlgCharacter(std::vector<std::string> icons, std::string textId,
                                std::function<void()> afterHide) = 0;
  // Open cut-scene covers and speaker dialogs.
  virtual int GetCatsceneCount() const = 0;

  // The form picker follows the hero's life, energy and unlocked forms even
  // while it is closed.
  virtual void DlgAbilityUpdateLifeCount(int count, int countMax) = 0;
  virtual void DlgAbilityUpdateEnergyCount(int abilityNumber, int count, int countMax) = 0;
  virtual void DlgAbilitySetAvaliable(int abilityIndex) = 0;
};
