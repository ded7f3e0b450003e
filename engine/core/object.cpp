/*
 * Numbers objects from 1 through an atomic counter, across threads too.
 */
#include "engine/core/object.h"

#include <atomic>

namespace eng {

namespace {
std::atomic<std::uint64_t> g_nextInstanceId{1};
}

Object::Object() : instanceId_(g_nextInstanceId++) {}

}  // namespace eng
