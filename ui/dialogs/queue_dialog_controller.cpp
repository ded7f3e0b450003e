/*
 * Opens the game's dialogs by name and keeps a stack of the open ones, which decides when the
 * level is halted and the backdrop shown. Start finds the dialogs once, with a different set for
 * the menu and for a level. Most openers check their dialog, show it and then push its
 * DialogCommon; HideDlg takes it off again, and the level resumes when the stack is empty.
 * Credits, cutscene and character dialogs bypass the stack, and the latter two are counted in
 * isCatsceneCount instead.
 */
#include "ui/dialogs/queue_dialog_controller.h"

#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/type_builder.h"
#include "engine/core/world.h"
#include "services/common/object_names.h"
#include "services/common/scene_lookup.h"
#include "ui/dialogs/dialog_common.h"
#include "ui/dialogs/dlg_ability.h"
#include "ui/dialogs/dlg_audio.h"
#include "ui/dialogs/dlg_catscene.h"
#include "ui/dialogs/dlg_character.h"
#include "ui/dialogs/dlg_credits.h"
#include "ui/dialogs/dlg_control.h"
#include "ui/dialogs/dlg_fail.h"
#include "ui/dialogs/dlg_lang.h"
#include "ui/dialogs/dlg_pause.h"
#include "ui/dialogs/dlg_settings.h"
#include "ui/dialogs/dlg_setup_input.h"
#include "ui/dialogs/dlg_sure.h"
#include "ui/dialogs/ui_placement.h"

ENG_REGISTER_COMPONENT(QueueDialogController);

namespace {
namespace Names = ObjectNames;
constexpr const char* kSelf = "QueueDialogController";

template <class T>
T* DialogOn(const char* objectName) {
  return SceneLookup::ComponentOn<T>(objectName, kSelf, T::StaticTypeName());
}
}  // namespace

// --- Start-up -------------------------------------------------------------------

void QueueDialogController::Start() {
  globalManager = SceneLookup::ComponentOn<GlobalManager>(Names::kServices, kSelf, "GlobalManager");
  // Decided once, and read by every later stack change. Without a global manager the scene is
  // treated as a level.
  isMenu = globalManager && globalManager->GetNextScene() == MainConsts::LevelNames::menu;
  if (!isMenu) FindLevelDialogs();
  else dlgSlots = SceneLookup::ComponentOn<SlotsDialogLink>(Names::kDlgSlots, kSelf, "DlgSlots");
  FindCommonDialogs();
  FindBackdrop();
}

// In the menu these references stay empty, so opening a pause or fail dialog there ends in a
// warning from Has.
void QueueDialogController::FindLevelDialogs() {
  levelController = SceneLookup::ComponentOn<DialogLevelLink>(Names::kLevelCommon, kSelf, "LevelController");
  dlgPause = DialogOn<DlgPause>(Names::kDlgPause);
  dlgAbility = DialogOn<DlgAbility>(Names::kDlgAbility);
  dlgFail = DialogOn<DlgFail>(Names::kDlgFail);
  dlgCatscene = DialogOn<DlgCatscene>(Names::kDlgCatscene);
  dlgCharacter = DialogOn<DlgCharacter>(Names::kDlgCharacter);
}

// These are looked up in the menu and in levels alike.
void QueueDialogController::FindCommonDialogs() {
  dlgSettings = DialogOn<DlgSettings>(Names::kDlgSettings);
  dlgAudio = DialogOn<DlgAudio>(Names::kDlgAudio);
  dlgLang = DialogOn<DlgLang>(Names::kDlgLang);
  dlgSure = DialogOn<DlgSure>(Names::kDlgSure);
  dlgCredits = DialogOn<DlgCredits>(Names::kDlgCredits);
  dlgControl = DialogOn<DlgControl>(Names::kDlgControl);
  dlgSetupInput = DialogOn<DlgSetupInput>(Names::kDlgSetupInput);
}

void QueueDialogController::FindBackdrop() {
  blackBack = eng::Find(Names::kBlackBack);
  if (!blackBack) {
    eng::Log::Warning(std::string(kSelf) + ": no backdrop \"" + Names::kBlackBack + "\"; dialogs open without it");
    return;
  }
  UiPlacement::SetLocalXY(*blackBack, 0, 0);
  // Hidden until the first stacked dialog asks for it.
  blackBack->SetActive(false);
}

