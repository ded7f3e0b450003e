#pragma once
// Game time. Scaled time stops at timeScale 0; unscaled time always runs.
// Fixed steps of fixedDeltaTime (0.02 s) come from an accumulator of scaled
// time, with at most a third of a second of catch-up per frame.
// Inside FixedUpdate, deltaTime() reads the fixed step.
namespace eng {

class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float time();  // scaled seconds since start
  static float unscaledTime();
  static float fixedDeltaTime();
  static float timeScale();
  static void setTimeScale(float scale);
  static long long frameCount();
  static bool inFixedStep();
  // The frame rate the windowed loop aims for (the game sets 60).
  static int targetFrameRate();
  static void setTargetFrameRate(int fps);
  // Milliseconds from a monotonic wall clock; in a headless run the frame
  // time instead (the unscaled time), so a headless run does not depend on
  // the machine's speed. Injectable for tests through Engine::SetWallClock.
  static double wallClockMilliseconds();
};

}  // namespace eng
