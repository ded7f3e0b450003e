#pragma once
// DevSceneSwitcher: a DEVELOPMENT AID, not part of the game. It lets the
// placeholder menu and test level reach each other through the real scene
// switch before the main menu and the level controller exist: while its scene
// runs, a press of the virtual button "Jump" (keyboard W by default, pad
// button 2 or the on-screen "Jump") calls SetNextScene(targetScene) and
// SwitchScene on the scene manager. It also starts the running scene's theme.
//
// It listens through a handler layer of the input service, pushed at its
// start step and popped when it is destroyed (only if that layer is still
// the top one), so it stays silent while the loading scene holds input off.
// Remove it from the scenes once the real menu and levels drive the flow.
#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "services/scenes/global_manager.h"
#include "services/input/handler_layer.h"
#include "services/common/main_consts.h"
#include "services/input/model_input.h"

class DevSceneSwitcher : public eng::Component {
  ENG_COMPONENT(DevSceneSwitcher)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("targetScene", &T::targetScene);
    t.field("playTheme", &T::playTheme);
    t.method("SwitchToTarget", &T::SwitchToTarget);
  }

  void Start() override;
  void OnDestroy() override;
  // SetNextScene(targetScene) and SwitchScene(true).
  void SwitchToTarget();

  MainConsts::LevelNames targetScene = MainConsts::LevelNames::menu;  // scene-set
  bool playTheme = true;  // scene-set: play the running scene's theme at start

 private:
  eng::Ref<ModelInput> modelInput_;
  HandlerListRef pushedDown_;
};
