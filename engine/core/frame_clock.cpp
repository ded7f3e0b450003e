#include "engine/core/frame_clock.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
constexpr double kMaxFrameDelta = 1.0 / 3.0;  // a hitch slows the game instead of spiralling
constexpr double kTimeEpsilon = 1e-9;
// Frame lengths arrive as floats: 0.02f is a hair under the double 0.02 step,
// so the accumulator tolerates that much error before it drops a step.
constexpr double kStepEpsilon = 1e-5;
}  // namespace

void Engine::FrameClock::BeginFrame(double realDelta) {
  if (realDelta < 0) realDelta = 0;
  frameCount_++;
  unscaledDeltaTime_ = realDelta;
  deltaTime_ = std::min(realDelta, kMaxFrameDelta) * timeScale_;
  unscaledTime_ += realDelta;
  time_ += deltaTime_;
  accumulator_ += deltaTime_;
}

bool Engine::FrameClock::TakeFixedStep() {
  if (timeScale_ <= 0 || accumulator_ + kStepEpsilon < fixedDeltaTime_) return false;
  accumulator_ -= fixedDeltaTime_;
  if (std::fabs(accumulator_) < kStepEpsilon) accumulator_ = 0;  // no drift from float frames
  ++fixedStepCount_;
  return true;
}

void Engine::FrameClock::EndFixedSteps() {
  if (timeScale_ <= 0) {
    accumulator_ = 0;
    return;
  }
  drawnStepFraction_ = std::clamp(accumulator_ / fixedDeltaTime_, 0.0, 1.0);
}

bool Engine::FrameClock::Reached(double dueAt) const { return time_ + kTimeEpsilon >= dueAt; }

}  // namespace eng
