/*
 * Loads the menu behind the logo animation and shows it when the clip calls LoadMenu. The held
 * operation in async links the two steps.
 */
#include "services/scenes/logo.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/core/world.h"

ENG_REGISTER_COMPONENT(Logo);

void Logo::Start() {
  anm = gameObject()->GetComponent<eng::Animator>();
  eng::Log::Info("Logo: loading the menu in the background");
  async = eng::LoadSceneAsync(MenuScene, eng::LoadSceneMode::Single);
  // Without this hold the menu would replace the logo scene as soon as it had loaded.
  async->setAllowSceneActivation(false);
  if (anm) anm->SetTrigger(StartTrigger);
  else eng::Log::Warning("Logo: no Animator on '" + gameObject()->name() + "'; nothing will call LoadMenu");
}

void Logo::LoadMenu() {
  if (!async) {
    eng::Log::Warning("Logo: LoadMenu before the menu load started; ignored");
    return;
  }
  // Activation already allowed means an earlier call released the load.
  if (async->allowSceneActivation()) return;
  eng::Log::Info("Logo: LoadMenu: the menu replaces the logo scene");
  async->setAllowSceneActivation(true);
}
