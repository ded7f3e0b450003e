#pragma once
// FixChina: swaps an object for its China variant in the China mode.
//
// At its start step it finds the GlobalManager on "global_manager"; when the
// China mode is on (isKonamiCodeActive), Change hides `defaultObj` and shows
// `chinaObj`. It acts only then. Without either object it warns and leaves
// both as they are, so the scene never shows both variants or neither.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"
#include "services/scenes/global_manager.h"

class FixChina : public eng::Component {
  ENG_COMPONENT(FixChina)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("defaultObj", &T::defaultObj);
    t.field("chinaObj", &T::chinaObj);
  }

  void Start() override;
  // Hides the default variant and shows the China one (see above).
  void Change();

  eng::Ref<eng::GameObject> defaultObj;   // shown outside the China mode
  eng::Ref<eng::GameObject> chinaObj;     // shown in the China mode
  eng::Ref<GlobalManager> globalManager;  // found at the start step
};
