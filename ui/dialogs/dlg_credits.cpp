/*
 * Builds frames of text rows from string ids once, then plays them in turn over two layers that
 * Update moves by elapsed time. Start finds the services, builds the frames and leaves the dialog
 * hidden. Show resets the state and subscribes to the relay's OnEnd; from then on the end of an
 * animation calls ShowFrameEnd, which swaps the active frame and either wraps to the first or ends
 * the run. isActive gates the scrolling, and isDontClose selects how the run ends.
 */
#include "ui/dialogs/dlg_credits.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type_builder.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "engine/ui/canvas.h"
#include "services/common/main_consts.h"
#include "services/common/object_names.h"
#include "services/common/scene_lookup.h"
#include "services/screen/inteface_level_settings.h"
#include "ui/dialogs/ui_placement.h"

ENG_REGISTER_COMPONENT(DlgCredits);

namespace {
constexpr const char* kSelf = "DlgCredits";
constexpr const char* kRowText = "txt_name";
constexpr const char* kStateEmpty = "empty";
constexpr const char* kStateShow = "frame_show";

// The id parts of the four row lists and their logos, in build order.
struct CreditsList {
  const char* idPart;
  const char* logoId;
};
constexpr CreditsList kLists[] = {{"int_credits_qj_c", "qj"},
                                  {"int_credits_jx_c", "jx"},
                                  {"int_credits_qj_ex", ""},
                                  {"int_credits_jx_ex", ""}};

// The outermost canvas above (or on) object, or null.
const eng::Canvas* RootCanvasOf(const eng::GameObject& object) {
  // The walk goes on to the top and overwrites found at each canvas it meets, so the last one kept
  // is the outermost.
  const eng::Canvas* found = nullptr;
  for (const eng::GameObject* o = &object; o; o = o->parent())
    if (const auto* canvas = o->GetComponent<eng::Canvas>()) found = canvas;
  return found;
}

float ScaleOf(const eng::GameObject& object) {
  const eng::Canvas* canvas = RootCanvasOf(object);
  // An object under no canvas counts as unscaled, which also keeps the division in SizeBackground
  // away from a missing scale.
  return canvas ? canvas->scaleFactor() : 1.0f;
}

// The object's size in screen pixels: a root canvas covers the screen; any
// other element its rect, through its canvas's scale.
eng::Vec2 ScreenSizeOf(const eng::GameObject& object) {
  const auto* canvas = object.GetComponent<eng::Canvas>();
  if (canvas && canvas->isRootCanvas())
    return {static_cast<float>(eng::Platform::screenWidth()), static_cast<float>(eng::Platform::screenHeight())};
  const auto* rect = object.GetComponent<eng::RectTransform>();
  const eng::Vec2 size = rect ? rect->sizeDelta : eng::Vec2{};
  // A size delta of 200 by 100 under a scale of 1.5 gives 300 by 150 pixels.
  return size * ScaleOf(object);
}

// A layer's width without waiting for a layout pass: the layers are pinned
// (equal horizontal anchors), so their width is their size delta.
float OwnWidth(const eng::RectTransform& tr) {
  if (tr.anchorMin.x == tr.anchorMax.x) return tr.sizeDelta.x;
  return tr.rect().width;
}
}  // namespace

// --- Set-up ----------------------------------------------------------------------

void DlgCredits::Start() {
  // The order matters: BuildFrames needs stringsManager from this call, and SetActive(false) can
  // disable the animator only after FindFrameParts has found it.
  FindServices();
  UiPlacement::SetLocalXY(*gameObject(), 0, 0);
  FindFrameParts();
  if (stringsManager) stringsManager->OnChangeLang.Subscribe(this, &DlgCredits::UpdateLang);
  isMenu = globalManager && globalManager->GetNextScene() == MainConsts::LevelNames::menu;
  BuildFrames();
  FillHandlerLayer();
  SetActive(false);
  SizeBackground();
}

void DlgCredits::OnDisable() {
  if (stringsManager) stringsManager->OnChangeLang.Unsubscribe(this, &DlgCredits::UpdateLang);
}

