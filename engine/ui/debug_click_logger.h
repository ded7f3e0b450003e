#pragma once
// DebugClickLogger: a development aid for UI scenes (the engine holds no game
// code). Put it beside a Button: each click logs "button clicked: <object
// name>" and, when a label is set, swaps the label's text with
// alternateText, so a click is visible on screen too.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"

namespace eng {

class Text;

class DebugClickLogger : public Component {
  ENG_COMPONENT(DebugClickLogger)
 public:
  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.field("label", &T::label);
    t.field("alternateText", &T::alternateText);
  }

  Ref<Text> label;
  std::string alternateText;

  void Awake() override;
  void OnDestroy() override;
  void OnClicked();
  int clicks() const { return clicks_; }

 private:
  int clicks_ = 0;
};

}  // namespace eng
