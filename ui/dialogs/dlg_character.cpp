/*
 * Types phrases into a dialog one character at a time. Show stores the request and calls
 * ShowNextFrame, which prepares a phrase and starts AnimateText; that method then reschedules
 * itself until leftText is empty. A ShowNextFrame call past the last icon leads to Hide, which
 * passes control on through afterHideAction. Start has to run first, since it finds the services
 * and decides whether an input layer is used.
 */
#include "ui/dialogs/dlg_character.h"

#include <utility>

#include "engine/core/type_builder.h"
#include "services/common/main_consts.h"
#include "services/common/object_names.h"
#include "services/common/scene_lookup.h"
#include "ui/dialogs/typed_text.h"
#include "ui/dialogs/ui_placement.h"

ENG_REGISTER_COMPONENT(DlgCharacter);

namespace {
constexpr const char* kSelf = "DlgCharacter";

template <class T>
T* Service(const char* what) {
  return SceneLookup::ComponentOn<T>(ObjectNames::kServices, kSelf, what);
}
}  // namespace

// --- Start-up -------------------------------------------------------------------

void DlgCharacter::Start() {
  FindServices();
  // Needs FindServices to have run. A missing manager gives none, so isInIntro becomes false and
  // the dialog acts as in a level.
  const auto running = globalManager ? globalManager->GetNextScene() : MainConsts::LevelNames::none;
  isInIntro = running == MainConsts::LevelNames::intro || running == MainConsts::LevelNames::outro;
  if (!isInIntro) {
    modelInput = Service<ModelInput>("ModelInput");
    // Laid out aside in the scene files; in a level it sits at its canvas's centre.
    UiPlacement::SetLocalXY(*gameObject(), 0, 0);
  }
  Init();
}

void DlgCharacter::FindServices() {
  iconsManager = Service<IconsManager>("IconsManager");
  stringsManager = Service<StringsManager>("StringsManager");
  globalManager = Service<GlobalManager>("GlobalManager");
  modelAudio = Service<ModelAudio>("ModelAudio");
}

void DlgCharacter::Init() {
  if (!isInIntro && modelInput) {
    // Holds one entry per virtual button, in GetVirtualBtns order; the empty handlers keep the
    // later entries at their button's position.
    HandlerList handlers;
    for (const std::string& button : modelInput->GetVirtualBtns()) {
      const bool next = button == "Jump" || button == "Fire";
      handlers.push_back(next ? HandlerOf(this, &DlgCharacter::NextMessageClick) : ButtonHandler{});
    }
    *downList = std::move(handlers);
  }
  Activate(false);
}

// --- Showing ----------------------------------------------------------------------

void DlgCharacter::Show(std::vector<std::string> icons, std::string textId, std::function<void()> afterHide) {
  Activate(true);
  currentPhrase = 0;
  iconList = std::move(icons);
  textID = std::move(textId);
  afterHideAction = std::move(afterHide);
  ApplyBestFit();
  // The layer goes on before the first phrase: an empty list closes the
  // dialog at once, and that close must pop this layer, not the one below.
  if (!isInIntro && modelInput) modelInput->AddFunc(downList, upList);
  ShowNextFrame();
}

void DlgCharacter::ApplyBestFit() {
  if (!txtMessage) return;
  const std::string lang = stringsManager ? stringsManager->GetLang() : std::string();
  // Chinese and Japanese lines have no spaces to wrap at; shrinking them to fit
  // makes them unreadably small, so their box keeps its font size.
  txtMessage->resizeTextForBestFit = lang != "zn" && lang != "jp";
}

void DlgCharacter::ShowNextFrame() {
  // A click can arrive in the middle of a phrase. A step still pending from it would start a
  // second typing chain beside the new one.
  CancelInvoke(&DlgCharacter::AnimateText);
  // The icon count alone decides the end: with two icons, the calls at currentPhrase 0 and 1 show
  // phrases and the call at 2 closes.
  if (currentPhrase >= static_cast<int>(iconList.size())) {
    Hide();
    return;
  }
  SetIcon(iconList[static_cast<size_t>(currentPhrase)]);
  const std::string id = "dlg_" + textID + "_" + std::to_string(currentPhrase + 1);
  // Without a StringsManager the id itself is typed, for example "dlg_a_1" for textID "a" and
  // currentPhrase 0.
  leftText = stringsManager ? stringsManager->GetText(id) : id;
  SetMessage(TypedText::BlanksFor(leftText));
  isAnimated = true;
  indexChar = 0;
  if (modelAudio) modelAudio->SubThemePlay(kLetterSound, true);
  AnimateText();
  currentPhrase += 1;
}

void DlgCharacter::AnimateText() {
  // Hide does not cancel the pending call, so a step can still arrive after closing; isShown is
  // false by then and the chain ends here.
  if (!isShown || !isAnimated) return;
  std::string message = Message();
  if (!message.empty() && !leftText.empty()) {
    // Removing a trailing blank for each letter inserted keeps the length constant: "abc" goes
    // from three blanks to "a" and two blanks, "ab" and one, then "abc".
    TypedText::DropLast(message);
    TypedText::InsertAt(message, indexChar, TypedText::TakeFirst(leftText));
    SetMessage(message);
    indexChar += 1;
  }
  // Tested in the same step that placed the last letter, so the sound stops with it and not one
  // delay later. An empty phrase also ends here, on its first call.
  if (leftText.empty()) {
    StopTyping();
    return;
  }
  Invoke(&DlgCharacter::AnimateText, delayAnim);
}

// --- Hiding -----------------------------------------------------------------------

void DlgCharacter::HideFrame() {
  SetIcon("");
  SetMessage("");
  // isShown and currentPhrase are left alone, so a later ShowNextFrame goes on with the following
  // phrase.
  StopTyping();
}

void DlgCharacter::Hide() {
  SubThemeStop();
  Activate(false);
  if (!isInIntro && modelInput) modelInput->RemoveLostFunc();
  if (!afterHideAction) return;
  // The member is emptied before the call because the action may call Show, which stores a new
  // afterHideAction; clearing it afterwards would lose that one.
  const std::function<void()> action = std::move(afterHideAction);
  afterHideAction = nullptr;
  action();
}

void DlgCharacter::Activate(bool active) {
  if (objActive) objActive->SetActive(active);
  isShown = active;
}

// --- Helpers -----------------------------------------------------------------------

void DlgCharacter::StopTyping() {
  isAnimated = false;
  CancelInvoke(&DlgCharacter::AnimateText);
  SubThemeStop();
}

void DlgCharacter::SubThemeStop() {
  if (modelAudio) modelAudio->SubThemeStop();
}

void DlgCharacter::SetIcon(const std::string& iconId) {
  if (!imgIcon) return;
  imgIcon->sprite = iconsManager ? iconsManager->GetSprite(iconId) : nullptr;
  imgIcon->SetNativeSize();
}

void DlgCharacter::SetMessage(const std::string& text) {
  if (txtMessage) txtMessage->text = text;
  else typedFallback = text;
}
