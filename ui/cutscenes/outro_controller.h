#pragma once
// OutroController: the outro ("outro"): the small island's theme, silence
// from frame 13 and the menu theme from frame 14; at its end the slot's
// outro flag is set and saved (the first time only) and the story goes on to
// the credits ("dlg_credits") run once, and their end goes on to the map
// with every handler layer above the bottom one removed. Without the credits
// (a warning) the ending goes to the map at once.
#include "engine/core/object.h"
#include "services/input/model_input.h"
#include "ui/dialogs/dlg_credits.h"
#include "ui/cutscenes/big_cat_scene_common.h"

class OutroController : public BigCatSceneCommon {
  ENG_COMPONENT(OutroController)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    BigCatSceneCommon::Describe(t);
    t.method("LoadMap", &T::LoadMap);
  }

  static constexpr int kSilenceFrame = 13;
  static constexpr int kMenuThemeFrame = 14;

  void Start() override;
  void ShowFrame(int frameNumber) override;
  void EndCatScene() override;
  // The end of the credits: every layer above the bottom one removed, then the map.
  void LoadMap();

  eng::Ref<ModelInput> modelInput;
  eng::Ref<DlgCredits> dlgCredits;
};
