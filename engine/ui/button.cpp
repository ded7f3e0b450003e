/*
 * Decides whether a button may be clicked, tints its graphic from its state and fires clicks.
 * ApplyState stores whatever state it is given without consulting IsInteractable, so its caller
 * has to choose Disabled. Click does consult it, then runs the scene-set calls before the code
 * listeners, all through the engine's SafeCall.
 */
#include "engine/ui/button.h"

#include <exception>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/type_builder.h"
#include "engine/ui/canvas_group.h"

namespace eng {

ENG_REGISTER_COMPONENT(Button);

bool Button::IsInteractable() const {
  if (!interactable || !gameObject()) return false;
  // Starts at the button's own object, so a group beside the button counts as well.
  for (const GameObject* o = gameObject(); o; o = o->parent())
    for (CanvasGroup* g : o->GetComponents<CanvasGroup>())
      if (g->enabled() && !g->interactable) return false;
  return true;
}

Graphic* Button::graphic() const {
  if (Graphic* g = targetGraphic.get()) return g;
  return gameObject() ? gameObject()->GetComponent<Graphic>() : nullptr;
}

void Button::ApplyState(ButtonState state) {
  state_ = state;
  Graphic* g = graphic();
  if (!g) return;
  if (transition != Transition::ColorTint) {
    // White is neutral in drawColor's product, so this clears a tint left by an earlier ColorTint
    // state.
    g->setTint(Color::White());
    return;
  }
  Color c = colors.normalColor;
  if (state == ButtonState::Highlighted) c = colors.highlightedColor;
  else if (state == ButtonState::Pressed) c = colors.pressedColor;
  else if (state == ButtonState::Disabled) c = colors.disabledColor;
  // The multiplier scales alpha too and nothing is clamped here: 2 turns the default disabled
  // alpha of 0.5 into 1.
  float m = colors.colorMultiplier;
  g->setTint({c.r * m, c.g * m, c.b * m, c.a * m});
}

void Button::ForEachNamedCall(const NamedCallVisitor& visit) const {
  for (const ButtonCall& call : onClickCalls) visit(call.target.get(), call.method);
}

bool Button::Click() {
  if (!IsInteractable() || !isActiveAndEnabled()) return false;
  Engine& engine = Engine::current();
  // Copies: a listener may edit the lists or destroy this button.
  auto calls = onClickCalls;
  for (const ButtonCall& call : calls) {
    GameObject* target = call.target.get();
    if (!target) {
      Log::Warning("button '" + name() + "': click call '" + call.method + "' has no live target");
      continue;
    }
    CallArg arg;
    if (!call.argument.empty()) arg = call.argument;
    engine.SafeCall(*this, "onClick", [target, &call, &arg] { target->SendMessage(call.method, arg); });
  }
  // Copied only after the scene-set calls, so a change they make to onClick already counts for
  // this click.
  auto listeners = onClick;
  engine.SafeCall(*this, "onClick", [&listeners] { listeners.Raise(); });
  return true;
}

}  // namespace eng
