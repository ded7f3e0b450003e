#pragma once
// Engine::FrameClock: the engine's time. Scaled and unscaled time and deltas,
// the time scale, the fixed-step accumulator and the frame-length cap. The
// frame loop advances it; Time (time.h) reads it for game code. Doubles
// inside so long runs do not drift.
#include "engine/core/engine.h"

namespace eng {

class Engine::FrameClock {
 public:
  // Starts a frame of realDelta unscaled seconds (negative counts as 0):
  // counts the frame, sets both deltas, advances both times and adds the
  // scaled delta to the fixed-step accumulator. The scaled delta is the real
  // one capped at a third of a second, times the time scale.
  void BeginFrame(double realDelta);
  // Takes one fixed step off the accumulator when one is due and the time
  // scale is above 0; false when none is due. The frame loop calls it until
  // false, so a change of the time scale inside a step stops the next one.
  bool TakeFixedStep();
  // After the last fixed step of a frame: at time scale 0 the accumulator is
  // emptied, so no burst of steps follows when time runs again. Also fixes
  // the frame's drawn step fraction.
  void EndFixedSteps();
  // True while the frame loop runs FixedUpdate and the systems' fixed steps.
  void SetInFixedStep(bool on) { inFixedStep_ = on; }

  // True once scaled time has reached dueAt, within a nanosecond.
  bool Reached(double dueAt) const;

  double deltaTime() const { return deltaTime_; }
  double unscaledDeltaTime() const { return unscaledDeltaTime_; }
  double time() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }
  double fixedDeltaTime() const { return fixedDeltaTime_; }
  bool inFixedStep() const { return inFixedStep_; }
  long long frameCount() const { return frameCount_; }
  // Fixed steps taken since the engine began.
  long long fixedStepCount() const { return fixedStepCount_; }
  // How far, in steps (0..1), the clock has run past the last fixed step
  // when this frame is drawn: the accumulator over the step length. While
  // time stands still (time scale 0) it keeps the value of the last frame
  // that ran, so a paused picture does not jump.
  double drawnStepFraction() const { return drawnStepFraction_; }
  double timeScale() const { return timeScale_; }
  // Negative scales count as 0.
  void setTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }
  // The frame rate the windowed loop aims for; -1 until the game sets one.
  int targetFrameRate() const { return targetFrameRate_; }
  void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }

 private:
  double timeScale_ = 1;
  double deltaTime_ = 0, unscaledDeltaTime_ = 0;
  double time_ = 0, unscaledTime_ = 0;
  double fixedDeltaTime_ = 0.02;
  double accumulator_ = 0;
  bool inFixedStep_ = false;
  long long frameCount_ = 0;
  long long fixedStepCount_ = 0;
  double drawnStepFraction_ = 0;
  int targetFrameRate_ = -1;
};

}  // namespace eng