// The pointer is only tested against null, so const void* lets one check serve all dialog types.
// The operation and object name go into the warning, and a false result tells the caller to stop.
bool QueueDialogController::Has(const void* dialog, const char* operation, const char* objectName) const {
  if (dialog) return true;
  eng::Log::Warning(std::string(kSelf) + ": " + operation + " without \"" + objectName + "\"; nothing opens");
  return false;
}

// --- Opening --------------------------------------------------------------------

void QueueDialogController::ShowDlgPause() {
  if (!Has(dlgPause.get(), "ShowDlgPause", Names::kDlgPause)) return;
  dlgPause->Show();
  // If the dialog has no DialogCommon, null is passed here and AddDlgToStack ignores it, so the
  // level is not halted for a dialog that cannot show.
  AddDlgToStack(dlgPause->ownDlg.get(), false, true);
}

void QueueDialogController::ShowDlgAbility() {
  if (!Has(dlgAbility.get(), "ShowDlgAbility", Names::kDlgAbility)) return;
  dlgAbility->Show();
  AddDlgToStack(dlgAbility->ownDlg.get(), false, true);
}

void QueueDialogController::ShowDlgSettings() {
  if (!Has(dlgSettings.get(), "ShowDlgSettings", Names::kDlgSettings)) return;
  dlgSettings->Show();
  AddDlgToStack(dlgSettings->ownDlg.get(), false, true);
}

void QueueDialogController::ShowDlgAudio() {
  if (!Has(dlgAudio.get(), "ShowDlgAudio", Names::kDlgAudio)) return;
  dlgAudio->Show();
  AddDlgToStack(dlgAudio->ownDlg.get(), false, true);
}

void QueueDialogController::ShowDlgLang() {
  if (!Has(dlgLang.get(), "ShowDlgLang", Names::kDlgLang)) return;
  dlgLang->Show();
  AddDlgToStack(dlgLang->ownDlg.get(), false, true);
}

void QueueDialogController::ShowDlgControl() {
  if (!Has(dlgControl.get(), "ShowDlgControl", Names::kDlgControl)) return;
  dlgControl->Show();
  AddDlgToStack(dlgControl->ownDlg.get(), false, true);
}

void QueueDialogController::ShowDlgSetupInput(const std::string& type) {
  if (!Has(dlgSetupInput.get(), "ShowDlgSetupInput", Names::kDlgSetupInput)) return;
  dlgSetupInput->Show(type);
  AddDlgToStack(dlgSetupInput->ownDlg.get(), false, true);
}

void QueueDialogController::ShowDlgCredits(bool dontClose) {
  if (!Has(dlgCredits.get(), "ShowDlgCredits", Names::kDlgCredits)) return;
  // Not pushed on the stack, so opening the credits by itself neither halts the level nor brings
  // up the backdrop.
  dlgCredits->Show(dontClose, nullptr);
}

void QueueDialogController::ShowDlgSlots() {
  SlotsDialogLink* slots = dlgSlots.get();
  if (!Has(slots, "ShowDlgSlots", Names::kDlgSlots)) return;
  slots->Show();
  AddDlgToStack(slots->OwnDialog(), false, true);
}

void QueueDialogController::ShowDlgSure(std::function<void()> action) {
  if (!Has(dlgSure.get(), "ShowDlgSure", Names::kDlgSure)) return;
  dlgSure->Show(std::move(action));
  AddDlgToStack(dlgSure->ownDlg.get(), false, true);
}

// The fail dialog comes without a backdrop; it is never closed, so it stays
// on the stack until the level is left.
void QueueDialogController::ShowDlgFail(float delay, std::function<void()> action, bool needGameInactive) {
  if (!Has(dlgFail.get(), "ShowDlgFail", Names::kDlgFail)) return;
  dlgFail->Show(delay, std::move(action));
  // The true argument suppresses the backdrop. Both flags matter only if the stack is empty: over
  // an open pause dialog, the halt and backdrop already in force remain.
  AddDlgToStack(dlgFail->ownDlg.get(), true, needGameInactive);
}

void QueueDialogController::ShowDlgCatscene(std::function<void()> afterHide) {
  if (!Has(dlgCatscene.get(), "ShowDlgCatscene", Names::kDlgCatscene)) return;
  // Each opening must be matched by one HideDlgCatscene, which lowers the count again.
  ++isCatsceneCount;
  dlgCatscene->Show(std::move(afterHide));
}

