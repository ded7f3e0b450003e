#pragma once
// Logo: runs in the logo scene, the first scene the game starts. It loads the
// "menu" scene in the background as a replacing load with activation held
// back, starts the logo animation (trigger "qj") and, when the logo clip
// calls LoadMenu, lets the held load activate: the menu replaces the logo
// scene (only the lasting objects stay).
//
// The Animator must sit on this component's object so that the logo clip's
// event reaches LoadMenu. The logo scene is not a LevelNames scene, so it
// never switches through GlobalManager.
#include <memory>

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/reflect.h"
#include "engine/core/scene.h"

class Logo : public eng::Component {
  ENG_COMPONENT(Logo)
 public:
  static constexpr const char* MenuScene = "menu";
  static constexpr const char* StartTrigger = "qj";

  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.method("LoadMenu", &T::LoadMenu);
  }

  // anm = the own object's animator; the held menu load; trigger "qj".
  void Start() override;
  // The logo clip's event: the held load may activate. Before the start step
  // (nothing to release) it is a warning; a second call does nothing more.
  void LoadMenu();

  std::shared_ptr<eng::AsyncOperation> async;  // the background load of the menu
  eng::Ref<eng::Animator> anm;                  // the animator of the own object
};
