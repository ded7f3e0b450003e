#pragma once
// DlgCredits: the credits ("dlg_credits"), frames of a logo and up to eight
// rows passing over two endlessly scrolling background layers.
//
// The frames are built once at the start step from the text table: the ids
// containing "int_credits_qj_c" (logo "qj"), "int_credits_jx_c" ("jx"),
// "int_credits_qj_ex" and "int_credits_jx_ex" (no logo), each list starting
// a fresh frame and every frame holding at most eight rows; the frame that
// starts at index 16 of a list carries objLogo17 instead. A text holding
// "[Title]" loses it and uses the title template, any other the name
// template; the choice is made once, a language change only replaces texts.
// Every part is made at local position zero: the frame template arranges
// them (a VerticalLayout).
//
// Two modes:
//   closable  (the dialog stack's ShowDlgCredits(false)): the frames loop
//             until "Fire" hides the dialog, stops the map sub-theme and, in
//             the menu, resumes the theme;
//   run-once  (the outro): every frame once, then scrolling stops, the menu
//             theme resumes (in the menu only) and the end action runs once;
//             "Fire" only resumes the menu theme. The ended dialog stays
//             visible and still until the scene changes.
// The dialog is not stacked: it pushes its own handler layer, and the map's
// theme plays as a sub-theme over the paused theme while it runs.
//
// How long a frame stays is the length of objFrameParent's "frame_show"
// animation, whose end raises OnEnd on its AnimationEvents relay; the
// animator runs unscaled, so frames advance while a level's time stands.
// The layers scroll on the monotonic wall clock (trMove 0.02 units per ms,
// trMove2 0.01), each step's elapsed time taken as 0 when the clock steps
// back; a layer that passes its own width jumps back to zero (so a long
// stall ends with both layers at zero, never wrapping by the remainder).
//
// Scene limits are warnings: without credits ids Show opens nothing
// (closable) or runs the end action at once (run-once), as it does when
// objFrameParent lacks its animator or relay in run-once mode; without an
// IntefaceLevelSettings in the scene the background keeps its size.
//
// The background takes the screen area of the object carrying the scene's
// IntefaceLevelSettings, in the credits' own canvas units, at the start step
// and again at every Show, so a window whose shape changed in between is
// still covered.
//
// Start order: DialogOrder::Credits, after the screen fit of its canvas.
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "gameplay/scenery/animation_events.h"
#include "services/audio/model_audio.h"
#include "services/input/handler_layer.h"
#include "services/input/model_input.h"
#include "services/scenes/global_manager.h"
#include "services/texts/strings_manager.h"
#include "ui/dialogs/dialog_order.h"

class DlgCredits : public eng::Component {
  ENG_COMPONENT(DlgCredits)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("ownActive", &T::ownActive);
    t.field("trMove", &T::trMove);
    t.field("trMove2", &T::trMove2);
    t.field("objFrameParent", &T::objFrameParent);
    t.field("trDialog", &T::trDialog);
    t.field("objOneFrame", &T::objOneFrame);
    t.field("objTitle", &T::objTitle);
    t.field("objName", &T::objName);
    t.field("objLogoQJ", &T::objLogoQJ);
    t.field("objLogoZW", &T::objLogoZW);
    t.field("objLogoJX", &T::objLogoJX);
    t.field("objLogo17", &T::objLogo17);
    t.field("objLogoEmpty", &T::objLogoEmpty);
    t.field("trObjBack", &T::trObjBack);
    t.method("Hide", &T::Hide);
    t.executionOrder(DialogOrder::Credits);
  }

  static constexpr const char* titleCodeStr = "[Title]";
  static constexpr float speedLow = 0.01f;   // trMove2, units per ms
  static constexpr float speedHigh = 0.02f;  // trMove, units per ms
  static constexpr int rowMaxCount = 8;
  static constexpr int logo17Index = 16;

  struct RowData {
    std::string id;
    eng::Ref<eng::Text> textObj;  // null when the row template has no "txt_name"
    eng::Ref<eng::GameObject> obj;
  };

  void Start() override;
  void OnDisable() override;
  void Update() override;

  // Starts the credits; endAction (may be empty) runs after the last frame
  // in run-once mode (dont_close true).
  void Show(bool dont_close, std::function<void()> endAction);
  // The "Fire" handler.
  void Hide();
  void ShowFrame();
  // The relay's end event: the next frame, frame 0 again or the end.
  void ShowFrameEnd();
  void SetActive(bool value);
  void SetDefault();
  // Moves a layer dp units left; past its own width it goes back to zero.
  void MovePos(eng::RectTransform* tr, float dp);
  void SetBeginPos(eng::RectTransform* tr);
  void UpdateLang();
  // Frames for one id list under one logo id ("qj", "zw", "jx"; any other
  // text, "" included, takes the empty logo).
  void GenerateRaws(const std::vector<std::string>& list, const std::string& logoId);

  // The text without any "[Title]".
  static std::string StripTitle(std::string text);

  // --- Scene-set fields --------------------------------------------------------
  eng::Ref<eng::GameObject> ownActive;
  eng::Ref<eng::RectTransform> trMove, trMove2;
  eng::Ref<eng::GameObject> objFrameParent;
  eng::Ref<eng::RectTransform> trDialog;  // not used by the code
  eng::Ref<eng::GameObject> objOneFrame;
  eng::Ref<eng::GameObject> objTitle, objName;
  eng::Ref<eng::GameObject> objLogoQJ, objLogoZW, objLogoJX, objLogo17, objLogoEmpty;
  eng::Ref<eng::RectTransform> trObjBack;

  // --- Run-time state (read by the tests) ----------------------------------------
  eng::Ref<StringsManager> stringsManager;
  eng::Ref<GlobalManager> globalManager;
  eng::Ref<ModelInput> modelInput;
  eng::Ref<ModelAudio> modelAudio;
  eng::Ref<eng::Animator> frameAnimator;
  eng::Ref<AnimationEvents> anmEvents;
  std::vector<RowData> rowList;
  std::vector<eng::Ref<eng::GameObject>> objFrameList;
  int curFrameIndex = -1;
  HandlerListRef downList, upList;
  bool isDontClose = false;
  std::function<void()> loopEndAction;
  bool isActive = false;
  bool isMenu = false;
  double beginTime = 0;

 private:
  void FindServices();
  void FindFrameParts();
  void BuildFrames();
  void FillHandlerLayer();
  void SizeBackground();
  // A new frame under objFrameParent with its logo, inactive.
  eng::GameObject* StartFrame(int listIndex, const std::string& logoId);
  eng::GameObject* LogoFor(int listIndex, const std::string& logoId) const;
  void AddRow(eng::GameObject& frame, const std::string& id);
  // Why Show cannot run the frames in that mode, or nullptr when it can: no
  // frames at all, or (run-once, which must reach its end) no animator or
  // relay to end them. Closable credits without them hold their first frame.
  const char* ShowBlocker(bool dont_close) const;
  void Scroll();
  void RunEndAction();

  eng::WarnOnce warned_;
};
