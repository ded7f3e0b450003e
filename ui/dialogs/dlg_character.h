#pragma once
// DlgCharacter: the speaker dialog ("dlg_character" in a level; the speaker
// panel of the intro and the outro). A phrase list is a text id T and one
// icon id per phrase: phrase n (from 1) is the text "dlg_T_n" with icon
// iconList[n - 1].
//
// Each phrase types letter by letter: the message first holds one blank per
// character of the phrase (so its final layout is reserved at once), the
// first letter appears at once and one more replaces a blank every 0.05 s of
// scaled time through the delayed call AnimateText, while the sub-theme
// "letter_loop" loops. Characters are code points of the UTF-8 text.
//
// In a level "Jump" and "Fire" go to the next phrase (its own handler layer,
// pushed by Show and popped by Hide); in the intro and the outro (the scene
// manager's running scene) it takes no input and the frame cut scene drives
// it through Show, ShowNextFrame and HideFrame.
//
// Start order: DialogOrder::Speaker, after the services and a directly
// started scene's preparation (which sets the running scene it reads).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/audio/model_audio.h"
#include "services/input/handler_layer.h"
#include "services/input/model_input.h"
#include "services/scenes/global_manager.h"
#include "services/texts/icons_manager.h"
#include "services/texts/strings_manager.h"
#include "ui/dialogs/dialog_order.h"

class DlgCharacter : public eng::Component {
  ENG_COMPONENT(DlgCharacter)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("imgIcon", &T::imgIcon);
    t.field("txtMessage", &T::txtMessage);
    t.field("objActive", &T::objActive);
    t.method("AnimateText", &T::AnimateText);
    t.method("NextMessageClick", &T::NextMessageClick);
    t.method("ShowNextFrame", &T::ShowNextFrame);
    t.method("HideFrame", &T::HideFrame);
    t.method("Hide", &T::Hide);
    t.executionOrder(DialogOrder::Speaker);
  }

  static constexpr float delayAnim = 0.05f;
  static constexpr const char* kLetterSound = "letter_loop";

  void Start() override;

  // Opens the dialog at phrase 1 of textId. afterHide (may be empty) runs
  // once when the dialog closes. An empty icon list closes it at once.
  void Show(std::vector<std::string> icons, std::string textId, std::function<void()> afterHide);
  // The next phrase, or the close after the last one.
  void ShowNextFrame();
  // The layer's "Jump" and "Fire": the next phrase, even while one types.
  void NextMessageClick() { ShowNextFrame(); }
  // Between two frames of a cut scene: empty icon and message, no typing.
  void HideFrame();
  void Hide();
  // One typing step.
  void AnimateText();
  void Activate(bool active);

  bool IsShown() const { return isShown; }
  bool IsInIntro() const { return isInIntro; }

  eng::Ref<eng::Image> imgIcon;
  eng::Ref<eng::Text> txtMessage;
  eng::Ref<eng::GameObject> objActive;
  eng::Ref<ModelInput> modelInput;
  eng::Ref<IconsManager> iconsManager;
  eng::Ref<StringsManager> stringsManager;
  eng::Ref<GlobalManager> globalManager;
  eng::Ref<ModelAudio> modelAudio;
  HandlerListRef downList = std::make_shared<HandlerList>();
  HandlerListRef upList = std::make_shared<HandlerList>();
  bool isShown = false;
  int currentPhrase = 0;
  std::vector<std::string> iconList;
  std::string textID;
  bool isAnimated = false;
  int indexChar = 0;
  std::string leftText;
  bool isInIntro = false;
  std::function<void()> afterHideAction;

 private:
  void FindServices();
  void Init();
  void ApplyBestFit();
  void SetIcon(const std::string& iconId);
  void SetMessage(const std::string& text);
  std::string Message() const { return txtMessage ? txtMessage->text : typedFallback; }
  void StopTyping();
  void SubThemeStop();

  // The message when the scene gave no text element, so typing still runs
  // its course (and ends) without one.
  std::string typedFallback;
};
