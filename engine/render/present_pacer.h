#pragma once
// PresentPacer: holds a window's presents to at most 60 a second when the
// renderer has no vsync to do it (a software GL driver, a virtual display).
// Without it a loop that sets no frame rate of its own would draw as fast as
// the machine allows, a whole core or more for frames nobody can see.
#include <chrono>

namespace eng {

class PresentPacer {
 public:
  static constexpr int kMaxPresentsPerSecond = 60;

  // Sleeps until 1/60 s has passed since the last slot, then starts the
  // next slot; returns at once the first time or when the caller is late.
  void WaitForSlot();

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point last_{};
  bool started_ = false;
};

}  // namespace eng