void DlgCredits::FindServices() {
  namespace Names = ObjectNames;
  stringsManager = SceneLookup::ComponentOn<StringsManager>(Names::kServices, kSelf, "StringsManager");
  globalManager = SceneLookup::ComponentOn<GlobalManager>(Names::kServices, kSelf, "GlobalManager");
  modelInput = SceneLookup::ComponentOn<ModelInput>(Names::kServices, kSelf, "ModelInput");
  modelAudio = SceneLookup::ComponentOn<ModelAudio>(Names::kServices, kSelf, "ModelAudio");
}

void DlgCredits::FindFrameParts() {
  if (!objFrameParent) {
    eng::Log::Warning(std::string(kSelf) + ": no objFrameParent; no frames are built");
    return;
  }
  frameAnimator = objFrameParent->GetComponent<eng::Animator>();
  anmEvents = objFrameParent->GetComponent<AnimationEvents>();
  if (!frameAnimator || !anmEvents)
    eng::Log::Warning(std::string(kSelf) + ": objFrameParent \"" + objFrameParent->name() +
                      "\" lacks its Animator or AnimationEvents; the frames do not advance");
}

void DlgCredits::BuildFrames() {
  // This check covers the whole build: AddRow uses stringsManager without a test of its own.
  if (!stringsManager || !objFrameParent) return;
  // Only these templates are required. The other logos may be unset, because LogoFor falls back to
  // the empty one.
  if (!objOneFrame || !objTitle || !objName || !objLogoEmpty) {
    eng::Log::Warning(std::string(kSelf) + ": a frame, row or empty logo template is missing; no frames are built");
    return;
  }
  for (const CreditsList& list : kLists) GenerateRaws(stringsManager->GetAllContainsId(list.idPart), list.logoId);
}

void DlgCredits::FillHandlerLayer() {
  // One slot per virtual button, so a button's index addresses its handler directly. Only the
  // "Fire" slot is filled.
  std::vector<ButtonHandler> down(MainConsts::VirtualBtnCount);
  down[static_cast<size_t>(MainConsts::VirtualBtnIndex(MainConsts::Consts::FireBtnName))] =
      HandlerOf(this, &DlgCredits::Hide);
  downList = MakeHandlerList(std::move(down));
  upList = MakeHandlerList(std::vector<ButtonHandler>(MainConsts::VirtualBtnCount));
}

// Converts through pixels: ScreenSizeOf multiplies by the source's scale where needed, and the
// division brings the result into the credits' units. An area of 1920 by 1080 pixels under a
// credits scale of 1.5 becomes 1280 by 720.
void DlgCredits::SizeBackground() {
  if (!trObjBack) return;
  auto* settings = eng::FindObjectOfType<IntefaceLevelSettings>();
  if (!settings) {
    // Goes through the WarnOnce member because this method runs again at each successful Show.
    warned_(std::string(kSelf) + ": no IntefaceLevelSettings in the scene; the background keeps its size");
    return;
  }
  // The size is carried over in screen terms: the credits may sit on another
  // canvas than the screen fit's, with a scale of its own.
  trObjBack->sizeDelta = ScreenSizeOf(*settings->gameObject()) / ScaleOf(*trObjBack->gameObject());
}

// --- Building the frames ----------------------------------------------------------

void DlgCredits::GenerateRaws(const std::vector<std::string>& list, const std::string& logoId) {
  eng::GameObject* frame = nullptr;
  int rows = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    // rows is 0 on the first pass, so frame is set before AddRow dereferences it. For 20 ids,
    // frames start at indices 0, 8 and 16 and hold 8, 8 and 4 rows; an empty list builds none.
    if (rows == 0) frame = StartFrame(static_cast<int>(i), logoId);
    AddRow(*frame, list[i]);
    rows = (rows + 1) % rowMaxCount;
  }
}

eng::GameObject* DlgCredits::StartFrame(int listIndex, const std::string& logoId) {
  eng::GameObject* frame = eng::Instantiate(objOneFrame.get(), objFrameParent.get());
  UiPlacement::SetLocalXY(*frame, 0, 0);
  // Frames stay inactive until ShowFrame reaches them, so only the current one shows.
  frame->SetActive(false);
  objFrameList.emplace_back(frame);
  if (eng::GameObject* logoTemplate = LogoFor(listIndex, logoId)) {
    eng::GameObject* logo = eng::Instantiate(logoTemplate, frame);
    UiPlacement::SetLocalXY(*logo, 0, 0);
  }
  return frame;
}

