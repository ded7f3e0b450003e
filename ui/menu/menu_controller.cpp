/*
 * Runs the main menu: builds its list, feeds raw Return and Escape into the current input
 * handlers, and watches button releases for hidden codes. Start finds the services and its dialog,
 * then Init adds the rows before the list is shown. A release goes through BtnUpDetect into codes,
 * and a match either sets a head or starts the clip, whose events call GlucEnd and KonamiSceneEnd.
 * GlobalManager's Konami flag decides in Init whether releases are watched or the China logo is
 * shown.
 */
#include "ui/menu/menu_controller.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "gameplay/scenery/animation_events.h"
#include "services/common/object_names.h"
#include "services/common/scene_lookup.h"
#include "services/input/handler_layer.h"
#include "ui/dialogs/queue_dialog_controller.h"
#include "ui/dialogs/ui_placement.h"

ENG_REGISTER_COMPONENT(MenuController);

namespace {
namespace Names = ObjectNames;
constexpr const char* kSelf = "MenuController";
constexpr const char* kMenuScene = "menu";

template <class T>
T* Service(const char* what) {
  return SceneLookup::ComponentOn<T>(Names::kServices, kSelf, what);
}
}  // namespace

// --- Start-up ---------------------------------------------------------------------

void MenuController::Start() {
  FindServices();
  ownDlg = SceneLookup::ComponentOnObject<DialogCommon>(*gameObject(), kSelf, "DialogCommon");
  if (!ownDlg) return;
  Init();
  ownDlg->Show(true);
  if (stringsManager) stringsManager->OnChangeLang.Subscribe(this, &MenuController::UpdateLang);
  UpdateLang();
  if (modelAudio) {
    modelAudio->SubThemeStop();
    modelAudio->ThemePlay(MainConsts::LevelNames::menu);
  }
}

void MenuController::FindServices() {
  globalManager = Service<GlobalManager>("GlobalManager");
  modelInput = Service<ModelInput>("ModelInput");
  stringsManager = Service<StringsManager>("StringsManager");
  modelAudio = Service<ModelAudio>("ModelAudio");
  queueDlg = SceneLookup::ComponentOn<QueueDialogController>(Names::kDialogStack, kSelf, "QueueDialogController");
}

void MenuController::Init() {
  if (konamiSceneObj) konamiSceneObj->SetActive(false);
  if (quitIcon && eng::Platform::isMobile()) quitIcon->SetActive(false);
  if (!DetectorOn()) SetLogoChina();
  AddRows();
  if (DetectorOn()) SubscribeDetector(true);
  ownDlg->Init(false, "", true);
}

void MenuController::AddRows() {
  ownDlg->AddRow("int_start", "go_map", HandlerOf(this, &MenuController::ShowDlgSlots), true);
  ownDlg->AddRow("int_settings", "settings", HandlerOf(this, &MenuController::ShowDlgSettings), true);
}

void MenuController::ShowDlgSlots() {
  if (queueDlg) queueDlg->ShowDlgSlots();
}

void MenuController::ShowDlgSettings() {
  if (queueDlg) queueDlg->ShowDlgSettings();
}

void MenuController::OnDisable() {
  if (stringsManager) stringsManager->OnChangeLang.Unsubscribe(this, &MenuController::UpdateLang);
  SubscribeDetector(false);
}

void MenuController::SubscribeDetector(bool on) {
  // detectorSubscribed_ mirrors the real state, so repeated calls neither subscribe twice nor
  // remove a missing handler, as when OnDisable follows StartKonamiScene.
  if (!modelInput || on == detectorSubscribed_) return;
  if (on) modelInput->onButtonUp.Subscribe(this, &MenuController::BtnUpDetect);
  else modelInput->onButtonUp.Unsubscribe(this, &MenuController::BtnUpDetect);
  detectorSubscribed_ = on;
}

void MenuController::UpdateLang() {
  if (!stringsManager) return;
  if (copyRightZW) copyRightZW->text = stringsManager->GetText("int_copyright_zw");
  if (copyRightJX) copyRightJX->text = stringsManager->GetText("int_copyright_jx");
}

void MenuController::SetLogoChina() {
  if (logoXK) logoXK->SetActive(false);
  if (logoXKChina) logoXKChina->SetActive(true);
  if (trMainDialog) UiPlacement::SetLocalX(*trMainDialog, mainDialogPosX);
}

// --- Raw Return and Escape ------------------------------------------------------------

void MenuController::Update() {
  CheckPressKey(0, keyEnter, vitrualIndexEnter);
  CheckPressKey(1, keyEscape, vitrualIndexEscape);
}

