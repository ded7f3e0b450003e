#pragma once
// KeyGetter: two labels that show what one virtual button is bound to, the
// keyboard key and the pad binding, and keep showing it: they refresh when
// either set of bindings is saved, and the pad label also when the language
// changes (its "Button" / "Axis" words are localised; key names are not).
//
// indexKey is the button's index in the input service's order (0..7). An
// index outside it, or a missing label, is logged once at the start step and
// that label is left as the scene set it.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"
#include "engine/ui/text.h"
#include "services/input/model_input.h"
#include "services/texts/strings_manager.h"

class KeyGetter : public eng::Component {
  ENG_COMPONENT(KeyGetter)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("indexKey", &T::indexKey);
    t.field("KeyboardText", &T::KeyboardText);
    t.field("GamepadText", &T::GamepadText);
  }

  // Finds the services on "global_manager", fills both labels and follows
  // the saves and language changes.
  void Start() override;
  // Ends the three subscriptions, each only while its service is there.
  void OnDestroy() override;

  void UpdateKeyboardKeys();
  void UpdateGamepadKeys();

  int indexKey = 0;
  eng::Ref<eng::Text> KeyboardText;
  eng::Ref<eng::Text> GamepadText;
  eng::Ref<ModelInput> modelInput;
  eng::Ref<StringsManager> stringsManager;

 private:
  bool IsIndexShown() const;
  void Subscribe(bool on);
  bool subscribed_ = false;
};