eng::GameObject* DlgCredits::LogoFor(int listIndex, const std::string& logoId) const {
  // listIndex is a multiple of rowMaxCount, so 16 means the third frame of a list, and its logo
  // wins over logoId. Changing rowMaxCount to a number that does not divide 16 would make this
  // case unreachable.
  if (listIndex == logo17Index && objLogo17) return objLogo17.get();
  if (logoId == "qj" && objLogoQJ) return objLogoQJ.get();
  if (logoId == "zw" && objLogoZW) return objLogoZW.get();
  if (logoId == "jx" && objLogoJX) return objLogoJX.get();
  return objLogoEmpty.get();
}

void DlgCredits::AddRow(eng::GameObject& frame, const std::string& id) {
  const std::string raw = stringsManager->GetText(id);
  const bool isTitle = raw.find(titleCodeStr) != std::string::npos;
  eng::GameObject* row = eng::Instantiate(isTitle ? objTitle.get() : objName.get(), &frame);
  UiPlacement::SetLocalXY(*row, 0, 0);
  eng::GameObject* child = row->transform().Find(kRowText);
  eng::Text* text = child ? child->GetComponent<eng::Text>() : nullptr;
  if (text) text->text = StripTitle(raw);
  // The row is recorded even when text is null. The id is kept because UpdateLang looks the text
  // up again by it.
  rowList.push_back({id, eng::Ref<eng::Text>(text), eng::Ref<eng::GameObject>(row)});
}

std::string DlgCredits::StripTitle(std::string text) {
  const std::string code = titleCodeStr;
  // The search resumes at the erased position, so adjacent codes go too: "[Title][Title]Art"
  // becomes "Art".
  for (size_t at = text.find(code); at != std::string::npos; at = text.find(code, at)) text.erase(at, code.size());
  return text;
}

void DlgCredits::UpdateLang() {
  if (!stringsManager) return;
  for (RowData& row : rowList)
    if (eng::Text* text = row.textObj.get()) text->text = StripTitle(stringsManager->GetText(row.id));
}

// --- Showing ---------------------------------------------------------------------

const char* DlgCredits::ShowBlocker(bool dont_close) const {
  if (objFrameList.empty()) return "no credits ids";
  if (dont_close && (!frameAnimator || !anmEvents)) return "objFrameParent without its Animator or AnimationEvents";
  return nullptr;
}

void DlgCredits::Show(bool dont_close, std::function<void()> endAction) {
  if (const char* why = ShowBlocker(dont_close)) {
    eng::Log::Warning(std::string(kSelf) + ": Show with " + why +
                      (dont_close ? "; the end action runs at once" : "; nothing opens"));
    // Only the run-once ending calls endAction, so a caller waiting for it would never go on if it
    // were dropped here. A closable call leaves it unused.
    if (dont_close && endAction) endAction();
    return;
  }
  isDontClose = dont_close;
  loopEndAction = std::move(endAction);
  gameObject()->transform().SetAsLastSibling();
  // Restarts the time base for Scroll; otherwise the first step would count the whole time since
  // the last run as elapsed.
  beginTime = eng::Time::wallClockMilliseconds();
  SizeBackground();  // again: the window may have changed its shape since the start step
  SetActive(true);
  // Hide can stop a run in the middle and leaves that frame active, so all frames are switched off
  // before the first one is shown.
  SetDefault();
  curFrameIndex = 0;
  if (anmEvents) {
    anmEvents->OnEnd.Unsubscribe(this, &DlgCredits::ShowFrameEnd);  // a second Show must not advance twice
    anmEvents->OnEnd.Subscribe(this, &DlgCredits::ShowFrameEnd);
  }
  ShowFrame();
  if (modelInput) modelInput->AddFunc(downList, upList);
  if (modelAudio) {
    modelAudio->ThemePause(true);
    modelAudio->SubThemePlay(MainConsts::LevelNames::map);
  }
}

