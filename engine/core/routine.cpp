/*
 * Waits on scaled time, then calls action unless it is empty.
 */
#include "engine/core/routine.h"

namespace eng {

Routine DelayedAction(float seconds, std::function<void()> action) {
  co_await WaitForSeconds(seconds);
  if (action) action();
}

}  // namespace eng
