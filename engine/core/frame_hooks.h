#pragma once
// Which of the hooks called every frame or every physics step (the
// per-frame passes, the contact calls) a component class overrides, found at
// compile time when its type information is built, so that the engine can
// leave out the calls that would only reach Component's empty hook.
#include <type_traits>
#include <typeinfo>

namespace eng {

class Collider2D;
class Component;
struct Collision2D;
struct GuiEvent;

// One bit per hook.
enum class FrameHook : unsigned {
  FixedUpdate = 1 << 0,
  Update = 1 << 1,
  LateUpdate = 1 << 2,
  OnGUI = 1 << 3,
  OnTriggerEnter2D = 1 << 4,
  OnTriggerStay2D = 1 << 5,
  OnTriggerExit2D = 1 << 6,
  OnCollisionEnter2D = 1 << 7,
  OnCollisionStay2D = 1 << 8,
  OnCollisionExit2D = 1 << 9,
};

struct FrameHookSet {
  // The class the bits were found for; null when nothing is known.
  const std::type_info* owner = nullptr;
  unsigned bits = ~0u;

  // False only when c is exactly of the class the bits describe and that
  // class leaves hook to Component: a subclass sharing its base's type
  // information may override more.
  bool MayRun(FrameHook hook, const Component& c) const;
};

namespace frame_hooks_detail {
// True when T's hook is Component's own. A hook T (or a base between)
// declares, overloads or hides counts as overridden: calling it is never
// skipped by mistake.
#define ENG_INHERITS_HOOK(Hook, ...) \
  template <class T>                  \
  concept Inherits##Hook = requires { requires std::is_same_v<decltype(&T::Hook), void (Component::*)(__VA_ARGS__)>; }
ENG_INHERITS_HOOK(FixedUpdate);
ENG_INHERITS_HOOK(Update);
ENG_INHERITS_HOOK(LateUpdate);
ENG_INHERITS_HOOK(OnGUI, const GuiEvent&);
ENG_INHERITS_HOOK(OnTriggerEnter2D, Collider2D*);
ENG_INHERITS_HOOK(OnTriggerStay2D, Collider2D*);
ENG_INHERITS_HOOK(OnTriggerExit2D, Collider2D*);
ENG_INHERITS_HOOK(OnCollisionEnter2D, const Collision2D&);
ENG_INHERITS_HOOK(OnCollisionStay2D, const Collision2D&);
ENG_INHERITS_HOOK(OnCollisionExit2D, const Collision2D&);
#undef ENG_INHERITS_HOOK

constexpr unsigned BitIf(bool on, FrameHook hook) { return on ? static_cast<unsigned>(hook) : 0u; }
}  // namespace frame_hooks_detail

template <class T>
FrameHookSet FrameHooksOf() {
  using namespace frame_hooks_detail;
  unsigned bits = BitIf(!InheritsFixedUpdate<T>, FrameHook::FixedUpdate) | BitIf(!InheritsUpdate<T>, FrameHook::Update) |
                  BitIf(!InheritsLateUpdate<T>, FrameHook::LateUpdate) | BitIf(!InheritsOnGUI<T>, FrameHook::OnGUI) |
                  BitIf(!InheritsOnTriggerEnter2D<T>, FrameHook::OnTriggerEnter2D) |
                  BitIf(!InheritsOnTriggerStay2D<T>, FrameHook::OnTriggerStay2D) |
                  BitIf(!InheritsOnTriggerExit2D<T>, FrameHook::OnTriggerExit2D) |
                  BitIf(!InheritsOnCollisionEnter2D<T>, FrameHook::OnCollisionEnter2D) |
                  BitIf(!InheritsOnCollisionStay2D<T>, FrameHook::OnCollisionStay2D) |
                  BitIf(!InheritsOnCollisionExit2D<T>, FrameHook::OnCollisionExit2D);
  return {&typeid(T), bits};
}

}  // namespace eng
