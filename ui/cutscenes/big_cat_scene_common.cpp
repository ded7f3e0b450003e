/*
 * Steps a cut scene through its frames with curFrame, which is 0 before the start and counts from
 * 1. CheckFrame advances and locks the keys, the animator's clip calls back into ChangeSprite and
 * ShowFrameEnd, and the latter unlocks the keys so that Update can advance again. Past the last
 * frame isUnload stops further steps and the subclass's ending takes over, with MarkPlotDone and
 * LoadScene as its tools.
 */
#include "ui/cutscenes/big_cat_scene_common.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/input/input.h"
#include "services/common/object_names.h"
#include "services/common/scene_lookup.h"

ENG_REGISTER_COMPONENT(BigCatSceneCommon);

namespace {
constexpr const char* kSelf = "BigCatSceneCommon";
}

// --- Start-up -------------------------------------------------------------------

void BigCatSceneCommon::Start() {
  // Services come first because CheckFrame may call a subclass hook that uses them, and with no
  // frames it runs the ending at once.
  FindServices();
  WarnMissingParts();
  CheckFrame();
}

void BigCatSceneCommon::FindServices() {
  globalManager = SceneLookup::ComponentOn<GlobalManager>(ObjectNames::kServices, kSelf, "GlobalManager");
  modelSlots = SceneLookup::ComponentOn<ModelSlots>(ObjectNames::kServices, kSelf, "ModelSlots");
  modelAudio = SceneLookup::ComponentOn<ModelAudio>(ObjectNames::kServices, kSelf, "ModelAudio");
}

// A cut scene without its animator never reaches a frame's end, and one
// without its speaker shows no phrases: each is named once, and the steps
// needing it are skipped.
void BigCatSceneCommon::WarnMissingParts() const {
  const std::string who = std::string(kSelf) + " on \"" + gameObject()->name() + "\": ";
  if (!animatorFrames) eng::Log::Warning(who + "no animatorFrames; frames never change");
  if (!dlgCharacter) eng::Log::Warning(who + "no dlgCharacter; no phrases are shown");
  if (!imgFrame) eng::Log::Warning(who + "no imgFrame; no pictures are shown");
}

// --- Frames -----------------------------------------------------------------------

void BigCatSceneCommon::Update() {
  if (inputActive && !isUnload && eng::Input::anyKeyDown()) CheckFrame();
}

void BigCatSceneCommon::CheckFrame() {
  if (isUnload) return;  // the ending has run; it runs once
  curFrame += 1;
  if (curFrame > static_cast<int>(allFrames.size())) {
    if (dlgCharacter) dlgCharacter->Hide();
    // Set before the ending, so a CheckFrame call made from inside it returns at once.
    isUnload = true;
    EndCatScene();
    return;
  }
  if (animatorFrames) animatorFrames->SetTrigger(kNextFrameTrigger);
  if (dlgCharacter) dlgCharacter->HideFrame();
  inputActive = false;
  ShowFrame(curFrame);
}

void BigCatSceneCommon::ChangeSprite() {
  // The ending leaves curFrame one past the last frame, so a late clip event would index outside
  // the list.
  if (!FrameInRange()) {
    eng::Log::Warning(std::string(kSelf) + " on \"" + gameObject()->name() + "\": ChangeSprite at frame " +
                      std::to_string(curFrame) + " of " + std::to_string(allFrames.size()) + "; picture kept");
    return;
  }
  if (imgFrame) imgFrame->sprite = allFrames[static_cast<size_t>(curFrame - 1)].sprFrame;
}

void BigCatSceneCommon::ShowFrameEnd() {
  // Unlocked before the dialog test, so a scene without a speaker can still be stepped by key.
  inputActive = true;
  if (!dlgCharacter) return;
  // Frame 1 hands over the icons of the whole scene; later frames only move the open dialog on.
  if (curFrame == 1) {
    std::vector<std::string> icons;
    for (const FrameData& frame : allFrames) icons.push_back(frame.iconId);
    dlgCharacter->Show(icons, textID, nullptr);
  } else {
    dlgCharacter->ShowNextFrame();
  }
}

// --- Endings ----------------------------------------------------------------------

void BigCatSceneCommon::MarkPlotDone(MainConsts::PlotData flag) {
  if (!modelSlots || modelSlots->IsPlotDone(flag)) return;
  modelSlots->SetPlotDone(flag);
  modelSlots->Save();
}

void BigCatSceneCommon::LoadScene(MainConsts::LevelNames scene) {
  // No switch is asked for when the next scene is refused.
  if (globalManager && globalManager->SetNextScene(scene)) globalManager->SwitchScene(true);
}