void QueueDialogController::ShowDlgCharacter(std::vector<std::string> icons, std::string textId,
                                             std::function<void()> afterHide) {
  if (!Has(dlgCharacter.get(), "ShowDlgCharacter", Names::kDlgCharacter)) return;
  ++isCatsceneCount;
  eng::Ref<QueueDialogController> self(this);
  // The wrapped callback lowers the count first, so the caller's action already sees the dialog as
  // finished, and restores the player state last. If this controller is gone, the caller's action
  // still runs, without the count and the restore.
  dlgCharacter->Show(std::move(icons), std::move(textId), [self, action = std::move(afterHide)] {
    QueueDialogController* stack = self.get();
    if (stack) --stack->isCatsceneCount;
    if (action) action();
    if (DialogLevelLink* level = stack ? stack->levelController.get() : nullptr) level->PlayerStateRestore();
  });
}

void QueueDialogController::HideDlgCatscene(bool needRestore) {
  if (!Has(dlgCatscene.get(), "HideDlgCatscene", Names::kDlgCatscene)) return;
  // Lowered before Hide, so code that Hide triggers sees the reduced count.
  --isCatsceneCount;
  dlgCatscene->Hide();
  if (needRestore)
    if (DialogLevelLink* level = levelController.get()) level->PlayerStateRestore();
}

// Drops the stack entry only; it does not hide the dialog itself.
void QueueDialogController::HideDlg(DialogCommon* dlg) { RemoveDlgToStack(dlg); }

// --- Relays ---------------------------------------------------------------------

void QueueDialogController::DlgAbilityUpdateLifeCount(int count, int countMax) {
  if (Has(dlgAbility.get(), "DlgAbilityUpdateLifeCount", Names::kDlgAbility))
    dlgAbility->UpdateLifeCount(count, countMax);
}

void QueueDialogController::DlgAbilityUpdateEnergyCount(int abilityNumber, int count, int countMax) {
  if (Has(dlgAbility.get(), "DlgAbilityUpdateEnergyCount", Names::kDlgAbility))
    dlgAbility->UpdateEnergyCount(abilityNumber, count, countMax);
}

void QueueDialogController::DlgAbilitySetAvaliable(int abilityIndex) {
  if (Has(dlgAbility.get(), "DlgAbilitySetAvaliable", Names::kDlgAbility)) dlgAbility->SetAvaliable(abilityIndex);
}

void QueueDialogController::DoAfterDelay(float time, std::function<void()> action) {
  StartCoroutine(eng::DelayedAction(time, std::move(action)));
}

// --- The stack --------------------------------------------------------------------

// The first dialog alone decides on pause, reset and backdrop; later ones
// only come to the front.
void QueueDialogController::AddDlgToStack(DialogCommon* dlg, bool dontBlackout, bool needGameInactive) {
  if (!dlg) return;
  // Must be tested before the push below. With pause open, settings finds one entry and skips this
  // block, so the player is not reset a second time.
  if (stackDlg.empty()) {
    // In the menu there is no level to halt or reset, but the backdrop is still shown.
    DialogLevelLink* level = isMenu ? nullptr : levelController.get();
    if (level && needGameInactive) level->SetGameSceneActive(false);
    if (level) {
      level->CurrentPlayerResetState();
      level->CurrentPlayerDirReset();
    }
    if (!dontBlackout) SetBackdrop(true);
  }
  // The last sibling is drawn over the others, so the newest dialog covers those below it.
  dlg->transform().SetAsLastSibling();
  stackDlg.emplace_back(dlg);
}

void QueueDialogController::RemoveDlgToStack(DialogCommon* dlg) {
  // Removes every entry for this dialog, also when it was pushed twice, along with references
  // whose dialog no longer exists; a dead entry would otherwise keep the stack from emptying and
  // the level halted.
  std::erase_if(stackDlg, [dlg](const eng::Ref<DialogCommon>& held) { return !held || held.get() == dlg; });
  // Closing settings over pause leaves one entry, so the level stays halted. Closing pause then
  // empties the stack and lets it resume.
  if (!stackDlg.empty()) return;
  if (!isMenu)
    if (DialogLevelLink* level = levelController.get()) level->SetGameSceneActive(true);
  // Also called when the first dialog came without a backdrop; hiding it again changes nothing.
  SetBackdrop(false);
}

void QueueDialogController::SetBackdrop(bool shown) {
  if (blackBack) blackBack->SetActive(shown);
}