// Turns one raw key into a press and a release. Return uses latch 0 and handler index 4, Escape
// latch 1 and index 5. The latch makes a release count only after a press seen here, so a key
// already held when the menu starts does nothing as it comes up.
void MenuController::CheckPressKey(int indexPress, int keyCode, int indexVitrual) {
  if (!modelInput || modelInput->IsKeyboardBtnDuplicate(keyCode, indexVitrual)) return;
  bool& latch = keyIsPress[static_cast<size_t>(indexPress)];
  if (!latch && devices_->GetKeyDown(keyCode)) {
    latch = true;
    if (ButtonHandler entry = modelInput->GetCurFuncDown(indexVitrual)) entry();
  } else if (latch && devices_->GetKeyUp(keyCode)) {
    latch = false;
    // The release entry is looked up at release time, so if the press opened a dialog, it comes
    // from the layer on top by then.
    if (ButtonHandler entry = modelInput->GetCurFuncUp(indexVitrual)) entry();
  }
}

// --- Hidden codes -------------------------------------------------------------------------

void MenuController::BtnUpDetect(const std::string& btnName) {
  codes.Push(btnName);
  // At most one code can match, since all three are eleven names long and differ. Extra releases
  // before a code do no harm: they have slid out of the window by its last name.
  if (codes.Matches(HiddenCodes::KonamiCode())) StartKonamiScene();
  if (codes.Matches(HiddenCodes::MupCode())) ChooseHead(0);
  if (codes.Matches(HiddenCodes::RofCode())) ChooseHead(1);
}

// Every layer above the bottom one goes, not only the top one: with a dialog
// open, popping just its layer would leave the menu's list live under the
// clip, and a slot started from it would be cut off by the menu's reload.
void MenuController::StartKonamiScene() {
  // Releases stop being matched before anything else changes, so no code can be entered during the
  // clip.
  SubscribeDetector(false);
  if (modelInput) modelInput->RemoveAllFunc();
  if (konamiSceneObj) {
    konamiSceneObj->SetActive(true);
    if (AnimationEvents* relay = KonamiRelay()) {
      // Both events are subscribed before Play, so an event at the very start of the clip is not
      // missed.
      relay->OnStart.Subscribe(this, &MenuController::GlucEnd);
      relay->OnEnd.Subscribe(this, &MenuController::KonamiSceneEnd);
    }
    if (auto* animator = konamiSceneObj->GetComponent<eng::Animator>()) animator->Play(kKonamiState);
    else eng::Log::Warning(std::string(kSelf) + ": no Animator on \"" + konamiSceneObj->name() + "\"");
  } else {
    eng::Log::Warning(std::string(kSelf) + ": no konamiSceneObj; the menu is not reloaded");
  }
  if (modelAudio) {
    modelAudio->ThemeStop();
    modelAudio->SubThemePlay(kKonamiLoop, true);
  }
  if (stringsManager) stringsManager->ChangeLang(kChinaLang, false);
  // With the flag set DetectorOn is false, so the next Init shows the China logo and leaves the
  // detector off.
  if (globalManager) globalManager->SetKonamiCodeActive(true);
}

AnimationEvents* MenuController::KonamiRelay() const {
  auto* relay = konamiSceneObj ? konamiSceneObj->GetComponent<AnimationEvents>() : nullptr;
  if (!relay) eng::Log::Warning(std::string(kSelf) + ": no AnimationEvents on konamiSceneObj");
  return relay;
}

void MenuController::ChooseHead(int index) {
  if (globalManager) globalManager->SetHeadCode(index);
  if (modelAudio) modelAudio->SoundPlay(kHeadSound);
}

void MenuController::GlucEnd() {
  if (AnimationEvents* relay = KonamiRelay()) relay->OnStart.Unsubscribe(this, &MenuController::GlucEnd);
  if (modelAudio) modelAudio->SubThemeStop();
}

void MenuController::KonamiSceneEnd() {
  // Unsubscribing comes before the switch test, so the end event is handled once even when the
  // reload is skipped.
  if (AnimationEvents* relay = KonamiRelay()) relay->OnEnd.Unsubscribe(this, &MenuController::KonamiSceneEnd);
  if (globalManager && globalManager->IsSwitching()) {
    eng::Log::Warning(std::string(kSelf) + ": a scene switch is under way; the menu is not reloaded");
    return;
  }
  eng::LoadSceneAsync(kMenuScene, eng::LoadSceneMode::Single);
}

// --- Leaving ------------------------------------------------------------------------------

void MenuController::Inactive() {
  // Takes whichever layer is on top, so a caller with an open dialog has to close that first, as
  // DlgSlots::OpenSlot does.
  if (modelInput) modelInput->RemoveLostFunc();
}

void MenuController::TryExit() {
  // Quit is handed over as the confirmation's handler, so this call alone does not end the game;
  // without a dialog queue nothing happens.
  if (queueDlg) queueDlg->ShowDlgSure(HandlerOf(this, &MenuController::Quit));
}

void MenuController::Quit() { eng::Engine::current().RequestQuit(); }
