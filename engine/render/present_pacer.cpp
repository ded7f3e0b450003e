#include "engine/render/present_pacer.h"

#include <thread>

namespace eng {

void PresentPacer::WaitForSlot() {
  auto slot = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / kMaxPresentsPerSecond));
  auto now = Clock::now();
  if (started_ && now < last_ + slot) {
    std::this_thread::sleep_until(last_ + slot);
    now = Clock::now();
  }
  started_ = true;
  // A late present starts a new slot rather than letting the next ones
  // crowd in to catch up.
  last_ = now;
}

}  // namespace eng
