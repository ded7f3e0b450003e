#pragma once
// MenuController: the main menu, on the menu's list object beside its
// DialogCommon (ownDlg). It builds and shows the two-row list (start:
// the slot dialog; settings), writes the copyright lines, plays the menu
// theme, and shows the China logo and moves the list to mainDialogPosX once
// the China presentation is on.
//
// Raw keys: every frame Return and Escape act as the top layer's "Jump" and
// "Fire" (press entry on the key's down edge, release entry on its up edge,
// one latch per key), unless that very key is already the keyboard binding
// of "Jump" / "Fire", in which case the input service delivers it itself.
//
// Hidden codes (see HiddenCodes): released virtual buttons are matched
// against the window of the last eleven releases while the China
// presentation is off. Code 1 clears every input layer above the bottom one
// (whatever dialog is open: nothing in the old menu may run during the
// glitch clip), plays "konami_scene_bug" on konamiSceneObj with the
// "enemy_damage" loop, switches the texts to "zn" without saving and turns
// the presentation on; the clip's start event stops the loop and its end
// event reloads the menu as a single replacing load, skipped with a warning
// while a scene switch is under way. Codes 2 and 3 choose the hero's extra
// head; the last one entered wins.
#include <array>

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"
#include "engine/ui/text.h"
#include "services/audio/model_audio.h"
#include "services/input/input_devices.h"
#include "services/input/model_input.h"
#include "services/scenes/global_manager.h"
#include "services/texts/strings_manager.h"
#include "ui/dialogs/dialog_common.h"
#include "ui/dialogs/dialog_order.h"
#include "ui/menu/hidden_codes.h"

class QueueDialogController;
class AnimationEvents;

class MenuController : public eng::Component {
  ENG_COMPONENT(MenuController)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("copyRightZW", &T::copyRightZW);
    t.field("copyRightJX", &T::copyRightJX);
    t.field("logoXK", &T::logoXK);
    t.field("logoXKChina", &T::logoXKChina);
    t.field("trMainDialog", &T::trMainDialog);
    t.field("mainDialogPosX", &T::mainDialogPosX);
    t.field("konamiSceneObj", &T::konamiSceneObj);
    t.field("quitIcon", &T::quitIcon);
    t.method("TryExit", &T::TryExit);
    t.method("Quit", &T::Quit);
    t.method("GlucEnd", &T::GlucEnd);
    t.method("KonamiSceneEnd", &T::KonamiSceneEnd);
  }

  static constexpr int keyEnter = 13;
  static constexpr int keyEscape = 27;
  static constexpr int vitrualIndexEnter = 4;
  static constexpr int vitrualIndexEscape = 5;
  static constexpr const char* kKonamiState = "konami_scene_bug";
  static constexpr const char* kKonamiLoop = "enemy_damage";
  static constexpr const char* kHeadSound = "get_hp";
  static constexpr const char* kChinaLang = "zn";

  void Start() override;
  void Update() override;
  void OnDisable() override;

  void Init();
  void UpdateLang();
  void SetLogoChina();
  void CheckPressKey(int indexPress, int keyCode, int indexVitrual);
  void BtnUpDetect(const std::string& btnName);
  // Removes the top input layer (the menu's own when no dialog is open).
  void Inactive();
  void GlucEnd();
  void KonamiSceneEnd();
  void TryExit();
  void Quit();

  // Tests: the device reads of the raw-key path (null restores the engine's).
  void SetDevices(const InputDevices* devices) { devices_ = devices ? devices : &InputDevices::Engine(); }

  // --- Scene-set ------------------------------------------------------------------
  eng::Ref<eng::Text> copyRightZW;
  eng::Ref<eng::Text> copyRightJX;
  eng::Ref<eng::GameObject> logoXK;
  eng::Ref<eng::GameObject> logoXKChina;
  eng::Ref<eng::GameObject> trMainDialog;
  float mainDialogPosX = 0;
  eng::Ref<eng::GameObject> konamiSceneObj;
  // The clickable quit icon (TryExit); hidden on phones, which have no quit.
  eng::Ref<eng::GameObject> quitIcon;

  // --- Found at the start step ------------------------------------------------------
  eng::Ref<DialogCommon> ownDlg;
  eng::Ref<QueueDialogController> queueDlg;
  eng::Ref<ModelInput> modelInput;
  eng::Ref<StringsManager> stringsManager;
  eng::Ref<ModelAudio> modelAudio;
  eng::Ref<GlobalManager> globalManager;

  // --- State ----------------------------------------------------------------------------
  HiddenCodes codes;
  std::array<bool, 2> keyIsPress{false, false};

 private:
  void FindServices();
  void AddRows();
  bool DetectorOn() const { return !(globalManager && globalManager->IsKonamiCodeActive()); }
  void SubscribeDetector(bool on);
  void StartKonamiScene();
  AnimationEvents* KonamiRelay() const;
  void ShowDlgSlots();
  void ShowDlgSettings();
  void ChooseHead(int index);

  bool detectorSubscribed_ = false;
  const InputDevices* devices_ = &InputDevices::Engine();
};
