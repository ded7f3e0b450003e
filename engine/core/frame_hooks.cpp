/*
 * Tests whether calling a hook on a component could do anything, erring towards calling.
 */
#include "engine/core/frame_hooks.h"

#include "engine/core/component.h"

namespace eng {

bool FrameHookSet::MayRun(FrameHook hook, const Component& c) const {
  return !owner || (bits & static_cast<unsigned>(hook)) != 0 || typeid(c) != *owner;
}

}  // namespace eng
