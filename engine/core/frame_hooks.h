#pragma once
// Which of the per-frame hooks a component class overrides, found at compile
// time when its type information is built, so that the per-frame passes can
// leave out the components whose call would only reach Component's empty
// hook.
#include <type_traits>
#include <typeinfo>

namespace eng {

class Component;
struct GuiEvent;

// One bit per per-frame hook.
enum class FrameHook : unsigned { FixedUpdate = 1, Update = 2, LateUpdate = 4, OnGUI = 8 };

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
template <class T>
concept InheritsFixedUpdate = requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>; };
template <class T>
concept InheritsUpdate = requires { requires std::is_same_v<decltype(&T::Update), void (Component::*)()>; };
template <class T>
concept InheritsLateUpdate = requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>; };
template <class T>
concept InheritsOnGUI =
    requires { requires std::is_same_v<decltype(&T::OnGUI), void (Component::*)(const GuiEvent&)>; };

constexpr unsigned BitIf(bool on, FrameHook hook) { return on ? static_cast<unsigned>(hook) : 0u; }
}  // namespace frame_hooks_detail

template <class T>
FrameHookSet FrameHooksOf() {
  using namespace frame_hooks_detail;
  unsigned bits = BitIf(!InheritsFixedUpdate<T>, FrameHook::FixedUpdate) | BitIf(!InheritsUpdate<T>, FrameHook::Update) |
                  BitIf(!InheritsLateUpdate<T>, FrameHook::LateUpdate) | BitIf(!InheritsOnGUI<T>, FrameHook::OnGUI);
  return {&typeid(T), bits};
}

}  // namespace eng
