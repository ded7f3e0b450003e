#pragma once
// DlgCatscene: the cut-scene cover ("dlg_catscene"). While it shows, its
// empty handler layer is on top of the input stack, so no virtual button
// does anything ("Start" included); objActive (letterbox bars and a
// transparent full-screen blocker) keeps the pointer off the HUD and the
// dialogs below.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/reflect.h"
#include "services/input/handler_layer.h"
#include "services/input/model_input.h"

class DlgCatscene : public eng::Component {
  ENG_COMPONENT(DlgCatscene)
 public:
  template <class T>
  static void Describe(eng::TypeBuilder<T>& t) {
    t.field("objActive", &T::objActive);
  }

  // The input service found, the cover placed at its canvas's centre and hidden.
  void Start() override;
  // Shows the cover, keeps afterHide and pushes the empty layer.
  void Show(std::function<void()> afterHide);
  // Hides the cover, pops the top layer, then runs afterHide once.
  void Hide();
  bool IsShown() const { return objActive && objActive->activeSelf(); }

  eng::Ref<eng::GameObject> objActive;
  eng::Ref<ModelInput> modelInput;
  HandlerListRef downList = std::make_shared<HandlerList>();
  HandlerListRef upList = std::make_shared<HandlerList>();
  std::function<void()> afterHideAction;
};
