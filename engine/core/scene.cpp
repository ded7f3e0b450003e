/*
 * Queues completion callbacks, or runs them at once when already done.
 */
#include "engine/core/scene.h"

namespace eng {

void AsyncOperation::OnCompleted(std::function<void()> fn) {
  if (!fn) return;
  if (done_) fn();
  else completed_.push_back(std::move(fn));
}

}  // namespace eng