void DlgCredits::ShowFrame() {
  if (frameAnimator) frameAnimator->Play(kStateShow);
  // The lower bound covers the -1 that curFrameIndex holds before the first Show.
  if (curFrameIndex >= 0 && curFrameIndex < static_cast<int>(objFrameList.size()))
    if (eng::GameObject* frame = objFrameList[static_cast<size_t>(curFrameIndex)].get()) frame->SetActive(true);
}

void DlgCredits::ShowFrameEnd() {
  if (curFrameIndex >= 0 && curFrameIndex < static_cast<int>(objFrameList.size()))
    if (eng::GameObject* frame = objFrameList[static_cast<size_t>(curFrameIndex)].get()) frame->SetActive(false);
  ++curFrameIndex;
  // With five frames, index 4 becomes 5, reaches the size and wraps to 0. Closable credits then
  // fall through to ShowFrame and loop.
  if (curFrameIndex >= static_cast<int>(objFrameList.size())) {
    curFrameIndex = 0;
    if (isDontClose) {
      if (anmEvents) anmEvents->OnEnd.Unsubscribe(this, &DlgCredits::ShowFrameEnd);
      // Clears only the flag, not the object through SetActive(false): Update stops scrolling
      // while the last picture stays. The Hide call after it skips its closing branch and does no
      // more than resume the theme in the menu.
      isActive = false;
      Hide();
      RunEndAction();
      return;
    }
  }
  ShowFrame();
}

void DlgCredits::RunEndAction() {
  if (!loopEndAction) return;
  // Moved out first: the action may leave the scene or show the credits again.
  std::function<void()> action = std::move(loopEndAction);
  loopEndAction = nullptr;
  action();
}

void DlgCredits::Hide() {
  // Only running closable credits close; the layer's "Fire" is their only caller.
  if (!isDontClose && isActive) {
    if (anmEvents) anmEvents->OnEnd.Unsubscribe(this, &DlgCredits::ShowFrameEnd);
    SetActive(false);
    if (modelInput) modelInput->RemoveLostFunc();
    if (modelAudio) modelAudio->SubThemeStop();
  }
  // Stands outside the branch so that run-once credits, which never enter it, still get the theme
  // back in the menu.
  if (isMenu && modelAudio) modelAudio->ThemePause(false);
}

void DlgCredits::SetActive(bool value) {
  if (ownActive) ownActive->SetActive(value);
  if (frameAnimator) frameAnimator->setEnabled(value);
  isActive = value;
}

void DlgCredits::SetDefault() {
  if (frameAnimator) {
    frameAnimator->Rebind();
    frameAnimator->Play(kStateEmpty);
  }
  for (const auto& frame : objFrameList)
    if (eng::GameObject* o = frame.get()) o->SetActive(false);
}

// --- Scrolling -------------------------------------------------------------------

void DlgCredits::Update() {
  if (isActive) Scroll();
}

void DlgCredits::Scroll() {
  const double now = eng::Time::wallClockMilliseconds();
  // A clock that steps back gives no step rather than a move to the right.
  const float ms = static_cast<float>(std::max(0.0, now - beginTime));
  // A step of 16 ms moves trMove by 0.32 units and trMove2 by 0.16.
  MovePos(trMove.get(), ms * speedHigh);
  MovePos(trMove2.get(), ms * speedLow);
  // Stored even when the clock stepped back, so the next step is measured from the new time and
  // scrolling goes on at once.
  beginTime = now;
}

void DlgCredits::MovePos(eng::RectTransform* tr, float dp) {
  if (!tr) return;
  const float x = tr->anchoredPosition.x - dp;
  // With a width of 1000, x = -1000 is still kept and -1000.3 jumps to 0; the overshoot of 0.3 is
  // dropped.
  if (x < -OwnWidth(*tr)) {
    SetBeginPos(tr);
    return;
  }
  UiPlacement::SetLocalX(*tr->gameObject(), x);
}

void DlgCredits::SetBeginPos(eng::RectTransform* tr) {
  if (tr) UiPlacement::SetLocalXY(*tr->gameObject(), 0, 0);
}
