#pragma once
// Button: a click target. A click is a pointer press and release over the
// same button (see UiSystem for how the pointer finds it). On a click, the
// scene-set calls run first, in order, then the onClick subscribers, in
// subscription order. A button that is not interactable (itself or through a
// CanvasGroup) swallows the click without firing.
//
// With the ColorTint transition, the target graphic (targetGraphic, else a
// Graphic on the same object) is tinted by the colour of the button's state.
// There is no keyboard or pad navigation and no submit action.
#include <string>
#include <vector>

#include "engine/core/call_arg.h"
#include "engine/core/component.h"
#include "engine/core/events.h"
#include "engine/core/reflect.h"
#include "engine/ui/graphic.h"

namespace eng {

struct ColorBlock {
  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.field("normalColor", &T::normalColor);
    t.field("highlightedColor", &T::highlightedColor);
    t.field("pressedColor", &T::pressedColor);
    t.field("disabledColor", &T::disabledColor);
    t.field("colorMultiplier", &T::colorMultiplier);
  }
  Color normalColor = Color::White();
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1;
};

// A call set in a scene file: target's method, by name, through
// GameObject::SendMessage; a non-empty argument is passed as a string
// (converted for int and float methods).
struct ButtonCall {
  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.field("target", &T::target);
    t.field("method", &T::method);
    t.field("argument", &T::argument);
  }
  Ref<GameObject> target;
  std::string method;
  std::string argument;
};

enum class Transition { None, ColorTint };
enum class ButtonState { Normal, Highlighted, Pressed, Disabled };

template <>
struct EnumNames<Transition> {
  static constexpr std::pair<Transition, const char*> values[] = {{Transition::None, "None"},
                                                                  {Transition::ColorTint, "ColorTint"}};
};

class Button : public Component {
  ENG_COMPONENT(Button)
 public:
  template <class T>
  static void Describe(TypeBuilder<T>& t) {
    t.field("interactable", &T::interactable);
    t.field("transition", &T::transition);
    t.field("colors", &T::colors);
    t.field("targetGraphic", &T::targetGraphic);
    t.field("onClickCalls", &T::onClickCalls);
  }

  bool interactable = true;
  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  Ref<Graphic> targetGraphic;
  std::vector<ButtonCall> onClickCalls;
  // Code listeners: Subscribe(this, &Menu::OnPlay) or Subscribe("token", fn).
  Event<> onClick;

  // interactable, and no enabled CanvasGroup above says otherwise.
  bool IsInteractable() const;
  // Fires the click as if the pointer had made one (when interactable).
  // Returns whether it fired. Each scene-set call is guarded on its own; the
  // code listeners are raised together, so an exception (logged) ends the
  // rest of them for that click.
  bool Click();
  // The scene-set calls, to their targets.
  void ForEachNamedCall(const NamedCallVisitor& visit) const override;

  ButtonState state() const { return state_; }
  // The graphic the tint goes to.
  Graphic* graphic() const;
  // Sets the state and tints the graphic (called by the UI system).
  void ApplyState(ButtonState state);

 private:
  ButtonState state_ = ButtonState::Normal;
};

}  // namespace eng
