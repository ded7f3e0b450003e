#pragma once
// ViewRef: a handle to an interface that a component implements.
//
// eng::Ref only holds engine objects, and an interface such as LifebarView is
// not one. ViewRef keeps the interface pointer together with a Ref to the
// component behind it, and answers null once that component is destroyed, so
// a destroyed panel is skipped the same way a destroyed component is.
#include "engine/core/component.h"
#include "engine/core/object.h"

template <class View>
class ViewRef {
 public:
  ViewRef() = default;
  ViewRef(View* view)  // NOLINT: made from the look-up's pointer freely
      : view_(view), owner_(dynamic_cast<eng::Component*>(view)) {}

  // The view, or null when there is none or its component has been destroyed.
  View* get() const { return owner_ ? view_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }

 private:
  View* view_ = nullptr;
  eng::Ref<eng::Component> owner_;
};
