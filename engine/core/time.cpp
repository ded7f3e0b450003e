/*
 * Static access to the running engine's frame clock, looked up afresh on each call. Without an
 * engine the getters return fixed defaults and the setters do nothing, so callers need no check of
 * their own.
 */
#include "engine/core/time.h"

#include "engine/core/frame_clock.h"

namespace eng {

namespace {
// The running engine's clock; null when no engine exists.
Engine::FrameClock* Clock() {
  Engine* e = Engine::currentOrNull();
  return e ? &e->clock() : nullptr;
}
}  // namespace

float Time::deltaTime() {
  auto* c = Clock();
  if (!c) return 0;
  // Code that scales by deltaTime thus advances equally in each fixed step, however long the frame
  // is.
  return static_cast<float>(c->inFixedStep() ? c->fixedDeltaTime() : c->deltaTime());
}
float Time::unscaledDeltaTime() {
  auto* c = Clock();
  return c ? static_cast<float>(c->unscaledDeltaTime()) : 0;
}
float Time::time() {
  auto* c = Clock();
  return c ? static_cast<float>(c->time()) : 0;
}
float Time::unscaledTime() {
  auto* c = Clock();
  return c ? static_cast<float>(c->unscaledTime()) : 0;
}
float Time::fixedDeltaTime() {
  auto* c = Clock();
  // The fallback is the usual step length rather than 0, so dividing by it stays possible without
  // an engine.
  return c ? static_cast<float>(c->fixedDeltaTime()) : 0.02f;
}
float Time::timeScale() {
  auto* c = Clock();
  return c ? static_cast<float>(c->timeScale()) : 1;
}
void Time::setTimeScale(float scale) {
  if (auto* c = Clock()) c->setTimeScale(scale);
}
long long Time::frameCount() {
  auto* c = Clock();
  return c ? c->frameCount() : 0;
}
bool Time::inFixedStep() {
  auto* c = Clock();
  return c && c->inFixedStep();
}
int Time::targetFrameRate() {
  auto* c = Clock();
  return c ? c->targetFrameRate() : -1;
}
void Time::setTargetFrameRate(int fps) {
  if (auto* c = Clock()) c->setTargetFrameRate(fps);
}
double Time::wallClockMilliseconds() {
  if (!Engine::exists()) return 0;
  // The wall clock belongs to the engine itself, not to its frame clock, hence the separate
  // existence check.
  return Engine::current().wallClock_();
}

}  // namespace eng
