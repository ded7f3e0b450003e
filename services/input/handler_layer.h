#pragma once
// Handler layers of the input service.
//
// A layer is a pair of handler lists, one for presses and one for releases.
// Each list is either empty (no handler for any button) or holds one entry
// per virtual button, index-aligned with MainConsts::VirtualBtnNames; an
// empty std::function means no handler for that button on that edge.
//
// Lists are shared objects: the stack keeps the owner's own list, so a change
// the owner makes after pushing is seen at once, and a list stays alive while
// the stack still holds it even if its owner is gone.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"

using ButtonHandler = std::function<void()>;
using HandlerList = std::vector<ButtonHandler>;
using HandlerListRef = std::shared_ptr<HandlerList>;

// A handler that calls receiver->method() while the receiver lives and does
// nothing once it has been destroyed, so a layer left on the stack by a
// destroyed owner cannot call into freed memory.
template <class R>
ButtonHandler HandlerOf(R* receiver, void (R::*method)()) {
  eng::Ref<R> ref(receiver);
  return [ref, method] {
    if (R* r = ref.get()) (r->*method)();
  };
}

// A new list of eight handlers in virtual-button order.
inline HandlerListRef MakeHandlerList(std::vector<ButtonHandler> handlers) {
  return std::make_shared<HandlerList>(std::move(handlers));
}
