/*
 * Adds the intro's music and ending to the shared frame stepping; the base start runs first
 * because it finds the services that both of them use.
 */
#include "ui/cutscenes/intro_controller.h"

#include "engine/core/type_builder.h"

ENG_REGISTER_COMPONENT(IntroController);

void IntroController::Start() {
  BigCatSceneCommon::Start();
  if (modelAudio) modelAudio->ThemePlay(MainConsts::LevelNames::small_island);
}

void IntroController::EndCatScene() {
  MarkPlotDone(MainConsts::PlotData::intro);
  const bool mapOpen = modelSlots && modelSlots->IsPlotDone(MainConsts::PlotData::firstSmallIsland);
  LoadScene(mapOpen ? MainConsts::LevelNames::map : MainConsts::LevelNames::small_island);
}
