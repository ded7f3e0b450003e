#pragma once
// QueueDialogController: the dialog manager of a scene, on "queue_controller"
// (the menu and every level). It finds the scene's dialogs by object name,
// opens them on request and keeps the stack of open list dialogs:
//   the first dialog opened   in a level: pauses the game (unless the caller
//                             says not to) and stops the hero; the dark
//                             backdrop "black_back" shows (unless the caller
//                             says not to)
//   every dialog opened       comes to the front among its siblings
//   the last dialog closed    in a level: time scale 1 again; backdrop off
// In the menu (the scene manager's running scene is `menu`) the stack never
// touches the time scale or the hero. It also counts the open cut-scene
// covers and speaker dialogs: the level re-applies held
// keys after a cut scene only when that count is back at 0.
//
// Gameplay reaches it as its DialogStackLink; the dialogs call HideDlg from
// DialogCommon::Hide.
//
// A show operation whose dialog the scene lacks logs a warning and does
// nothing else: no stacking, no pause, no backdrop and no change of the
// cut-scene count (a count raised for a cover that never closes would keep
// the hero's keys from being restored for the rest of the level).
//
// Start order: DialogOrder::Stack, after the dialogs' DialogCommon and before
// the level controller (see dialog_order.h).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"
#include "gameplay/core/dialog_stack_link.h"
#include "gameplay/core/view_ref.h"
#include "gameplay/level/dialog_level_link.h"
#include "services/scenes/global_manager.h"
#include "ui/dialogs/dialog_order.h"
#include "ui/dialogs/slots_dialog_link.h"

class DialogCommon;
class DlgPause;
class DlgAbility;
class DlgFail;
class DlgSure;
class DlgCatscene;
class DlgCharacter;
class DlgSettings;
class DlgAudio;
class DlgLang;
class DlgCredits;
class DlgControl;
class DlgSetupInput;

class QueueDialogController : public eng::Component, public DialogStackLink {
  ENG_COMPONENT(QueueDialogController)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.method("ShowDlgPause", &T::ShowDlgPause);
    t.method("ShowDlgAbility", &T::ShowDlgAbility);
    t.method("ShowDlgSettings", &T::ShowDlgSettings);
    t.method("ShowDlgControl", &T::ShowDlgControl);
    t.method("ShowDlgSlots", &T::ShowDlgSlots);
    t.executionOrder(DialogOrder::Stack);
  }

  void Start() override;

  // --- Opening (DialogStackLink and the dialogs' own rows) ----------------------
  void ShowDlgPause() override;
  void ShowDlgAbility() override;
  void ShowDlgSettings();
  // The volume dialog, on top of the settings dialog.
  void ShowDlgAudio();

  // The language dialog, on top of the settings dialog.
  void ShowDlgLang();

  // The controls dialog: its one way in is the settings panel's controls icon.
  void ShowDlgControl();

  // The rebinding dialog for "keyboard" or "gamepad".
  void ShowDlgSetupInput(const std::string& type);

  // The credits, closable (dontClose false) or run once; they are not stacked.
  void ShowDlgCredits(bool dontClose);

  // The menu's slot dialog (found in the menu only).
  void ShowDlgSlots();
  // The confirmation: action runs when "int_yes" is chosen, before it closes.
  void ShowDlgSure(std::function<void()> action);
  void ShowDlgFail(float delay, std::function<void()> action, bool needGameInactive) override;
  void ShowDlgCatscene(std::function<void()> afterHide) override;
  void HideDlgCatscene(bool needRestore) override;
  void ShowDlgCharacter(std::vector<std::string> icons, std::string textId,
                        std::function<void()> afterHide) override;
  int GetCatsceneCount() const override { return isCatsceneCount; }
  // Called by every list dialog's Hide: drops it from the stack (nothing when
  // it is not there) and, when the stack is then empty, ends the pause.
  void HideDlg(DialogCommon* dlg);

  // --- Relays to the form picker ----------------------------------------------------
  void DlgAbilityUpdateLifeCount(int count, int countMax) override;
  void DlgAbilityUpdateEnergyCount(int abilityNumber, int count, int countMax) override;
  void DlgAbilitySetAvaliable(int abilityIndex) override;

  // Runs action once after time seconds of scaled time.
  void DoAfterDelay(float time, std::function<void()> action);

  // --- State (read by the tests) -------------------------------------------------------
  const std::vector<eng::Ref<DialogCommon>>& Stack() const { return stackDlg; }
  bool IsMenu() const { return isMenu; }

  std::vector<eng::Ref<DialogCommon>> stackDlg;
  ViewRef<DialogLevelLink> levelController;
  eng::Ref<DlgPause> dlgPause;
  eng::Ref<DlgAbility> dlgAbility;
  eng::Ref<DlgFail> dlgFail;
  eng::Ref<DlgCatscene> dlgCatscene;
  eng::Ref<DlgCharacter> dlgCharacter;
  eng::Ref<DlgSettings> dlgSettings;
  eng::Ref<DlgAudio> dlgAudio;
  eng::Ref<DlgLang> dlgLang;
  eng::Ref<DlgSure> dlgSure;
  eng::Ref<DlgCredits> dlgCredits;
  eng::Ref<DlgControl> dlgControl;
  eng::Ref<DlgSetupInput> dlgSetupInput;
  ViewRef<SlotsDialogLink> dlgSlots;
  eng::Ref<GlobalManager> globalManager;
  eng::Ref<eng::GameObject> blackBack;
  bool isMenu = false;
  int isCatsceneCount = 0;

 private:
  void FindLevelDialogs();
  void FindCommonDialogs();
  void FindBackdrop();
  // False, with a warning naming the operation, when the dialog (a component
  // or a dialog link) is absent.
  bool Has(const void* dialog, const char* operation, const char* objectName) const;
  void AddDlgToStack(DialogCommon* dlg, bool dontBlackout, bool needGameInactive);
  void RemoveDlgToStack(DialogCommon* dlg);
  void SetBackdrop(bool shown);
};
