/*
 * Adds music cues and a credits step to the shared frame stepping. The base start runs first, as
 * it finds the audio service. The ending goes through LoadMap on both paths, at once or from the
 * credits' callback.
 */
#include "ui/cutscenes/outro_controller.h"

#include "engine/core/type_builder.h"
#include "services/common/object_names.h"
#include "services/common/scene_lookup.h"

ENG_REGISTER_COMPONENT(OutroController);

void OutroController::Start() {
  BigCatSceneCommon::Start();
  if (modelAudio) modelAudio->ThemePlay(MainConsts::LevelNames::small_island);
}

void OutroController::ShowFrame(int frameNumber) {
  if (!modelAudio) return;
  if (frameNumber == kSilenceFrame) modelAudio->ThemeStop();
  if (frameNumber == kMenuThemeFrame) modelAudio->ThemePlay(MainConsts::LevelNames::menu);
}

void OutroController::EndCatScene() {
  MarkPlotDone(MainConsts::PlotData::outro);
  modelInput = SceneLookup::ComponentOn<ModelInput>(ObjectNames::kServices, "OutroController", "ModelInput");
  dlgCredits = SceneLookup::ComponentOn<DlgCredits>(ObjectNames::kDlgCredits, "OutroController", "DlgCredits");
  if (!dlgCredits) {
    LoadMap();
    return;
  }
  // The callback holds a reference and tests it, so it does nothing if the controller is gone by
  // then.
  dlgCredits->Show(true, [self = eng::Ref<OutroController>(this)] {
    if (OutroController* outro = self.get()) outro->LoadMap();
  });
}

void OutroController::LoadMap() {
  if (modelInput) modelInput->RemoveAllFunc();
  LoadScene(MainConsts::LevelNames::map);
}
