#include "engine/core/time.h"

#include "engine/core/engine_internals.h"

namespace eng {

float Time::deltaTime() {
  auto* in = CurrentInternals();
  if (!in) return 0;
  return static_cast<float>(in->inFixedStep ? in->fixedDeltaTime : in->deltaTime);
}
float Time::unscaledDeltaTime() {
  auto* in = CurrentInternals();
  return in ? static_cast<float>(in->unscaledDeltaTime) : 0;
}
float Time::time() {
  auto* in = CurrentInternals();
  return in ? static_cast<float>(in->time) : 0;
}
float Time::unscaledTime() {
  auto* in = CurrentInternals();
  return in ? static_cast<float>(in->unscaledTime) : 0;
}
float Time::fixedDeltaTime() {
  auto* in = CurrentInternals();
  return in ? static_cast<float>(in->fixedDeltaTime) : 0.02f;
}
float Time::timeScale() {
  auto* in = CurrentInternals();
  return in ? static_cast<float>(in->timeScale) : 1;
}
void Time::setTimeScale(float scale) {
  if (auto* in = CurrentInternals()) in->timeScale = scale < 0 ? 0 : scale;
}
long long Time::frameCount() {
  auto* in = CurrentInternals();
  return in ? in->frameCount : 0;
}
bool Time::inFixedStep() {
  auto* in = CurrentInternals();
  return in && in->inFixedStep;
}
int Time::targetFrameRate() {
  auto* in = CurrentInternals();
  return in ? in->targetFrameRate : -1;
}
void Time::setTargetFrameRate(int fps) {
  if (auto* in = CurrentInternals()) in->targetFrameRate = fps;
}
double Time::wallClockMilliseconds() {
  if (!Engine::exists()) return 0;
  return Engine::current().wallClock_();
}

}  // namespace eng
